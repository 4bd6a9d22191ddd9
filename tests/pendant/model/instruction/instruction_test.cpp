#include <gtest/gtest.h>

#include <random>
#include <set>

#include "pendant/model/instruction/expression.h"
#include "pendant/model/instruction/line_parser.h"
#include "pendant/model/instruction/line_text.h"
#include "tests/support/pendant/operator.h"

using namespace Instruction;

namespace {

/// Every field of the parameters that the pendant acts on.
QStringList fieldsOf(const InstructionInfo& info) {
  QStringList fields;
  for (const Parameter& param : info.parameters) {
    fields << QString("%1 %2 %3 %4 %5 %6..%7 depth %8: %9")
                  .arg(int(param.expected))
                  .arg(int(param.type))
                  .arg(param.keyword, param.title, param.unit)
                  .arg(param.minimum)
                  .arg(param.maximum)
                  .arg(param.depth)
                  .arg(populateParameter(param));
  }
  return fields;
}

void expectParsesBack(const InstructionInfo& line) {
  const InstructionInfo read = parse(populate(line));
  EXPECT_EQ(read.type, line.type) << qPrintable(populate(line));
  EXPECT_EQ(fieldsOf(read), fieldsOf(line)) << qPrintable(populate(line));
}

TEST(InstructionTable, EveryDefaultLineParsesBackToTheSameRecordWithEachOfItsOptions) {
  std::set<InsType> types;
  for (const Category& category : categories()) {
    for (const InstructionAttr& row : category.instructions) {
      types.insert(row.type);
      EXPECT_EQ(getAttr(row.name), &row);
      EXPECT_FALSE(getInsDesc(row.type).isEmpty());
      expectParsesBack(build(row.type));

      for (const ParameterAttr& option : row.options()) {
        if (isKeyword(option.expected) && option.expected != ParamType::Flag) continue;  // Nothing without operands.
        InstructionInfo line = build(row.type);
        EXPECT_TRUE(insertOptionalParameter(line, initParameter(option))) << row.name << ' ' << option.keyword;
        expectParsesBack(line);
      }
    }
  }
  EXPECT_EQ(types.size(), 166u);
}

TEST(InstructionTable, DefaultLines) {
  for (const QString expected :
       {"MOVJ LP[1] VJ=20 ZJ=0", "MOVL LP[1] V=20 Z=0", "SFTON UF X=0 Y=0 Z=0 RTCP", "WAIT DI[1]=ON T=0", "IF DI[1]=ON",
        "FOR LI[1]=0 TO 0", "MFRAME USER[1] LP[1] LP[2] LP[3]", "CALCIRCLE LP[1] LP[2] LP[3] LP[4]",
        "COMOPEN ID=LI[1] SERIAL=1", "TCPCLOSE ID=LI[1]", "PLTSTART ID=1 S=LP[1] A=LP[2] BTM=LP[3] R=LP[4]",
        "OFFSET2D ID=1 SP[1] SP[2]", "COLSUP OFF LEVEL=100", "CONVR LI[1] R[0] TYPE=FLOAT ENDIAN=BE",
        "CALL JOB:", "DOUT DO[1] OFF", "PRINT \"\"", "//"}) {
    EXPECT_EQ(build(getAttr(expected.section(' ', 0, 0))->type).text, expected);
  }
  EXPECT_EQ(build(InsType::Assignment).text, QString("LI[1]=0"));
}

TEST(LineParser, WritesBackWhatItRead) {
  for (const QString text :
       {"", "*START", "I[1]=I[2]+1", "D[LI[4]]=-P[3.2]*-2", "IF (I[1]+2)*3>5 AND D[2]<=1.5", "WHILE ((B[1]))",
        "WAIT DI[1] T=500 ASYNC", "FOR LI[1]=10 DOWNTO I[2]", "JUMP *L1 IF -I[1]>0", "IF B[1] AND -I[2]<0",
        "CALL JOB:my-prog.1", "CALL JOB:END", "CALL JOB:焊接 IF DI[3]=ON", "PAUSE", "PAUSE BACK2", "ABORT IF M[0]<>1",
        "RESUME MAIN IF DI[1]=ON", "MOVL P[1] V=100 Z=0 ACC=50 NWAIT UNTIL AI[2]>=7 DOUT DO[1] ON STIME=5 LOCKV",
        "MOVJ LP[1] VJ=D[1] ZJ=0 AOUT AO[2] 500", "MOVL P[1] SPEED=100 Z=0", "SEARCHL SP[1] DIR=+X V=10 NOSP",
        "PRINT \"two  words\"", "STRSUB S[1] STR=\"a=b c\" POS=1 LEN=2", "STRCMP I[1] S[1] \"x\" 3",
        // More decimals than the pendant would write.
        "D[1]=3.14159265358", "D[1]=0.0000001", "SETP P[1] [[1.23456,2,3,4,5,6],[0,0,0,0,0,0],[0,0,0],1,0,0,0]"}) {
    const InstructionInfo line = parse(text);
    EXPECT_TRUE(line.isLive()) << qPrintable(text);
    EXPECT_EQ(populate(line), text);
  }
}

TEST(LineParser, TidiesSpellingOnly) {
  const QString zeros = "[[0,0,0,0,0,0],[0,0,0,0,0,0],[0,0,0],";
  const QString written =
      "[[0.000,0.000,0.000,0.000,0.000,0.000],[0.000,0.000,0.000,0.000,0.000,0.000],[0.000,0.000,0.000],";
  const std::pair<QString, QString> cases[] = {
      {"  IF I[ 1 ] != +2.50 ", "IF I[1]<>2.5"},
      {"MOVL\tP[01]  V=1e3 Z=0.0", "MOVL P[1] V=1000 Z=0"},
      {"PRINT\t \"two  words\"", "PRINT \"two  words\""},
      {"SETP P[1] " + zeros + "1,2,1]", "SETP P[1] " + written + "1,2,0,0]"},
      {"SETP P[1] " + zeros + "1,2,1,5]", "SETP P[1] " + written + "1,2,1,5]"},
  };
  for (const auto& [text, tidy] : cases) EXPECT_EQ(populate(parse(text)), tidy);
}

TEST(LineParser, LeavesAloneWhatItDoesNotWhollyUnderstand) {
  for (const QString text : {"movl P[1] V=100 Z=0",
                             " SET I[1] 5 ",
                             "P[1][2]=5",
                             "I[1]",
                             "I[1]=1 2",
                             "I[1 2]=0",
                             "S[1]=\"abc\"",
                             "JUMP * L1",
                             "CALL JOB: MAIN",
                             "PAUSE MAIN1 IF B[1]",
                             "WAIT DI[1]=ON",
                             "WAIT B[1] T=(5)",
                             "IF (I[1]",
                             "IF I[1] ! 2",
                             "INC D[1]",
                             "I[1]=D[1.5]",
                             "I[1]=D[XX[3]]",
                             "I[1]=P[1.2.3]",
                             "INC I[99999999999]",
                             "OVERRIDE nan",
                             "MOVL P[1] V=100",
                             "MOVL P[1] V=1 Z=0 NWAIT ACC=50",
                             "MOVL P[1] V=1 Z=0 NWAITING",
                             "MOVL P[1] V=1 Z=0 DOUT DO[1]",
                             "SETP P[1] [[0,0,0,0,0,0],[0,0,0,0,0,0],[0,0,0],1,-1,0]",
                             "SETP P[1] [[1-,0,0,0,0,0],[0,0,0,0,0,0],[0,0,0],1,1,0]",
                             "I[1]=1+2+3+4+5+6+7+8+9"}) {
    const InstructionInfo line = parse(text);
    EXPECT_TRUE(line.unparsed && line.type == InsType::None && line.parameters.empty()) << qPrintable(text);
    EXPECT_EQ(populate(line), text);
  }
}

TEST(LineText, TheScreenAddsWhatTheControllerNeverSees) {
  const DisplayStyle style{
      .chinese = true, .units = true, .comment = [](ParamType, int n) { return n == 5 ? "home" : ""; }};
  InstructionInfo line = parse("MOVL P[5] V=D[1] Z=0 TOFFSET=[[0,0,0,0,0,0],[0,0,0,0,0,0],[0,0,0],0,0,0,0] NWAIT");
  line.indent = 1;
  EXPECT_EQ(populateForDisplay(line, style),
            QString("  直线运动 P[5:home] 速度=D[1]mm/s 轨迹融合=0mm 工具偏移=P* 不等待"));

  const InstructionInfo off = parse(" //TIMER   T=5");
  EXPECT_EQ(populate(off), QString(" //TIMER   T=5"));
  EXPECT_EQ(populateForDisplay(off, style), QString("//定时器 时间=5ms"));
  EXPECT_EQ(populateForDisplay(parse("// END of the  story"), style), QString("// END of the  story"));
  EXPECT_TRUE(needIndentDown(parse("//END")));
}

TEST(Options, GoInTableOrderAndNeverSplitAClause) {
  const auto with = [](const QString& text, const char* keyword) {
    InstructionInfo line = parse(text);
    return insertOptionalParameter(line, initParameter(*getAttrByType(InsType::Movl).find(keyword))) ? populate(line)
                                                                                                     : "refused";
  };
  EXPECT_EQ(with("MOVL P[1] V=1 Z=0 UNTIL DI[1]=ON", "ACC"), QString("MOVL P[1] V=1 Z=0 ACC=0 UNTIL DI[1]=ON"));
  EXPECT_EQ(with("MOVL P[1] V=1 Z=0 DOUT DO[1] ON", "LOCKV"), QString("MOVL P[1] V=1 Z=0 DOUT DO[1] ON LOCKV"));
  EXPECT_EQ(with("MOVL P[1] V=1 Z=0 ACC=5 NWAIT", "ACC"), QString("MOVL P[1] V=1 Z=0 ACC=0 NWAIT"));
  EXPECT_EQ(with("JUMPJ P[1] VJ=1 ZJ=0 LIMZ=5", "COORD"), QString("refused"));
  EXPECT_EQ(with("MOVL P[1] V=1 Z=0 COORD=1 VR=1 NWAIT UNTIL DI[1]=ON DOUT DO[1] ON AOUT AO[1] 1 STIME=1 LOCKV", "ACC"),
            QString("refused"));
}

TEST(Options, SwitchingMovjAndMovlScalesTheSpeed) {
  InstructionInfo line = parse("MOVL P[1] V=2000 Z=5 VR=30 NWAIT");
  switchMotionType(line, InsType::Movj);
  EXPECT_EQ(populate(line), QString("MOVJ P[1] VJ=100 ZJ=5 NWAIT"));
  switchMotionType(line, InsType::Movl);
  EXPECT_EQ(populate(line), QString("MOVL P[1] V=1000 Z=5 NWAIT"));
  expectParsesBack(line);
}

TEST(Expression, Edits) {
  const struct {
    const char* before;
    ExpressionEdit edit;
    int index;
    const char* after;
    std::optional<int> selection;
  } cases[] = {
      {"IF DI[1]=ON", insertOperator, 2, "IF DI[1]=ON+0", 3},
      {"IF (1*2)", insertOperator, 1, "IF (1+0*2)", 1},
      {"I[1]=1", insertOperator, 0, "I[1]=1", {}},
      {"RESUME IF 1", insertOperator, 1, "RESUME IF 1", {}},
      {"IF 1+2+3+4+5+6+7+8+9", insertOperator, 0, "IF 1+2+3+4+5+6+7+8+9", {}},
      {"IF 1*(2+3)", removeOperator, 2, "IF 1*(3)", 2},
      {"IF 1*(2+3)", removeOperator, 4, "IF 1*(2)", 2},
      {"IF 1*(2+3)-4", removeOperator, 1, "IF 1-4", 0},
      {"I[1]=5", removeOperator, 2, "I[1]=5", {}},
      {"IF 1+2*3", insertParen, 1, "IF (1+2)*3", 1},
      {"IF (1*2)+3", insertParen, 3, "IF ((1*2)+3)", 3},
      {"I[1]=-I[2]", insertParen, 2, "I[1]=(-I[2])", 2},
      {"IF (1+2)*3", removeParen, 1, "IF 1+2*3", 1},
      {"IF (1+2)*3", removeParen, 0, "IF (1+2)*3", {}},
      {"IF 1*(2+3+4)", removeParen, 3, "IF 1*2+3+4", 3},
  };
  for (const auto& each : cases) {
    InstructionInfo line = parse(each.before);
    EXPECT_EQ(each.edit(line, each.index), each.selection) << each.before;
    EXPECT_EQ(populate(line), QString(each.after));
  }
}

TEST(Expression, NoSequenceOfEditsLeavesALineThatCannotBeRead) {
  std::mt19937 random(1);
  for (const char* start : {"I[1]=-I[2]*(3+-D[1])", "WAIT -(B[1]) T=5 ASYNC", "CALL JOB:A IF (1<2) AND -I[1]>0"}) {
    for (int round = 0; round < 100; ++round) {
      InstructionInfo line = parse(start);
      QString history = start;
      for (int step = 0; step < 12; ++step) {
        const ExpressionEdit edit = std::array{insertOperator, removeOperator, insertParen, removeParen}[random() % 4];
        if (edit(line, int(random() % line.parameters.size()))) history += "  ->  " + populate(line);
        ASSERT_TRUE(parse(populate(line)).isLive()) << qPrintable(history);
      }
    }
  }
}

TEST(ParameterTitles, FollowTheInstructionTheValueAndThePosition) {
  const auto titles = [](const QString& text) {
    const InstructionInfo line = parse(text);
    QStringList result;
    for (int i = 0; i < line.count(); ++i) result << getParameterTitle(line, line.parameters[i], i);
    return result.join('|');
  };
  EXPECT_EQ(titles("IMOV P[1] V=1 Z=0 ACC=5 LOCKV"),
            QString("Offset|Speed(mm/s)|Zone(mm)|Acceleration(%)|Lock Velocity"));
  EXPECT_EQ(titles("TCPSEND ID=1 STR=S[1] RET=I[1]"), QString("Socket id|字符串|Return value"));
  EXPECT_EQ(titles("ADD I[1] GI[1]"), QString("Data 1|Group DI"));
  EXPECT_EQ(titles("WAIT B[1] T=1").section('|', -1), QString("Time(ms)"));
  EXPECT_EQ(titles("SETTRQLMT 1 1 1 1 1 1").section('|', 3, 3), QString("J4 Torque Limit(%)"));
  EXPECT_EQ(titles("STRCMP I[1] S[1] S[2] 4").section('|', -1), QString("Maximum number of characters to compare"));
}

}  // namespace
