#include <gmock/gmock.h>

#include "tests/controller/script/base/each_task.h"

namespace tesmar::test {
namespace {

using testing::ElementsAre;

class Values : public EachTask {
 protected:
  struct Row {
    Lines lines;
    const char* expression;
    double expected;
  };

  void expect_values(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
      SCOPED_TRACE(row.lines.back());
      EXPECT_EQ(run(row.lines), ran_to_end());
      EXPECT_NEAR(global_value(row.expression), row.expected, 1e-9);
    }
  }
};
INSTANTIATE_TEST_SUITE_P(In, Values, kBothKindsOfTask);

std::string point(std::string_view pose, std::string_view rest = "0,0,0,0") {
  return "[[" + std::string(pose) + "],[0,0,0,0,0,0],[0,0,0]," + std::string(rest) + "]";
}

TEST_P(Values, Arithmetic) {
  expect_values({
      {{"SET I[1] -2.9"}, "I[1]", -2},
      {{"SET B[1] 0.7"}, "B[1]", 0},
      {{"SET R[5] 0", "SET R[5.16] 1"}, "R[5]", -32768},
      {{"SET M[7] 1"}, "M[7]", 1},
      {{"SET TOOL[2.3] 1.5", "MUL TOOL[2.3] 3"}, "TOOL[2.3]", 4.5},
      {{"SET I[1] 1", "ADD I[1] 2.7"}, "I[1]", 3},
      {{"SET I[1] 3", "MUL I[1] 2.5"}, "I[1]", 7},
      {{"SET LI[1] 7", "DIV LI[1] 2", "SET I[1] LI[1]"}, "I[1]", 3},
      {{"SET D[1] 1", "SUB D[1] 0.25"}, "D[1]", 0.75},
      {{"SET R[5] 5", "SUB R[5] 0.5"}, "R[5]", 4},
      {{"SET P[1.16] 7", "MUL P[1.16] 2.9"}, "P[1.16]", 14},
      {{"SET B[1] 1", "ADD B[1] 255"}, "B[1]", 0},
      {{"SET B[1] 0", "DEC B[1]", "INC B[1]"}, "B[1]", 1},
      {{"SET I[1] -7", "MOD I[1] 3"}, "I[1]", -1},
      {{"SET R[5] 32767", "INC R[5]"}, "R[5]", -32768},
      {{"SET I[1] 2147483647", "ADD I[1] 1"}, "I[1]", INT32_MIN},
      {{"SET I[1] -2147483648", "DIV I[1] -1"}, "I[1]", INT32_MAX},
      {{"SET P[1.19] -2147483648", "DIV P[1.19] -1"}, "P[1.19]", INT32_MAX},
      {{"SET I[1] -2147483648", "MOD I[1] -1"}, "I[1]", 0},
      {{"SET I[1] 5", "SQRT LD[1] -1", "SET I[1] LD[1]"}, "I[1]", 0},
  });
}

TEST_P(Values, Bits) {
  expect_values({
      {{"SET I[1] 12", "BITAND I[1] 6", "BITOR I[1] 3", "BITXOR I[1] 9"}, "I[1]", 14},
      {{"SET I[1] 12", "BITNEG I[1] 0"}, "I[1]", -1},
      {{"SET I[1] 5", "BITSET I[1] 32", "BITCLEAR I[1] 1"}, "I[1]", INT32_MIN + 4},
      {{"SET I[1] 4", "BITCHECK I[1] 3"}, "I[1]", 1},
      {{"SET R[1] -1", "BITCHECK R[1] 17"}, "R[1]", 0},
      {{"SET R[1] 3", "BITSET R[1] 20", "BITLSH R[1] 15"}, "R[1]", -32768},
      {{"SET I[1] 1", "BITLSH I[1] 32"}, "I[1]", 0},
      {{"SET I[1] -9", "BITRSH I[1] 32"}, "I[1]", -1},
      {{"SET B[1] 1", "BITLSH B[1] 31"}, "B[1]", 1},
  });
}

TEST_P(Values, FunctionsAndRegisterPairs) {
  expect_values({
      {{"SIN D[1] 30", "ASIN D[2] D[1]"}, "D[1]+D[2]", 30.5},
      {{"COS D[1] 60", "ACOS D[2] D[1]"}, "D[1]+D[2]", 60.5},
      {{"TAN D[1] 45", "ATAN D[2] D[1]"}, "D[1]+D[2]", 46},
      {{"ATAN2 D[1] 1 -1"}, "D[1]", 135},
      {{"SQRT D[1] 6.25"}, "D[1]", 2.5},
      {{"CONVD2R R[10] 1.0 ENDIAN=BE"}, "R[10]-2*R[11]", 0x3F80},
      {{"CONVD2R R[10] 1.0 ENDIAN=LEBS"}, "R[11]-2*R[10]", 0x3F80},
      {{"CONVD2R R[10] 1.0 ENDIAN=BEBS"}, "R[10]-2*R[11]", 0x803F - 0x10000},
      {{"CONVD2R R[10] 1.0 ENDIAN=LE"}, "R[11]-2*R[10]", 0x803F - 0x10000},
      {{"CONVD2R R[10] -3.25 ENDIAN=LE", "CONVR D[1] R[10] TYPE=FLOAT ENDIAN=LE"}, "D[1]", -3.25},
      {{"SET R[10] -1", "SET R[11] -2", "CONVR I[1] R[10] TYPE=INT32 ENDIAN=BE"}, "I[1]", -2},
      {{"CONVR D[1] R[10] TYPE=UINT32 ENDIAN=BE"}, "D[1]", 4294967294.0},
  });
}

TEST_P(Values, InputsAndOutputs) {
  expect_values({
      {{"DOUT GO[3] 5"}, "DO[17]+2*DO[18]+4*DO[19]", 5},
      {{"DOUT DO[17] 256"}, "DO[17]", 0},
      {{"SET R[5] 0", "DIN R[5.3] DO[19]"}, "R[5]", 4},
      {{"AOUT AO[1] 12000", "AIN I[1] AO[1]"}, "I[1]", 10000},
  });
}

TEST_P(Values, PointsAndFrames) {
  const std::string origin = point("0,0,0,0,0,0");
  const std::string on_x = point("100,0,0,0,0,0");
  const std::string beside = point("50,100,0,0,0,0");
  const std::string second_method = in_foreground() ? " TYPE=OXY" : " TYPE=XXY";
  expect_values({
      {{"SETP LP[1] " + point("10,0,0,0,0,90"), "MPOINT P[1] LP[1]", "MULMAT P[2] P[1] " + on_x}, "P[2.2]+P[2.1]", 110},
      {{"SET P[3.16] 4", "INVMAT P[3] P[1]"}, "P[3.2]+P[3.6]+P[3.16]", 10 - 90 + 4},
      {{"SET P[4.6] 7", "CALCIRCLE P[4] " + origin + " " + on_x + " " + beside}, "P[4.1]+P[4.2]+P[4.6]", 50 + 37.5 + 7},
      {{"MFRAME USER[1] " + on_x + " " + origin + " " + beside}, "USER[1.1]", 100},
      {{"MFRAME USER[2] " + origin + " " + on_x + " " + beside + second_method}, "USER[2.1]", 50},
      {{"MFRAME USER[3] " + point("1,0,0,0,0,0", "0,2,0,0") + " " + on_x + " " + beside}, "USER[3.1]", 51},
      {{"GETJOINT P[5] TOOL[3] USER[0]"}, "10*P[5.16]+P[5.18]", 31},
      {{"GETFRAME P[5] TOOL[0] USER[0]", "GETFRAME P[6] TOOL[0] USER[2]"}, "P[5.1]-P[6.1]+P[6.18]", 50},
  });
}

TEST_P(Values, Texts) {
  expect_values({
      {{R"(SETS S[1] "abc")", "STRLEN I[1] S[1]"}, "I[1]", 3},
      {{R"(STRCMP I[1] S[1] "abd")", R"(STRCMP I[2] S[1] "abd" 2)"}, "I[1]+2*I[2]", -1},
      {{R"(SETS S[1] "x")", R"(STRCMP I[1] "abc" "xyz" 0)", R"(STRSUB S[1] STR="abc" POS=1 LEN=0)", "STRLEN I[2] S[1]"},
       "I[1]+I[2]",
       0},
      {{R"(STR2NUM I[1] "12abc")", R"(STR2NUM D[1] "1.5e3")"}, "I[1]+D[1]", 1512},
  });

  EXPECT_EQ(run({R"(SETS LS[1] "n=")", "STRADD LS[1] I[1]", "STRADD LS[1] D[1]", "STRADD LS[1] LS[1]", "PRINT LS[1]",
                 R"(SETS S[2] "")", "STRADD S[2] 2.7", "PRINT S[2]",                          //
                 R"(STRSUB S[2] STR="abcdef" POS=3 LEN=2)", R"(STRSUB S[3] STR=S[2] POS=9)",  //
                 R"(STRSPLIT S[4] STR=",a,,b;c" DELIM=",\;" POS=2)", R"(STRSPLIT S[5] STR="a" DELIM="," POS=2)",
                 "PRINT S[2] S[3] S[4] S[5]"}),
            ran_to_end());
  EXPECT_THAT(printed(),
              ElementsAre("LS[1]:n=121500.000000n=121500.000000", in_foreground() ? "S[2]:2" : "S[2]:2.700000",
                          "S[2]:cd", "S[3]:", "S[4]:b", "S[5]:"));

  EXPECT_EQ(run({R"(SETS S[1] "a")", "REPEAT 20", "STRADD S[1] S[1]", "END"}), failed_at(3, {93}));
  EXPECT_EQ(run({"STRLEN I[1] S[1]"}), ran_to_end());
  EXPECT_EQ(global_value("I[1]"), 512);
}

TEST_P(Values, ACountBeyondItsRangeTakesTheNearestEndButAPositionBelowOneIsRefused) {
  const struct {
    const char* line;
    const char* text;    ///< S[1], which was "old".
    const char* number;  ///< I[1], which was 7.
  } clamped[] = {
      {R"(STRSPLIT S[1] STR=",a,,b;c" DELIM="," POS=0)", "a", "7"},
      {R"(STRSPLIT S[1] STR=",a,,b;c" DELIM="," POS=-1)", "a", "7"},
      {R"(STRCMP I[1] "abc" "xyz" -5)", "old", "0"},
      {R"(STRCMP I[1] "abc" "abd" 5000)", "old", "-1"},
      {R"(STRSUB S[1] STR="abc" POS=1 LEN=-1)", "", "7"},
      {R"(STRSUB S[1] STR="abc" POS=2 LEN=-2147483648)", "", "7"},
  };
  for (const auto& row : clamped) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(run({R"(SETS S[1] "old")", "SET I[1] 7", row.line, "PRINT S[1] I[1]"}), ran_to_end());
    EXPECT_THAT(printed(), ElementsAre("S[1]:" + std::string(row.text), "I[1]:" + std::string(row.number)));
  }

