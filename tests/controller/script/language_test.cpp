// The language without a running engine: tokens, block structure, operands and expressions.
#include <gmock/gmock.h>

#include <cmath>
#include <memory>

#include "controller/core/registers.h"
#include "controller/script/engine/expression.h"
#include "controller/script/engine/messages.h"
#include "controller/script/engine/operands.h"
#include "controller/script/engine/structure.h"
#include "tests/support/programs.h"

namespace tesmar::test {
namespace {

TEST(Tokenizer, SplitsAtBlanksButKeepsExpressionsAndQuotesWhole) {
  using enum se_line_kind;
  const struct {
    const char* text;
    se_line_kind kind;
    Lines tokens;
  } rows[] = {
      {" \t", Empty, {}},
      {"  //note here", Comment, {"//note", "here"}},
      {"*again", Label, {"*again"}},
      {"MOVL P[1]\tV=1000  Z=0 ", Instruction, {"MOVL", "P[1]", "V=1000", "Z=0"}},
      {"I[1] = I[2] + 1", Assignment, {"I[1]", "I[2] + 1"}},
      {"B[1]=I[1]=2", Assignment, {"B[1]", "I[1]=2"}},
      {"IF I[1] > 3 AND B[2] = ON", If, {"IF", "I[1] > 3 AND B[2] = ON"}},
      {"JUMP *a IF I[1] = 5", Jump, {"JUMP", "*a", "IF", "I[1] = 5"}},
      {"FOR I[3]=1 TO 10", For, {"FOR", "I[3]", "1", "TO", "10"}},
      {"FOR I[3] = 1 TO 10", For, {"FOR", "I[3]", "1", "TO", "10"}},
      {"WAIT DI[1] = ON T=5 ASYNC", Instruction, {"WAIT", "DI[1] = ON", "T=5", "ASYNC"}},
      {" WAIT DI[1] = ON T=5", Instruction, {"WAIT", "DI[1]", "=", "ON", "T=5"}},
      {"SETS S[1] STR=\"a = b\" x", Instruction, {"SETS", "S[1]", "STR=\"a = b\"", "x"}},
      {"END=1", End, {"END", "1"}},
      {"end", Instruction, {"end"}},
  };
  for (const auto& row : rows) {
    const se_prog_line line = parse_prog_line(row.text);
    Lines tokens;
    for (int i = 0; i < line.token_num; ++i) tokens.emplace_back(line.token(i));
    EXPECT_EQ(tokens, row.tokens) << row.text;
    EXPECT_EQ(line.kind, row.kind) << row.text;
  }
}

TEST(Tokenizer, StopsAtItsLimits) {
  std::string many;
  for (int i = 0; i < 120; ++i) many += "a ";
  EXPECT_EQ(parse_prog_line(many).token_num, kMaxTokens);
  EXPECT_EQ(parse_prog_line("X " + std::string(400, 'y')).token(1).size(), kMaxLineLength - 2);
}

TEST(Structure, NamesTheFirstFaultAndItsLine) {
  const struct {
    Lines lines;
    const char* message;
  } rows[] = {
      {{}, ""},
      {{"END", "X"}, ""},
      {{"IF 1", "X", "END", "END"}, ""},
      {{"IF 1", "X"}, "Prog file T parse failed, miss END in file"},
      {{"X", "IF 1"}, "Prog file T line 2, IF ELSEIF ELSE END unmatched"},
      {{"WHILE 0", "IF 1", "ELSEIF 0", "X", "ELSE", "END", "END"}, ""},
      {{"WHILE I[1] < 3", "I[1] = I[1] + 1", "ELSE", "I[3] = I[3] + 1", "END"},
       "Prog file T line 3, IF ELSEIF ELSE END unmatched"},
      {{"REPEAT 2", "X", "ELSEIF 1", "X", "END"}, "Prog file T line 3, IF ELSEIF ELSE END unmatched"},
      {{"IF 1", "X", "ELSE", "X", "ELSE", "X", "END"}, "Prog file T line 5, IF ELSEIF ELSE END unmatched"},
      {{"IF 1", "ELSE", "ELSEIF 1", "END"}, "Prog file T line 3, IF ELSEIF ELSE END unmatched"},
      {{"FOR I[1] = 1 TO 2", "IF 1", "END", "ELSE", "END"}, "Prog file T line 4, IF ELSEIF ELSE END unmatched"},
      {{"ELSE", "X"}, "Prog file T line 1, IF ELSEIF ELSE END unmatched"},
      {{"REPEAT 2"}, "Prog file T line 1, REPEAT END unmatched"},
      {{"WHILE 1", "ELSE", "END"}, "Prog file T line 1, WHILE END unmatched"},
      {{"X", "END"}, "Prog file T line 2, END instruction could not find previous match instruction"},
      {{"WHILE 0", "X", "END", "END"}, "Prog file T line 3, END unmatched"},
      {{"REPEAT 1", "END", "END"}, "Prog file T line 2, END unmatched"},
      {{"*a", "JUMP a"}, "Prog file T line 2, JUMP with unknown token"},
      {{"*a", "JUMP"}, "Prog file T line 2, JUMP with unknown token"},
      {{"ARCON", "ARCON", "ARCOFF"}, "Prog file T line 2 syntex error, there is ARCON cmd before this line's ARCON"},
      {{"SEGOFF"}, "Prog file T line 1 syntex error, there is no SEGON cmd before this line's SEGOFF"},
      {{"ARCON", "WVON", "ARCOFF"}, "Prog file T line 2 syntex error, there is no WVOFF cmd after this line's WVON"},
  };
  for (const auto& row : rows) {
    se_prog_file program;
    program.name = "T";
    for (const std::string& text : row.lines) program.lines.push_back(parse_prog_line(text));
    LogWatcher log;
    EXPECT_EQ(update_prog_file(program).passed, *row.message == '\0') << row.message;
    EXPECT_EQ(log.records().empty() ? "" : log.records().back().text.view(), row.message);
  }
}

class Variables : public testing::Test {
 protected:
  Variables() {
    sys_reg_init();
    sys_reg_write_user(3, -32767);
    sys_reg_write_user(4, 2);
    globals_->B[1] = 5;
    globals_->I[0] = 3;
    globals_->I[4] = 2;
    globals_->D[0] = -2.7;
    globals_->D[1] = 1e30;
    globals_->D[2] = NAN;
    globals_->P[1] = {{1, 2, 30.5}, {7}, {13}, 4, 5, 1, 9};
    globals_->S[0] = "global";
    globals_->CLOCK[63].value = 1.5;
    globals_->TOOL[0].pose.rz = 90;
    globals_->LOAD[63].iyy = 6;
    frame_->LI[127] = 2;
    frame_->LP[999].config = 3;
  }

