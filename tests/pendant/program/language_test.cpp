// The pendant's instruction table against the controller's interpreter.
#include <gmock/gmock.h>

#include <map>
#include <random>

#include "controller/script/engine/data.h"
#include "controller/script/engine/engine.h"
#include "controller/script/engine/files.h"
#include "controller/script/engine/instruction.h"
#include "controller/script/engine/program.h"
#include "pendant/model/instruction/line_parser.h"
#include "pendant/model/instruction/line_text.h"
#include "tests/support/sim_cell.h"

namespace {

bool isKnownToTheController(const QString& text) {
  const tesmar::se_prog_line line = tesmar::parse_prog_line(text.toStdString());
  if (line.kind != tesmar::se_line_kind::Instruction) return line.kind != tesmar::se_line_kind::Empty;
  // A name that is taken cannot be registered.
  return !tesmar::se_reg_ins(line.token(0), [](tesmar::InsCall&) { return tesmar::InsResult{}; });
}

/// Empty for an instruction of the interpreter itself.
std::string packageOf(const InstructionAttr& row, InsCategory category) {
  if (row.type == InsType::Loadrec || row.type == InsType::Playrec) return "record and replay";
  if (row.type >= InsType::Sytrig && row.type <= InsType::Sygetnum) return "conveyor tracking";
  return category >= InsCategory::Vision && category <= InsCategory::Search ? Instruction::category(category).label
                                                                            : "";
}

TEST(Language, TheControllerKnowsEveryLineThatTheMenuInserts) {
  const tesmar::test::SimCell cell;
  std::map<std::string, std::vector<std::string>> known{{"", {}}}, unknown;
  for (int number = 0; InsCategory{number} < InsCategory::Template; ++number) {
    for (const InstructionAttr& row : Instruction::category(InsCategory{number}).instructions) {
      auto& list = isKnownToTheController(Instruction::build(row.type).text) ? known : unknown;
      list[packageOf(row, InsCategory{number})].push_back(row.name);
    }
  }
  // A controller may be without a package, but not without a part of one.
  for (const auto& [package, names] : known) EXPECT_THAT(unknown[package], testing::IsEmpty()) << package;
  EXPECT_FALSE(isKnownToTheController("MOVX P[1]"));
}

QString randomExpression(std::mt19937& random, int depth) {
  const auto pick = [&](const QStringList& choices) { return choices[int(random() % choices.size())]; };
  QString text = pick({"", "", "- ", "+"});
  text += depth > 0 && random() % 2 ? "( " + randomExpression(random, depth - 1) + " )"
                                    : pick({"2", "0.123456789", "7.50", "ON", "I[1]", "I[I[2]]", "P[1.3]"});
  if (depth == 0) return text;
  text += pick({" + ", " - ", " * ", " < ", " >= ", " = ", " != ", " AND ", " OR ", " XOR ", " MOD 3 + ", " / 4 - "});
  return text + randomExpression(random, depth - 1);
}

TEST(Language, ALineComputesTheSameAfterThePendantHasRewrittenIt) {
  std::mt19937 random(3);
  QStringList typed{"I[1] = 5", "I[2] = 1", "P[1.3] = 1.25"};
  for (int n = 1; n <= 400; n += 2) {
    typed << QString("D[%1] = %2").arg(n).arg(randomExpression(random, 2));
    typed << QString("JUMP *L%1 IF %2").arg(n).arg(randomExpression(random, 1));
    typed << QString("D[%1] = 1").arg(n + 1) << QString("*L%1").arg(n);
  }
  QStringList rewritten;
  int understood = 0;
  for (const QString& text : typed) {
    const InstructionInfo line = Instruction::parse(text);
    understood += line.isLive();
    rewritten << Instruction::populate(line);
  }
  EXPECT_GT(understood, typed.size() * 9 / 10);  // A few have too many parameters.

  const auto resultsOf = [](const QStringList& lines) {
    const auto write = [&](const auto& files) {
      files.write("prog/T.prog", lines.join('\n').toStdString() + "\nI[3]=1\n");
    };
    tesmar::test::SimCell cell({.prepare = write});
    EXPECT_TRUE(tesmar::se_back_task_open(0, tesmar::se_file_get_index_by_name("T")) && tesmar::se_back_task_run(0));
    EXPECT_TRUE(cell.run_until([] { return tesmar::se_data_get_all_I()[2] == 1; })) << cell.log().errors();
    return tesmar::se_data_get_all_D();
  };
  EXPECT_EQ(resultsOf(rewritten), resultsOf(typed));
}

}  // namespace