  for (const char* position : {"POS=0", "POS=-1"}) {
    SCOPED_TRACE(position);
    EXPECT_EQ(run({R"(STRSUB S[1] STR="abc" )" + std::string(position) + " LEN=1"}), failed_at(1, {82}));
    EXPECT_EQ(cell.log().text_of(108082), "Argument 3 syntex error");
  }
}

// A variable that a data file keeps takes only what its file gives back at the next start: a number that is not
// finite fails the line, named, and the variable keeps what it held; a user frame is never made of one. A local
// variable holds NaN and infinity as they come.
TEST_P(Values, KeptVariablesTakeOnlyWhatTheirFilesGiveBack) {
  const std::string a_point = point("1,2,3,0,0,0");
  const struct {
    Lines lines;
    int code;
    const char* said;
    const char* expression;
    double held;
  } rows[] = {
      {{"SET D[5] 2", "SQRT D[5] -1"}, 206, "D[5] is not changed: its file keeps only finite numbers, not ", "D[5]", 2},
      {{"SET D[6] 3", R"(STR2NUM D[6] "inf")"}, 206, "not inf;", "D[6]", 3},
      {{"SET D[6] 3", R"(STR2NUM D[6] "-1e999")"}, 206, "not -inf;", "D[6]", 3},
      {{"SET TOOL[3.1] 1", R"(STR2NUM TOOL[3.2] "nan")"}, 206, "TOOL[3.2] is not changed", "TOOL[3.1]+TOOL[3.2]", 1},
      {{"SET USER[4.6] 5", R"(STR2NUM USER[4.6] "-inf")"}, 206, "USER[4.6] is not changed", "USER[4.6]", 5},
      {{"SET P[4.1] 7", R"(STR2NUM P[4.1] "inf")"}, 206, "P[4.1] is not changed", "P[4.1]", 7},
      {{"SETP LP[1] " + a_point, R"(STR2NUM LP[1.2] "nan")", "SETP P[4] LP[1]"},
       206,
       "P[4] is not changed",
       "P[4.1]",
       7},
      {{"SETP LP[1] " + a_point, R"(STR2NUM LP[1.1] "inf")",
        "MFRAME USER[1] LP[1] " + point("100,0,0,0,0,0") + " " + point("50,100,0,0,0,0")},
       0,
       "",
       "USER[1.1]+USER[1.2]",
       0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.lines.back());
    const int line = static_cast<int>(row.lines.size());
    EXPECT_EQ(run(row.lines), row.code == 0 ? failed_at(line) : failed_at(line, {row.code}));
    if (row.code != 0) {
      EXPECT_THAT(cell.log().text_of(108000 + row.code), testing::HasSubstr(row.said));
    }
    EXPECT_EQ(global_value(row.expression), row.held);
  }
  // A local variable holds them; an integer takes NaN as 0 and an infinity as its nearest end.
  EXPECT_EQ(
      run({"SQRT LD[1] -1", R"(STR2NUM LD[2] "-inf")", R"(STR2NUM LP[1.1] "nan")", "SET I[1] LD[1]", "SET I[2] LD[2]"}),
      ran_to_end());
  EXPECT_EQ(global_value("I[1]"), 0);
  EXPECT_EQ(global_value("I[2]"), INT32_MIN);
}