  std::unique_ptr<se_global_stack> globals_ = std::make_unique<se_global_stack>();
  std::unique_ptr<se_local_stack> frame_ = std::make_unique<se_local_stack>();
  const Scope scope_{*globals_, *frame_};
};

constexpr std::nullopt_t kFails = std::nullopt;

TEST_F(Variables, OperandsReadAsIntegersAndAsReals) {
  const struct {
    const char* text;
    std::optional<int> integer;
    std::optional<double> real;
  } rows[] = {
      {"B[2]", 1, 1},
      {"D[1]", -2, -2.7},
      {"D[2]", INT32_MAX, 1e30},
      {"CLOCK[64]", 1, 1.5},
      {"P[2.3]", 30, 30.5},
      {"P[I[5].3]", 30, 30.5},
      {"P[R[4]][I[1]]", 30, 30.5},
      {"P[LI[128].7]", 7, 7},
      {"P[2.13]", 13, 13},
      {"P[2.19]", 9, 9},
      {"LP[1000.19]", 3, 3},
      {"R[3]", -32767, -32767},
      {"R[3.16]", 1, 1},
      {"R[3.2]", 0, 0},
      {"R[3][16]", -32767, -32767},
      {"TOOL[1.6]", kFails, 90},
      {"LOAD[64.6]", kFails, 6},
      {"ON", 1, 1},
      {"OFF", 0, 0},
      {"+1.9", 1, 1.9},
      {"12abc", 12, 12},
      {"1e3", 1, 1},
      {"1.5e3", 1, 1500},
      {"3000000000", INT32_MAX, 3e9},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(se_query_ins_int(scope_, row.text), row.integer) << row.text;
    EXPECT_EQ(se_query_ins_float(scope_, row.text), row.real) << row.text;
  }
  EXPECT_EQ(se_query_ins_int(scope_, "D[3]"), 0);

  for (const char* text :
       {"",        "abc",    "I[",        "I[0]",      "I[1001]",   "LD[129]",        "D[LI[200]]",    "B[I[0]]",
        "B[D[1]]", "P[2]",   "P[2.0]",    "P[2.20]",   "P[2.I[0]]", "R[1024]",        "R[3.17]",       "SM[512]",
        "DI[0]",   "GO[33]", "TOOL[0.1]", "LOAD[1.7]", "S[1]",      "I[-2147483648]", "I[99999999999]"}) {
    EXPECT_EQ(se_query_ins_float(scope_, text), kFails) << text;
  }
}

TEST_F(Variables, OperandsReadAsStringsPointsAndFrames) {
  EXPECT_EQ(se_query_ins_string(scope_, "S[1]"), "global");
  EXPECT_EQ(se_query_ins_string(scope_, "\"a b\""), "a b");
  EXPECT_EQ(se_query_ins_string(scope_, "\"open"), "open");
  EXPECT_EQ(se_query_ins_string(scope_, "\"\""), "");
  for (const char* text : {"\"", "S[129]", "I[1]", "word"})
    EXPECT_EQ(se_query_ins_string(scope_, text), kFails) << text;

  EXPECT_EQ(se_query_ins_point(scope_, "P[I[5]]")->config, 9);
  EXPECT_FALSE(se_query_ins_point(scope_, "LP[1001]"));
  const rpc_se_point literal =
      se_query_ins_point(scope_, "[[1,2,3,4,5,6],[7,8,9,10,11,12],[13,14,15.5],1,2,0,5]").value();
  EXPECT_EQ(std::tuple(literal.base_axes[2], literal.user_index, literal.is_joint, literal.config),
            std::tuple(15.5, 2, 0, 5));
  EXPECT_EQ(se_query_ins_point(scope_, "[[1,2,3,4,5,6],[0,0,0,0,0,0],[0,0,0],1,2,0]")->is_joint, 1) << "the older form";
  EXPECT_FALSE(se_query_ins_point(scope_, "[[1,2,3,4,5,6],[0,0,0,0,0,0],[0,0,0],1,2]"));

  EXPECT_EQ(se_query_ins_tool(scope_, "TOOL[1]")->pose.rz, 90);
  EXPECT_EQ(se_query_ins_tool(scope_, "TOOL[0]")->pose.rz, 0);
  EXPECT_FALSE(se_query_ins_user(scope_, "TOOL[1]"));
  EXPECT_FALSE(se_query_ins_load(scope_, "LOAD[65]"));
}

TEST_F(Variables, ADestinationMustBeOfAnAcceptedForm) {
  EXPECT_FALSE(Variable::find(scope_, "R[3.1]", Accept::Register));
  EXPECT_FALSE(Variable::find(scope_, "P[1]", Accept::PointElement));
  EXPECT_FALSE(Variable::find(scope_, "D[1]", Accept::Integer | Accept::Boolean));
  EXPECT_FALSE(Variable::find(scope_, "TOOL[0.1]", Accept::FrameElement));
  EXPECT_EQ(Variable::find(scope_, "P[2.3]", Accept::Point)->point().config, 9);

  const Variable text = Variable::find(scope_, "S[1]", Accept::String).value();
  text.store(text.string().substr(2));
  EXPECT_EQ(globals_->S[0], "obal");
}

TEST_F(Variables, ExpressionsFollowTheirPrecedence) {
  const std::pair<const char*, std::optional<double>> rows[] = {
      {"1 + 2 * 3", 7},
      {"(1 + 2) * -3", -9},
      {"10 - 4 - 3", 3},
      {"7 / 2", 3.5},
      {"-7 DIV 2", -3},
      {"-7 MOD 3", -1},
      {"I[1] = 3 AND B[2] = ON", 1},
      {"1 OR 0 AND 0", 1},
      {"5 XOR 3", 6},
      {"2.7 XOR 0", 2},
      {"1 < 2 < 1", 0},
      {"1 = 1.0000005", 1},
      {"1 = 1.000002", 0},
      {"1 <> 2", 1},
      {"1 != 1", 0},
      {"2 <= 2 AND 2 >= 3", 0},
      {"P[2.3] * 2", 61},
      {"D[ I[1] ] <> D[3]", 1},
      {"R[3.1]", 1},
      // Tolerated.
      {"FOO + 1", 1},
      {"1 2", 1},
      {"1 + 2 # 3", 3},
      {"1e3", 1},
      // Would trap or be undefined in 32 bits.
      {"-2147483648 MOD -1", 0},
      {"-2147483648 DIV -1", INT32_MAX},
      {"D[2] XOR D[3]", INT32_MAX},
      {"", kFails},
      {"1 +", kFails},
      {"(1", kFails},
      {"--1", kFails},
      {"I[1", kFails},
      {"I[0]", kFails},
      {"T", kFails},
      {"P[I[5].3]", kFails},
      {"P[2][3]", kFails},
      {"\"text\"", kFails},
      {"1 \"open", kFails},
  };
  for (const auto& [text, value] : rows) EXPECT_EQ(se_calc_expr(scope_, text), value) << text;

  for (const auto& [text, message] : {std::pair("1 / 0", 108'191), {"1 DIV 0", 108'192}, {"5 MOD 0.5", 108'193}}) {
    LogWatcher log;
    EXPECT_EQ(se_calc_expr(scope_, text), kFails);
    EXPECT_TRUE(log.has(message)) << text;
  }
  // The grammar's own complaints go to standard output.
  const std::pair<const char*, const char*> complaints[] = {
      // No closing parenthesis.
      {"(1 + 2 * 3", "Expected 6, got -1\n"},
      {"(1 ]", "Expected 6, got 8\n"},
      // Anything else where a value belongs.
      {"2 * ) + 1", "Unexpected token at ) + 1\n"},
      {"1 +", "Unexpected token at \n"},
      {"(1 + )", "Unexpected token at )\n"},
  };
  for (const auto& [text, said] : complaints) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(se_calc_expr(scope_, text), kFails);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), said) << text;
  }
  EXPECT_EQ(se_query_ins_logic_result(scope_, "0.0000009"), false);
  EXPECT_EQ(se_query_ins_logic_result(scope_, "-0.000002"), true);
}

TEST(Messages, BothLanguagesTakeTheSameArguments) {
  const auto placeholders = [](std::string_view text) {
    std::string found;
    for (std::size_t at = text.find('%'); at != text.npos; at = text.find('%', at + 1)) found += text.at(at + 1);
    return found;
  };
  for (const Message<SeMsg>& row : kSeMessages.rows())
    EXPECT_EQ(placeholders(row.english), placeholders(row.chinese)) << row.english;
}

}  // namespace
}  // namespace tesmar::test
