// Program files and global data files: their formats, editing, and what happens when the storage fails.
#include "controller/script/engine/files.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <random>

#include "controller/core/format.h"
#include "controller/core/kept_values.h"
#include "controller/core/placed_files.h"
#include "controller/script/engine/data.h"
#include "controller/script/engine/engine.h"
#include "controller/script/engine/file_formats.h"
#include "tests/support/pending_term.h"
#include "tests/support/programs.h"

namespace tesmar::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Files : public testing::Test {
 protected:
  Files() { se_file_del_all(); }

  void load(std::string_view file, std::string_view content) {
    files_.write(file, content);
    cell_.log().clear();
    ASSERT_TRUE(se_reload_all());
  }

  static Lines names() {
    Lines found;
    for (int slot = 0; slot < se_file_get_num(); ++slot) found.emplace_back(se_file_get_name(slot)->view());
    return found;
  }

  static Lines lines_of(int slot) {
    Lines found;
    for (int line = 0; line < se_file_get_ins_num(slot); ++line) found.push_back(*se_file_get_ins(slot, line));
    return found;
  }

  bool refused_with(int code) {
    const bool logged = cell_.log().has(108'000 + code);
    cell_.log().clear();
    return logged;
  }

  SimCell cell_;
  const TempCell& files_ = cell_.files();
};

TEST_F(Files, AProgramIsReadInAnyOrderAndWrittenInItsFormat) {
  load("prog/A.prog",
       "@an older memo\n"
       "$LP[2]=[[1.23456,2,3,4,5,6],[0,0,0,0,0,0],[0,0,0],1,2,0]\r\n"
       "MOVDONE\n"
       "\n"
       "@MEMO_LS[128]=a=b\r\n"
       "@MEMO_LB[0]=out of range\r\n"
       " @MEMO_LI[1]=indented\r\n"
       "$LP[1001]=[[1,2,3,4,5,6],[0,0,0,0,0,0],[0,0,0],1,2,0,0]\r\n"
       "@MEMO_FILE=\r\n"
       "NOSUCH 1");
  EXPECT_EQ(cell_.log().text_of(108'072), "Prog file A line 3 found unknown cmd");

  ASSERT_TRUE(se_file_save(0));
  EXPECT_EQ(files_.read("prog/A.prog"),
            "MOVDONE\r\n\r\nNOSUCH 1\r\n"
            // Three decimals where they hold the value, and all the figures it needs where they do not.
            "$LP[2]=[[1.23456,2.000,3.000,4.000,5.000,6.000],[0.000,0.000,0.000,0.000,0.000,0.000],[0.000,0.000,0.000],"
            "1,2,1,0]\r\n"
            "@MEMO_LS[128]=a=b\r\n"
            "@MEMO_FILE=an older memo");
}

TEST_F(Files, LinesBeyondTheLimitsAreCutOrDropped) {
  load("prog/A.prog", "//" + std::string(298, 'x') + "\r\n" + std::string(1000, '\n'));
  EXPECT_EQ(se_file_get_ins(0, 0)->size(), 255U);
  EXPECT_EQ(se_file_get_ins(0, 1), "");
  EXPECT_EQ(se_file_get_ins_num(0), 1000);
  EXPECT_THAT(cell_.log().text_of(108'080), HasSubstr("A line 1 "));
  EXPECT_EQ(cell_.log().text_of(108'002), "Load prog file A failed in line 1001, already read 1000 lines");
  EXPECT_FALSE(se_file_insert_ins(0, 0, "RET"));
}

/// `count` lines of `line`, each ending in CR LF.
std::string repeated(std::string_view line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text.append(line).append("\r\n");
  return text;
}

TEST_F(Files, AProgramBeyondItsBoundsIsNamedOnceAndKeptBeforeAnEditCutsIt) {
  const struct {
    const char* what;
    std::string text;
    int message;
    int line;
  } cases[] = {
      {"100,000 lines", repeated("MOVDONE", 100'000), 2, 1001},
      {"3,000 lines", repeated("MOVDONE", 3000) + "@MEMO_FILE=", 2, 1001},
      {"a first line that is a 1 MB comment", "//" + std::string(1 << 20, 'x') + "\r\nMOVDONE\r\n@MEMO_FILE=", 80, 1},
      {"a memo beyond its 47 bytes", "MOVDONE\r\n@MEMO_LB[3]=" + std::string(60, 'm') + "\r\n@MEMO_FILE=", 0, 2},
  };
  for (const auto& [what, text, message, line] : cases) {
    load("prog/BIG.prog", text);
    if (message != 0) {
      EXPECT_EQ(cell_.log().count(108'000 + message), 1) << what << "\n" << cell_.log().dump();
      EXPECT_THAT(cell_.log().text_of(108'000 + message), HasSubstr("line " + std::to_string(line))) << what;
    } else {
      EXPECT_EQ(
          cell_.log().text_of(201'132),
          "File ../prog/BIG.prog, line 2: the memo of LB[3] holds 60 bytes, more than the 47 that it keeps; it is "
          "cut")
          << what;
    }
    EXPECT_EQ(cell_.log().text_of(201'128), "File ../prog/BIG.prog is not used whole; it is kept with the ending .bad")
        << what;
    EXPECT_EQ(files_.read("prog/BIG.prog.bad"), text) << what;

    ASSERT_TRUE(se_file_modify_ins(0, 0, "RET") && se_file_save_changes(0)) << what;
    EXPECT_EQ(files_.read("prog/BIG.prog.bad"), text) << what << ": the save wrote over the copy";
    EXPECT_THAT(files_.read("prog/BIG.prog"), testing::StartsWith("RET\r\n")) << what;
    files_.remove("prog/BIG.prog.bad");
  }
}

TEST_F(Files, AProgramsReportsStayWithinTheBoundOfAFile) {
  // Unknown instructions stay in the program, so only they leave the file whole.
  load("prog/A.prog", repeated("NOSUCH", 30) + "@MEMO_FILE=");
  EXPECT_EQ(cell_.log().count(108'072), 10);
  EXPECT_EQ(cell_.log().text_of(201'133), "File ../prog/A.prog holds further faults, beyond the 10 named");
  EXPECT_FALSE(files_.exists("prog/A.prog.bad"));

  load("prog/A.prog", repeated(std::string(300, 'x'), 2000) + repeated("NOSUCH", 5));
  EXPECT_EQ(cell_.log().count(108'080), 10);
  EXPECT_EQ(cell_.log().count(108'002), 1) << "the largest loss is named even past the bound";
  EXPECT_FALSE(cell_.log().has(108'072));
  EXPECT_EQ(cell_.log().count(201'133), 1);
  EXPECT_TRUE(files_.exists("prog/A.prog.bad"));
}

TEST_F(Files, AFileNotUsedWholeOfWhichNoCopyCanBeKeptIsNotWrittenOver) {
  using enum TempCell::Impostor;
  const std::string program = repeated("MOVDONE", 1001) + "@MEMO_FILE=";
  files_.put("prog/A.prog.bad", Directory);
  files_.put("prog/GI.data.bad", Directory);
  files_.write("prog/GI.data", "I[1]=5\r\nI[2000]=1\r\n@");
  load("prog/A.prog", program);
  EXPECT_EQ(cell_.log().count(201'121), 2) << cell_.log().dump();

  EXPECT_TRUE(se_file_modify_ins(0, 0, "RET"));
  EXPECT_FALSE(se_file_save_changes(0));
  EXPECT_EQ(cell_.log().text_of(201'135),
            "File ../prog/A.prog is not written over: it was not used whole, and no copy of it could be kept");
  EXPECT_TRUE(refused_with(3));
  EXPECT_FALSE(se_file_rename(0, "B"));
  EXPECT_FALSE(se_file_save_all(true));
  EXPECT_TRUE(se_data_set_I(2, 7));
  EXPECT_FALSE(se_data_save(DataFile::I));
  cell_.run_for(12);
  EXPECT_EQ(files_.read("prog/A.prog"), program);
  EXPECT_EQ(files_.read("prog/GI.data"), "I[1]=5\r\nI[2000]=1\r\n@");
  EXPECT_FALSE(files_.exists("prog/B.prog"));

  // Once the file is mended and read again, it is saved as any other.
  std::filesystem::remove(files_.path("prog/A.prog.bad"));
  load("prog/A.prog", "MOVDONE\r\n@MEMO_FILE=");
  EXPECT_TRUE(se_file_modify_ins(0, 0, "RET") && se_file_save_changes(0));
}

TEST_F(Files, MakingAProgramWhoseFileCannotBeWrittenSaysSoAndNoMore) {
  ASSERT_EQ(se_file_new("A"), 0);
  files_.block_saving("prog/ROTEST.prog");
  files_.block_saving("prog/COPY.prog");
  cell_.log().clear();
  EXPECT_NE(se_file_new("ROTEST"), kNoProgram) << "the program stays, and the periodic save tries again";
  EXPECT_NE(se_file_copy(0, "COPY"), kNoProgram);
  EXPECT_EQ(cell_.log().count(108'003), 2);
  EXPECT_FALSE(cell_.log().has(108'155));
  EXPECT_FALSE(cell_.log().has(108'156));

  files_.block_saving("prog/ROTEST.prog", false);
  EXPECT_TRUE(se_file_save_changes(se_file_get_index_by_name("ROTEST")));
  EXPECT_TRUE(files_.exists("prog/ROTEST.prog"));
}

TEST_F(Files, ProgramsAreListedByNumberAndCreatedInAlphabeticalOrder) {
  for (const char* name : {"10", "9", "a1", "D2", ""}) files_.write(std::string("prog/") + name + ".prog", "");
  ASSERT_TRUE(se_file_load_all());
  EXPECT_THAT(names(), ElementsAre("9", "10", "D2", "a1"));

  EXPECT_EQ(se_file_new_from_template("c", 4), 2);
  EXPECT_EQ(se_file_copy(2, "B"), 2);
  EXPECT_TRUE(se_file_rename(0, "Z"));
  EXPECT_TRUE(se_file_del(se_file_get_index_by_name("d2")));
  EXPECT_THAT(names(), ElementsAre("Z", "10", "B", "c", "a1"));

  ASSERT_TRUE(se_file_load_all());
  EXPECT_THAT(names(), ElementsAre("10", "B", "Z", "a1", "c"));
  EXPECT_EQ(lines_of(1), lines_of(4));
  EXPECT_TRUE(se_file_get_time(1));
}

TEST_F(Files, ProgramsBeyondTheHundredThatAreKeptAreNamed) {
  for (int i = 0; i < 101; ++i) files_.write(format_text("prog/P%03d.prog", i).view(), "MOVDONE\r\n@MEMO_FILE=");
  load("prog/GI.data", "@");
  EXPECT_EQ(se_file_get_num(), 100);
  EXPECT_EQ(cell_.log().text_of(108'205),
            "Only 100 programs are loaded; 1 more program files, from P100.prog on, are left out");
  files_.remove("prog/P100.prog");
  load("prog/GI.data", "@");
  EXPECT_FALSE(cell_.log().has(108'205));
}

TEST_F(Files, WhatBearsAProgramsNameWithoutBeingAFileIsNamedAndLeftOut) {
  using enum TempCell::Impostor;
  files_.write("prog/A.prog", "MOVDONE\r\n@MEMO_FILE=");
  files_.put("prog/B.prog", Directory);
  files_.put("prog/C.prog", Fifo);
  files_.put("prog/D.prog", LinkToZeros);
  load("prog/GI.data", "@");
  EXPECT_THAT(names(), ElementsAre("A"));
  EXPECT_EQ(cell_.log().count(201'120), 2) << cell_.log().dump();
  EXPECT_EQ(
      cell_.log().text_of(201'137),
      "File ../prog/D.prog cannot be read (it is a link to /dev/zero, which leads out of the cell); it is not used, "
      "and it is set aside with the ending .bad");
}

TEST_F(Files, AControlCharacterInAProgramLineIsNamedAndReadAsABlank) {
  load("prog/A.prog", std::string("MOVDONE\r\nWAIT DI[1]\0 T=5\r\n@MEMO_FILE=", 37));
  EXPECT_THAT(lines_of(0), ElementsAre("MOVDONE", "WAIT DI[1]  T=5"));
  EXPECT_EQ(cell_.log().text_of(201'132),
            "File ../prog/A.prog, line 2: the control character 0x00 stands in it; it is read as a blank");
}

TEST_F(Files, TemplatesHaveTheirLines) {
  for (const auto& [number, count] : {std::pair(1, 30), {2, 28}, {3, 24}, {4, 50}, {5, 0}}) {
    EXPECT_EQ(se_file_get_ins_num(se_file_new_from_template("T" + std::to_string(number), number)), count);
  }
}

TEST_F(Files, CreatingIsRefusedWithAReason) {
  ASSERT_EQ(se_file_new("MAIN"), 0);
  for (const std::string& name : Lines{"", "../escape", "a\nb", std::string(40, 'n')}) {
    EXPECT_TRUE(se_file_new(name) == kNoProgram && refused_with(102)) << name;
    EXPECT_TRUE(!se_file_rename(0, name) && refused_with(102)) << name;
  }
  EXPECT_TRUE(se_file_copy(0, "main") == kNoProgram && refused_with(103));
  EXPECT_TRUE(!se_file_rename(0, "Main") && refused_with(153));
  EXPECT_EQ(se_file_copy(1, "B"), kNoProgram);

  ASSERT_TRUE(se_open_prog(0));
  EXPECT_TRUE(se_file_new("B") == kNoProgram && refused_with(48));
  EXPECT_TRUE(!se_file_del(0) && refused_with(48));
  EXPECT_TRUE(!se_reload_all() && refused_with(30));
  se_close_prog();

  for (int i = 0; i < 120; ++i) files_.write("prog/" + std::to_string(i) + ".prog", "");
  ASSERT_TRUE(se_file_load_all());
  EXPECT_EQ(se_file_get_num(), 100);
  EXPECT_TRUE(se_file_new("B") == kNoProgram && refused_with(101));
}

TEST_F(Files, EditsAndMemosSurviveARestart) {
  const int slot = se_file_new("A");
  EXPECT_TRUE(se_file_insert_ins(slot, 0, "// two"));
  EXPECT_TRUE(se_file_insert_ins(slot, 0, "// one"));
  EXPECT_TRUE(se_file_insert_ins(slot, 2, "// three"));
  EXPECT_TRUE(se_file_modify_ins(slot, 0, "// first"));
  EXPECT_TRUE(se_file_del_ins(slot, 1));
  EXPECT_FALSE(se_file_modify_ins(slot, 0, " $LP[1]="));
  EXPECT_FALSE(se_file_insert_ins(slot, 3, ""));
  EXPECT_FALSE(se_file_del_ins(slot, 2));
  EXPECT_TRUE(se_file_set_LP_init_value(slot, 999, {.config = 7}));
  cell_.run_for(0.1);
  EXPECT_THAT(files_.read("prog/A.prog"), HasSubstr("// first"));

  EXPECT_TRUE(se_file_set_memo(slot, "memo"));
  EXPECT_TRUE(se_file_local_memo_set(slot, LocalTable::LP, 999, std::string(47, 'm')));
  EXPECT_FALSE(se_file_local_memo_set(slot, LocalTable::LI, 128, ""));
  cell_.restart();
  EXPECT_THAT(lines_of(slot), ElementsAre("// first", "// three"));
  EXPECT_EQ(se_file_get_memo(slot), "memo");
  EXPECT_EQ(se_file_local_memo_get_all(slot, LocalTable::LP).at(999).size(), 47U);
  EXPECT_EQ(se_file_get_LP_init_value(slot, 999)->config, 7);
}

TEST_F(Files, WhatTheFileCouldNotHoldAsSentIsRefusedAndSaidWhy) {
  const int slot = se_file_new("A");
  ASSERT_TRUE(se_file_insert_ins(slot, 0, "// one"));
  cell_.run_for(0.1);
  const std::string before = files_.read("prog/A.prog");
  const std::string longest(255, 'x');
  const struct {
    const char* what;
    std::function<bool()> edit;
    const char* why;
  } rows[] = {
      {"a line of 256 bytes", [&] { return se_file_modify_ins(slot, 0, "//" + longest); }, "line 1 holds 257 bytes"},
      {"a line feed", [&] { return se_file_modify_ins(slot, 0, "// a\nABORT"); }, "line 1 holds a line break"},
      {"a lone CR", [&] { return se_file_insert_ins(slot, 1, "// a\rABORT"); }, "line 2 holds a line break"},
      {"a control character", [&] { return se_file_insert_ins(slot, 0, "// a\x07"); }, "control character 0x07"},
      {"a memo's place", [&] { return se_file_modify_ins(slot, 0, "  @MEMO_FILE=x"); }, "begins with \"@\""},
      {"a memo of 48 bytes", [&] { return se_file_set_memo(slot, std::string(48, 'm')); }, "holds 48 bytes"},
      {"a memo of two lines", [&] { return se_file_set_memo(slot, "a\r\nb"); }, "the memo of the program"},
      {"a local memo of 48 bytes",
       [&] { return se_file_local_memo_set(slot, LocalTable::LS, 3, std::string(48, 'm')); }, "the memo of LS[4]"},
      {"an initial point of NaN", [&] { return se_file_set_LP_init_value(slot, 4, {.robot_values = {NAN}}); },
       "LP[5] would not read back"},
      {"an initial point of inf",
       [&] {
         return se_file_set_LP_init_value(slot, 4, {.ext_axes = {0, INFINITY}});
       },
       "LP[5] would not read back"},
  };
  for (const auto& [what, edit, why] : rows) {
    cell_.log().clear();
    EXPECT_FALSE(edit()) << what;
    EXPECT_THAT(cell_.log().text_of(201'145), AllOf(HasSubstr("../prog/A.prog is not changed"), HasSubstr(why)))
        << what;
  }
  EXPECT_THAT(lines_of(slot), ElementsAre("// one"));
  EXPECT_EQ(se_file_get_memo(slot), "");
  cell_.run_for(0.1);
  EXPECT_EQ(files_.read("prog/A.prog"), before);

  // The longest of each is kept whole, and read so at the next start without a word.
  EXPECT_TRUE(se_file_modify_ins(slot, 0, "//" + longest.substr(2)));
  EXPECT_TRUE(se_file_set_memo(slot, std::string(47, 'm')));
  EXPECT_TRUE(se_file_set_LP_init_value(slot, 4, {.robot_values = {1e9}}));
  cell_.log().clear();
  cell_.restart();
  EXPECT_EQ(cell_.log().errors(), "");
  EXPECT_THAT(lines_of(slot), ElementsAre("//" + longest.substr(2)));
  EXPECT_EQ(se_file_get_memo(slot), std::string(47, 'm'));
  EXPECT_EQ(se_file_get_LP_init_value(slot, 4)->robot_values[0], 1e9);
}

TEST_F(Files, TheThousandAndFirstLineIsRefusedAndSaidWhy) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "// line\r\n";
  load("prog/A.prog", text + "@MEMO_FILE=");
  cell_.log().clear();
  EXPECT_FALSE(se_file_insert_ins(0, 1000, "// one too many"));
  EXPECT_THAT(cell_.log().text_of(201'145), HasSubstr("A.prog is not changed: it holds 1000 lines"));
  EXPECT_EQ(se_file_get_ins_num(0), 1000);
}

TEST_F(Files, AFailedWriteOrRemovalLosesNothing) {
  load("prog/A.prog", "RET\r\n");
  files_.block_saving("prog/B.prog");
  EXPECT_TRUE(!se_file_rename(0, "B") && refused_with(3));
  EXPECT_THAT(names(), ElementsAre("A"));
  EXPECT_EQ(files_.read("prog/A.prog"), "RET\r\n");

  files_.block_saving("prog/A.prog");
  EXPECT_TRUE(!se_file_save(0) && refused_with(3));

  files_.remove("prog/A.prog");
  files_.write("prog/A.prog/in the way", "");
  EXPECT_FALSE(se_file_del(0));
  EXPECT_FALSE(se_file_del_all());
  std::filesystem::remove_all(files_.path("prog/A.prog"));
  EXPECT_TRUE(se_file_del(0)) << "a file that is gone counts as removed";
}

TEST_F(Files, AFailedSaveIsReportedOnceAndTriedAgainByTheRetryOfTheKeptValues) {
  files_.block_saving("prog/GI.data");
  se_data_set_I(6, 42);
  cell_.run_for(12);
  EXPECT_EQ(std::tuple(cell_.log().count(108'003), cell_.log().count(201143)), std::tuple(1, 1)) << cell_.log().dump();
  EXPECT_EQ(global_value("I[7]"), 42);

  // The retry alone writes it, with the newest value, while the periodic save leaves it to the retry.
  files_.block_saving("prog/GI.data", false);
  se_data_set_I(6, 43);
  se_save_loop();
  EXPECT_FALSE(files_.exists("prog/GI.data"));
  retry_kept_saves();
  EXPECT_EQ(files_.read("prog/GI.data"), "I[7]=43\r\n@");
  cell_.run_for(2);
  EXPECT_EQ(std::tuple(cell_.log().count(108'003), cell_.log().count(201143), cell_.log().count(201144)),
            std::tuple(1, 1, 1));
}

TEST_F(Files, GlobalDataIsWrittenInItsFormatAndReadBack) {
  se_data_reset_global_vars();
  se_data_reset_robot_vars();
  se_data_set_B(999, true);
  se_data_set_D(0, -1.5);
  se_data_set_S(2, " hello world");
  EXPECT_FALSE(se_data_set_S(3, "x\r\nS[4]=injected"));
  se_data_set_CLOCK(63, 2);
  se_data_set_P(1, {{1.0005, 0, -3}, {}, {}, 1, 2, 1, 5});
  se_data_set_TOOL(0, {.stationary = 1});
  se_data_set_USER(63, {{1, 2, 3, 4, 5, 6}, 101});
  se_data_set_LOAD(1, {.mass = 2, .izz = 7});
  se_data_set_active_TOOL(kNoFrame);
  se_data_set_active_USER(63);
  se_data_set_active_LOAD(1);
  const std::pair<const char*, const char*> expected[] = {
      {"prog/GB.data", "B[1000]=1\r\n@"},
      {"prog/GI.data", "@"},
      {"prog/GD.data", "D[1]=-1.500000\r\n@"},
      {"prog/GS.data", "S[3]= hello world\r\n@"},
      {"prog/GClock.data", "CLOCK[64]=2.000000\r\n@"},
      {"prog/GP.data", "P[2]=[[1.0005,0,-3.000,0,0,0],[0,0,0,0,0,0],[0,0,0],1,2,1,5]\r\n@"},
      {"prog/GlobalTUL.data",
       "TOOL[1]=[0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,1]\r\n"
       "USER[64]=[1.000000,2.000000,3.000000,4.000000,5.000000,6.000000,101,0]\r\n"
       "LOAD[2]=[2.000000,0.000000,0.000000,0.000000,0.000000,0.000000,7.000000]\r\n"
       "act_tool=-1 act_user=63 act_load=1\r\n"},
  };
  cell_.restart();
  for (const auto& [file, text] : expected) EXPECT_EQ(files_.read(file), text);

  for (const auto& [file, text] : expected) files_.remove(file);
  ASSERT_TRUE(se_file_save_all(true));
  for (const auto& [file, text] : expected) EXPECT_EQ(files_.read(file), text) << "written from what was read back";
  EXPECT_EQ(se_copy_USER(63)->mounting, 101);
}

TEST_F(Files, ADataFilePutInPlaceWhileTheControllerStopsIsRefusedForTheStop) {
  files_.write("prog/GD.data.client1.tmp", "D[1]=0.5\r\n");
  const PlacedFile placed{
      .path = "../prog/GD.data", .unfinished = "../prog/GD.data.client1.tmp", .place = [] { return true; }};
  {
    const PendingTerm term;
    EXPECT_FALSE(place_kept_file(placed));
  }
  EXPECT_EQ(cell_.log().text_of(201'145),
            "File ../prog/GD.data is not changed: the controller was told to stop while it read it; what is in force "
            "stays as it was");
}

TEST_F(Files, EveryNumberOfADataFileIsReadByTheValueRuleAndNamedWithItsLine) {
  const struct {
    const char* file;
    std::string content;
    int message;
    const char* text;
    const char* expression;  ///< And its value after loading.
    double value;
  } cases[] = {
      {"GI.data", "I[2]=7\r\nI[1]=1e999\r\n@", 201'116,
       "File ../prog/GI.data, line 2: I[1] holds \"1e999\", which is not a value for it; it is not used", "I[1] + I[2]",
       7},
      {"GI.data", "I[1]=2147483648\r\n@", 201'118,
       "File ../prog/GI.data, line 1: I[1] holds \"2147483648\", which is not a value for it; it is read as 2147483647",
       "I[1]", 2147483647},
      {"GI.data", "I[1]=9223372036854775808\r\n@", 201'118, "it is read as 2147483647", "I[1]", 2147483647},
      {"GI.data", "I[3]=-99999999999\r\n@", 201'118, "it is read as -2147483648", "I[3]", -2147483648.0},
      {"GI.data", "I[1001]=5\r\nI[0]=5\r\nI[1]=5\r\n@", 201'117,
       "File ../prog/GI.data, line 2: the index of I holds \"0\", outside 1 to 1000; it is not used", "I[1]", 5},
      // An index with a sign or a leading zero would name an entry that another line names too.
      {"GI.data", "I[1]=5\r\nI[01]=6\r\n@", 201'116,
       "File ../prog/GI.data, line 2: the index of I holds \"01\", which is not a value for it; it is not used", "I[1]",
       5},
      {"GI.data", "I[+2]=6\r\nI[-2147483648]=6\r\n@", 201'116, "line 2: the index of I holds \"-2147483648\"", "I[2]",
       0},
      {"GB.data", "B[1]=yes\r\nB[2]=5\r\n@", 201'116, "line 1: B[1] holds \"yes\"", "B[1] + B[2]", 1},
      {"GD.data", "D[1]=nan\r\nD[2]=abc\r\nD[3]=2.5\r\n@", 201'116, "line 2: D[2] holds \"abc\"", "D[1] + D[2] + D[3]",
       2.5},
      {"GClock.data", "CLOCK[1]=-inf\r\nCLOCK[2]=3\r\n@", 201'116, "line 1: CLOCK[1] holds \"-inf\"", "0", 0},
      {"GP.data",
       "P[1]=[[1,2,3,0,0,0],[0,0,0,0,0,0],[0,0,0],0,0,0,0]\r\nP[1]=[[1,inf,3,0,0,0],[0,0,0,0,0,0],[0,0,0],0,0,0,0]"
       "\r\n@",
       201'116, "File ../prog/GP.data, line 2: P[1] holds \"inf\"", "P[1.1] + P[1.2]", 3},
      {"GP.data", "P[1]=[[1,2,3,0,0,0],[0,0,0,0,0,0],[0,0,0],99999999999,0,0,0]\r\n@", 201'118,
       "P[1] holds \"99999999999\"", "P[1.1]", 1},
      {"GP.data", "P[2]=[[1,2,3],[0,0,0,0,0,0],[0,0,0],0,0,0,0]\r\n@", 201'116, "P[2] holds \"[1,2,3]\"", "P[2.1]", 0},
      {"GlobalTUL.data",
       "TOOL[1]=[1,2,3,4,5,6,0]\r\nTOOL[1]=[1,2,3,4,5,nan,0]\r\nact_tool=0 act_user=-1 act_load=-1\r\n", 201'116,
       "File ../prog/GlobalTUL.data, line 2: TOOL[1] holds \"nan\"", "0", 0},
      // Damaged lines and files, each named with its line.
      {"GI.data", "I[1]=5\r\n\x7F\x45LF\x02\r\nI[2]=6\r\n@", 201'132,
       "File ../prog/GI.data, line 2: the control character 0x7F stands in it; the line is not used", "I[1] + I[2]",
       11},
      {"GI.data", std::string("I[1]=5\0\r\n@", 10), 201'132, "line 1: the control character 0x00 stands in it", "I[1]",
       0},
      {"GI.data", "I[1]=5\r\nsome text\r\n@", 201'132,
       "File ../prog/GI.data, line 2: \"some text\" is no entry of this file; the line is not used", "I[1]", 5},
      {"GI.data", "I[1]=5\nI[2]=6\n@\n\n", 0, "", "I[1] + I[2]", 11},
      {"GI.data", "I[1]=5\r\nI[1]=6\r\n@", 201'132,
       "File ../prog/GI.data, line 2: I[1] is written again, first in line 1; this line stands", "I[1]", 6},
      {"GI.data", "I[1]=5\r\nI[2]=6", 201'132,
       "File ../prog/GI.data, line 2: the file ends before its \"@\"; what stands before is used", "I[1] + I[2]", 11},
      {"GlobalTUL.data", "TOOL[1]=[1,2,3,4,5,6,0]\r\n", 201'132,
       "File ../prog/GlobalTUL.data, line 1: the file ends before its act_tool line", "0", 0},
      {"GI.data", "", 201'134, "File ../prog/GI.data is empty", "I[1]", 0},
  };
  for (const auto& each : cases) {
    for (const DataFile file : kDataFiles) files_.remove(std::string("prog/") += name_of(file));
    load(std::string("prog/") + each.file, each.content);
    if (each.message == 0) {
      EXPECT_EQ(cell_.log().dump(LogLevel::Warning), "") << each.content;
    } else {
      EXPECT_THAT(cell_.log().text_of(each.message), HasSubstr(each.text)) << each.content << "\n"
                                                                           << cell_.log().dump();
    }
    EXPECT_EQ(global_value(each.expression), each.value) << each.content;
  }
}

TEST_F(Files, ADataFileThatCannotBeUsedWholeIsNamedAndKeptBeforeTheNextSave) {
  using enum TempCell::Impostor;
  const struct {
    const char* what;
    std::function<void()> make;
    int message;
    bool kept;
  } cases[] = {
      {"a FIFO", [&] { files_.put("prog/GI.data", Fifo); }, 201'120, false},
      {"a directory", [&] { files_.put("prog/GI.data", Directory); }, 201'120, false},
      // Its bytes could not be copied, so the file itself is set aside: a link out of the cell as a link.
      {"a link to /dev/urandom", [&] { files_.put("prog/GI.data", LinkToRandom); }, 201'137, true},
      {"a link to /dev/zero", [&] { files_.put("prog/GI.data", LinkToZeros); }, 201'137, true},
      {"a file over its bound", [&] { files_.put("prog/GI.data", Oversized); }, 201'137, true},
      {"random bytes", [&] { files_.write("prog/GI.data", "I[1]=5\r\n\x93\xF1z\x01\x80=\r\n\xFF[3]=\r\n@"); }, 201'128,
       true},
  };
  // Its size, or where it leads: what stands at the name itself.
  const auto standing = [&](const char* name) {
    const std::string path = files_.path(name);
    std::error_code no_size;
    return std::filesystem::is_symlink(path) ? std::filesystem::read_symlink(path).string()
                                             : std::to_string(std::filesystem::file_size(path, no_size));
  };
  for (const auto& [what, make, message, kept] : cases) {
    make();
    const std::string size = standing("prog/GI.data");
    cell_.log().clear();
    ASSERT_TRUE(se_reload_all());
    EXPECT_THAT(cell_.log().text_of(message), HasSubstr("../prog/GI.data")) << what << "\n" << cell_.log().dump();
    EXPECT_EQ(files_.exists("prog/GI.data.bad"), kept) << what;
    if (message == 201'137) {
      EXPECT_FALSE(files_.exists("prog/GI.data"));
      ASSERT_TRUE(se_data_set_I(1, 7) && se_data_save(DataFile::I));
      EXPECT_EQ(standing("prog/GI.data.bad"), size) << "the save wrote over it";
    } else if (kept) {
      const std::string damaged = files_.read("prog/GI.data");
      EXPECT_EQ(files_.read("prog/GI.data.bad"), damaged);
      ASSERT_TRUE(se_data_set_I(1, 7) && se_data_save(DataFile::I));
      EXPECT_EQ(files_.read("prog/GI.data.bad"), damaged) << "the save wrote over the copy";
      EXPECT_EQ(files_.read("prog/GI.data"), "I[1]=5\r\nI[2]=7\r\n@");
    }
    std::filesystem::remove_all(files_.path("prog/GI.data"));
    files_.remove("prog/GI.data.bad");
  }
}

TEST_F(Files, AStringBeyondItsLengthIsNamedCutAndKept) {
  const std::string damaged = "S[2]=" + std::string(1100, 's') + "\r\n@";
  load("prog/GS.data", damaged);
  EXPECT_EQ(se_data_get_S(1)->size(), 1023U);
  EXPECT_EQ(cell_.log().text_of(201'132),
            "File ../prog/GS.data, line 1: S[2] holds 1100 bytes, more than the 1023 that it keeps; it is cut");
  EXPECT_EQ(files_.read("prog/GS.data.bad"), damaged);
}

TEST_F(Files, AByteOrderMarkBeforeAValidFileIsSkipped) {
  load("prog/GI.data", "\xEF\xBB\xBFI[1]=5\r\n@");
  files_.write("prog/A.prog", "\xEF\xBB\xBFMOVDONE\r\n@MEMO_FILE=");
  load("prog/GD.data", "\xEF\xBB\xBF@");
  EXPECT_EQ(global_value("I[1]"), 5);
  EXPECT_THAT(lines_of(0), ElementsAre("MOVDONE"));
  EXPECT_EQ(cell_.log().dump(LogLevel::Warning), "");
}

TEST_F(Files, ACarriageReturnAloneEndsALineAsLfAndCrLfDo) {
  load("prog/A.prog", "// a\r// b\rMOVDONE\rMOVJ\r@MEMO_FILE=a memo\r");
  load("prog/GI.data", "I[1]=5\rI[2]=7\r\n@");
  EXPECT_THAT(lines_of(0), ElementsAre("// a", "// b", "MOVDONE", "MOVJ"));
  EXPECT_EQ(global_value("I[1]"), 5);
  EXPECT_EQ(global_value("I[2]"), 7);
  EXPECT_EQ(cell_.log().dump(LogLevel::Warning), "");
  ASSERT_TRUE(se_file_save(0));
  EXPECT_EQ(files_.read("prog/A.prog"), "// a\r\n// b\r\nMOVDONE\r\nMOVJ\r\n@MEMO_FILE=a memo");
}

TEST_F(Files, AProgramCutShortIsReportedAndLoadedAsFarAsItGoes) {
  for (const std::string_view text : {"", "// A demo th", "MOVDONE\r\nMOVD", "MOVDONE\r\n@MEMO_FILE=A me"}) {
    load("prog/A.prog", text);
    EXPECT_EQ(cell_.log().text_of(108'001) != "", !text.ends_with("A me")) << text;
    EXPECT_EQ(files_.read("prog/A.prog"), text);
  }
  load("prog/A.prog", "MOVDONE\r\n");
  EXPECT_FALSE(cell_.log().has(108'001));
  EXPECT_EQ(se_file_get_ins_num(0), 1);
}

TEST_F(Files, AnActiveFrameBeyondTheTablesIsRefusedAndTheOthersAreTaken) {
  const std::pair<const char*, std::tuple<int, int, int>> cases[] = {
      {"act_tool=99 act_user=1 act_load=1", {0, 1, 1}},
      {"act_tool=1 act_user=2147483648 act_load=1", {1, 0, 1}},
      {"act_tool=1\tact_user=1 act_load=-2", {1, 1, 0}},
  };
  for (const auto& [line, active] : cases) {
    load("prog/GlobalTUL.data", line + std::string("\r\n"));
    EXPECT_EQ(std::tuple(se_data_get_active_TOOL(), se_data_get_active_USER(), se_data_get_active_LOAD()), active)
        << line;
    EXPECT_EQ(cell_.log().count(201'117), 1) << line << cell_.log().dump();
  }
  EXPECT_EQ(cell_.log().text_of(201'117),
            "File ../prog/GlobalTUL.data, line 1: act_load holds \"-2\", outside -1 to 63; it is not used");
  files_.write("prog/GlobalTUL.data", "act_tool=-1 act_user=63 act_load=1\r\n");
  cell_.restart();
  EXPECT_EQ(std::tuple(se_data_get_active_TOOL(), se_data_get_active_USER(), se_data_get_active_LOAD()),
            std::tuple(-1, 63, 1));
}

TEST_F(Files, TheCombinedDataFileGoesOnlyOnceItsSuccessorsAreWritten) {
  files_.block_saving("prog/GP.data");
  load("prog/GlobalData.data", "I[2]=7\r\nS[1]=word\r\nP[1]=[[1,2,3,4,5,6],[0,0,0,0,0,0],[0,0,0],0,0,1]\r\n");
  EXPECT_EQ(global_value("I[2] + P[1.6] + P[1.18]"), 13);
  EXPECT_TRUE(files_.exists("prog/GlobalData.data"));

  files_.block_saving("prog/GP.data", false);
  cell_.run_for(6);
  EXPECT_FALSE(files_.exists("prog/GlobalData.data"));
  cell_.restart();
  EXPECT_EQ(global_value("I[2] + P[1.6]"), 13);
  EXPECT_EQ(se_data_get_S(0), "word");
}

/// Words of the language and stray bytes in random order.
std::string jumble(std::mt19937& dice, int lines) {
  static const Lines kWords = {"IF ",
                               "ELSEIF ",
                               "ELSE",
                               "END",
                               "WHILE ",
                               "REPEAT ",
                               "FOR ",
                               " TO ",
                               "JUMP ",
                               "*a",
                               "CALL JOB:",
                               "A",
                               "RET",
                               "PAUSE ",
                               "RESUME ",
                               "ABORT ",
                               "WAIT ",
                               " T=",
                               "MOVL ",
                               "SFTON ",
                               "MSHIFT ",
                               "I[",
                               "LI[",
                               "D[",
                               "P[",
                               "R[",
                               "S[",
                               "TOOL[",
                               "$LP[",
                               "@MEMO_LP[",
                               "act_load=",
                               "]",
                               "]=",
                               "[",
                               ".",
                               ",",
                               "(",
                               ")",
                               "=",
                               " ",
                               " MOD ",
                               "/",
                               "-",
                               "\"",
                               "0",
                               "1",
                               "2147483648",
                               "1.e999",
                               "nan",
                               "I[1]",
                               "I[1] = ",
                               "[[1,2,3,4,5,6],[0,0,0,0,0,0],[0,0,0],",
                               "\r",
                               "\xff",
                               std::string(1, '\0')};
  std::string text;
  for (int line = 0; line < lines; ++line) {
    for (unsigned words = dice() % 7; words > 0; --words) text += kWords[dice() % kWords.size()];
    text += '\n';
  }
  return text;
}

TEST_F(Files, AnyBytesInAFileAreSurvived) {
  std::mt19937 dice(1);
  for (const DataFile file : kDataFiles) files_.write("prog/" + std::string(name_of(file)), jumble(dice, 5000));
  load("prog/A.prog", jumble(dice, 5000));
  EXPECT_TRUE(se_file_save_all(true));

  int started = 0;
  for (int round = 0; round < 1500; ++round) {
    se_back_task_close(0);
    files_.write("prog/A.prog", jumble(dice, 3));
    ASSERT_TRUE(se_file_load(0));
    if (!se_back_task_open(0, 0)) continue;
    started += se_back_task_run(0);
    for (int pass = 0; pass < 10; ++pass) se_back_task_loop();
  }
  EXPECT_GT(started, 500);
}

}  // namespace
}  // namespace tesmar::test
