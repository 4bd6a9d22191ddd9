// The pendant's instruction table against the controller's interpreter.
#include <gmock/gmock.h>

#include <map>

#include "controller/script/engine/instruction.h"
#include "controller/script/engine/program.h"
#include "pendant/model/instruction/instruction.h"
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

}  // namespace