TEST_P(Values, ConveyorTargetsAreLatchedAddedAndCounted) {
  // The example cell's first conveyor is active, its second is not.
  const std::string target = point("10,0,0,0,0,0");
  expect_values({
      {{"SYTRIG ID=1 DO[5] 1", "SYADDTGT ID=1 " + target + " EXT=7", "SYGETNUM ID=1 RET=I[1]"}, "I[1]+DO[5]", 2},
      {{"SYTRIG ID=2 R[3.2] 1", "SYADDTGT ID=2 " + target + " EXT=7", "SYGETNUM ID=2 RET=R[4]"}, "R[3]+R[4]", 2},
  });
  for (const auto& [line, error] : {std::pair{"SYTRIG ID=5 DO[5] 1", 178},
                                    {"SYGETNUM ID=0 RET=I[1]", 178},
                                    {"SYADDTGT ID=5 P[1] EXT=1", 178},
                                    {"SYGETNUM ID=1 RET=D[1]", 82},
                                    {"SYTRIG ID=1 AO[1] 1", 82},
                                    {"SYADDTGT ID=1 P[1] TAG=1", 82}}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(run({line}), failed_at(1, {error}));
  }
}

TEST_P(Values, PrintShowsEveryKindInItsOwnWay) {
  EXPECT_EQ(run({"SET I[3] 7", "SET R[2] 4", "SETP LP[2] " + point("1,2,3,4,5,6", "1,2,0,3"),
                 R"(PRINT "100%d" word B[I[3]] LD[1] R[2.3] LP[2.3] LP[2] USER[0] LOAD[1] B[2000])"}),
            failed_at(4, {82}));
  EXPECT_THAT(
      printed(),
      ElementsAre("100%d", "word", "B[7]:0", "LD[1]:0.000", "R[2.3]:1", "P[2][3]:3.000",
                  "LP[2]:X=1.000 Y=2.000 Z=3.000 RX=4.000 RY=5.000 RZ=6.000", "LP[2]:Tool=1 User=2 CART Conf=3",
                  "USER[0]:X=0.000 Y=0.000 Z=0.000 RX=0.000 RY=0.000 RZ=0.000", testing::StartsWith("LOAD[1]:MASS=")));
}

TEST_P(Values, RefusalsNameTheirCause) {
  const std::string joints = point("0,0,0,0,0,0", "0,0,1,0");
  const struct {
    std::string line;
    std::vector<int> errors;
    int argument = 0;
  } rows[] = {
      {"ADD I[1]", {}},
      {"ADD R[5.1] 1", {82}, 1},
      {"ADD P[1] 1", {82}, 1},
      {"SET I[1] S[1]", {82}, 2},
      {"DIV S[1] 0", {62}},
      {"DIV P[1.16] 0.5", {62}},
      {"MOD I[1] 0", {186}},
      {"INC D[1]", {60}},
      {"BITSET I[1] 33", {}},
      {"SIN I[1] 0", {82}, 1},
      {"CONVD2R R[1023] 1 ENDIAN=BE", {82}, 1},
      {"CONVR D[1] R[5] TYPE=DOUBLE ENDIAN=BE", {82}, 3},
      {"CONVR D[1] R[5] TYPE=FLOAT", {}},
      {"DOUT DO[300] 1", {82}, 1},
      {"AIN R[5.3] AI[1]", {82}, 1},
      {"PULSE DO[1] T=x", {82}, 2},
      {"CLOCK ID=65 START", {82}, 1},
      {"CLOCK ID=1 STOPPED", {82}, 2},
      {"GETTIME I[1]", {60}},
      {R"(SETS "a" "b")", {94}},
      {"GETJOINT P[1] TOOL[65] USER[0]", {82}, 2},
      {"MULMAT P[1] P[1] " + joints, {91}},
      {"INVMAT P[1] " + joints, {92}},
      {"CALCIRCLE P[1] P[2] P[2] P[3]", {183}},
      {"CALCIRCLE P[1] P[2]", {82}, 3},
      {"MFRAME USER[1] P[9] P[9] P[9]", {}},
      {"SOCK_CLOSE ID=101", {82}, 1},
      {"SOCK_ACCEPT ID=1 CID=I[1] IP=S[1] PORT=I[2]", {108}},
      {"COMOPEN ID=I[1] SERIAL=9", {82}, 2},
      {R"(RS232OPEN ID=I[1] SERIAL="ttyS9" BAUD=9600 DATABIT=8 PARITY=0 STOPBIT=1)", {198}},
      {"COMCLOSE ID=0", {200}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(run({row.line}), failed_at(1, row.errors));
    if (row.argument > 0) {
      EXPECT_EQ(cell.log().text_of(108082), "Argument " + std::to_string(row.argument) + " syntex error");
    }
  }
  EXPECT_EQ(run({"SQRT LD[1] -1", "OVERRIDE LD[1]"}), failed_at(2, {82}));
}

}  // namespace
}  // namespace tesmar::test
