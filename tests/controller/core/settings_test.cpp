#include "controller/core/settings.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "controller/core/kept_values.h"
#include "controller/core/memos.h"
#include "controller/core/pendant_store.h"
#include "tests/support/log_watcher.h"
#include "tests/support/pending_term.h"
#include "tests/support/temp_cell.h"

namespace tesmar {
namespace {

using std::filesystem::perms;

class Settings : public testing::Test {
 protected:
  Settings() { start(); }
  ~Settings() override { sys_set_language(Language::English); }

  static void start() {
    main_init("../config/main.yml", "../config/tpu.yml");
    main_load();
  }

  test::TempCell cell;
  test::LogWatcher log;
};

TEST_F(Settings, PasswordsAreDrawnOnceAndKeptPrivate) {
  const Password drawn = main_get_user_pwd(3).value();
  EXPECT_THAT(std::string(field_text(drawn)), testing::MatchesRegex("[0-9]{8}"));
  EXPECT_NE(drawn, main_get_user_pwd(2));
  EXPECT_FALSE(main_get_user_pwd(0));
  EXPECT_FALSE(main_set_user_pwd(3, {'1'}));
  EXPECT_TRUE(main_set_user_pwd(1, {'0', '0', '7'}));

  std::filesystem::permissions(cell.path("config/main.yml"), perms::all);
  start();
  EXPECT_EQ(main_get_user_pwd(3), drawn);
  EXPECT_EQ(field_text(*main_get_user_pwd(1)), "007");
  EXPECT_EQ(std::filesystem::status(cell.path("config/main.yml")).permissions(),
            perms::owner_read | perms::owner_write);
}

TEST_F(Settings, AFileNotUsedWholeIsKeptAndNamedBeforeItIsWrittenAnew) {
  constexpr const char* kPasswords =
      "programmer_pwd: \"1111\"\nadministrator_pwd: \"2222\"\nmanufacturer_pwd: \"3333\"\n";
  const std::string kDrawn = "drawn";
  struct Case {
    std::string content;
    std::vector<std::string> messages;
    std::array<std::string, 3> passwords;
    double vel_scale;
  };
  const std::string file = "File ../config/main.yml";
  const Case kCases[] = {
      {"- 1\n- 2\n",
       {file + " is damaged (it holds a list where keys belong); it is kept with the ending .bad",
        file + " holds no usable programmer_pwd; a new one is made",
        file + " holds no usable manufacturer_pwd; a new one is made"},
       {kDrawn, kDrawn, kDrawn},
       0.1},
      {"programmer_pwd: [1, 2]\nadministrator_pwd: \"2222\"\nmanufacturer_pwd: \"3333\"\n",
       {file + ": programmer_pwd holds a list where a value belongs; it is not used",
        file + " holds no usable programmer_pwd; a new one is made",
        file + " is not used whole; it is kept with the ending .bad"},
       {kDrawn, "2222", "3333"},
       0.1},
      {"programmer_pwd: \"123456789\"\nadministrator_pwd: \"\"\nmanufacturer_pwd: \"3333\"\n",
       {file + ": programmer_pwd holds no usable value (it is longer than 8 characters); it is not used",
        file + ": administrator_pwd holds no usable value (it is empty); it is not used"},
       {kDrawn, kDrawn, "3333"},
       0.1},
      {std::string(kPasswords) + "vel_scale: 7\n",
       {file + ": vel_scale holds \"7\", outside 0.01 to 1; it is not used"},
       {"1111", "2222", "3333"},
       0.1},
      {std::string(kPasswords) + "vel_scale: 2^63\n",
       {file + ": vel_scale holds \"2^63\", outside 0.01 to 1"},
       {"1111", "2222", "3333"},
       0.1},
      {std::string(kPasswords) + "vel_scale: -99999999999\n",
       {file + ": vel_scale holds \"-99999999999\", outside 0.01 to 1"},
       {"1111", "2222", "3333"},
       0.1},
      {std::string(kPasswords) + "vel_scale: 0.5\nprogrammer_pwd: \"4444\"\n",
       {file + ": programmer_pwd is written twice (lines 1 and 5); neither is used",
        file + " holds no usable programmer_pwd; a new one is made"},
       {kDrawn, "2222", "3333"},
       0.5},
  };
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.content);
    cell.write("config/main.yml", each.content);
    log.clear();
    start();
    for (const std::string& message : each.messages) EXPECT_THAT(log.dump(), testing::HasSubstr(message));
    EXPECT_EQ(cell.read("config/main.yml.bad"), each.content);
    EXPECT_EQ(std::filesystem::status(cell.path("config/main.yml.bad")).permissions(),
              perms::owner_read | perms::owner_write);
    EXPECT_THAT(log.dump(), testing::Not(testing::HasSubstr("123456789")));
    for (int level = 1; level <= 3; ++level) {
      const std::string password(field_text(main_get_user_pwd(level).value()));
      const std::string& expected = each.passwords[level - 1];
      if (expected == kDrawn) {
        EXPECT_THAT(password, testing::MatchesRegex("[0-9]{8}"));
      } else {
        EXPECT_EQ(password, expected);
      }
    }
    EXPECT_EQ(main_get_operating_state().vel_scale, each.vel_scale);
    cell.remove("config/main.yml.bad");

    // What was written anew loads without a word.
    log.clear();
    start();
    EXPECT_EQ(log.dump(), "");
  }
}

TEST_F(Settings, WhatCannotBeReadIsNamedAndNotWrittenOver) {
  cell.remove("config/main.yml");
  std::filesystem::create_directory(cell.path("config/main.yml"));
  log.clear();
  start();
  EXPECT_THAT(log.dump(), testing::HasSubstr("201120 File ../config/main.yml cannot be read (it is a directory)"));
  EXPECT_THAT(log.dump(), testing::HasSubstr("holds no usable programmer_pwd; a new one is made"));
  EXPECT_TRUE(main_get_user_pwd(1));
  EXPECT_TRUE(std::filesystem::is_directory(cell.path("config/main.yml")));
  EXPECT_FALSE(cell.exists("config/main.yml.bad"));
}

TEST_F(Settings, ALoadThatTheEndOfTheProcessCutsShortWritesNothing) {
  cell.write("config/main.yml", "programmer_pwd: [1]\n");
  log.clear();
  {
    const test::PendingTerm term;
    start();
  }
  EXPECT_EQ(cell.read("config/main.yml"), "programmer_pwd: [1]\n");
  EXPECT_FALSE(cell.exists("config/main.yml.bad"));
  EXPECT_EQ(log.dump(), "");
}

TEST_F(Settings, AHandWrittenFileLoadsWithoutAWord) {
  cell.write("config/main.yml",
             "\xEF\xBB\xBF---\r\nlang:\t1\r\nprogrammer_pwd: 0011\r\nadministrator_pwd: \"22\"\r\n"
             "manufacturer_pwd: \"33\"\r\nvel_scale: 0.01\r\n");
  log.clear();
  start();
  EXPECT_EQ(log.dump(), "");
  EXPECT_EQ(field_text(*main_get_user_pwd(1)), "0011");
  EXPECT_EQ(main_get_operating_state().vel_scale, 0.01);
  EXPECT_FALSE(cell.exists("config/main.yml.bad"));
}

TEST_F(Settings, AnUnusablePasswordIsRefusedAndTheStoredOneKept) {
  ASSERT_TRUE(main_set_user_pwd(1, {'1', '2'}));
  EXPECT_FALSE(main_set_user_pwd(1, {}));
  EXPECT_FALSE(main_set_user_pwd(2, {'1', '\t'}));
  EXPECT_THAT(log.dump(),
              testing::HasSubstr("The new password of level 1 is not usable (it is empty); the stored one is kept"));
  EXPECT_THAT(log.dump(), testing::HasSubstr("password of level 2 is not usable (it holds a control character)"));
  EXPECT_EQ(log.count(201131), 2);
  start();
  EXPECT_EQ(field_text(*main_get_user_pwd(1)), "12");
}

TEST_F(Settings, SurviveARestartButForTheOperatorLevel) {
  const InterfaceAddresses addresses{{{192, 168, 1, 7}}};
  EXPECT_TRUE(main_set_lang(5));
  EXPECT_TRUE(main_set_int("pe_mask", 96));
  EXPECT_FALSE(main_set_int("role", 7));
  EXPECT_TRUE(main_set_sys_ip(addresses));
  EXPECT_TRUE(main_set_se_back_task_file(3, "WATCH", 1));
  EXPECT_FALSE(main_set_se_back_task_file(3, std::string(40, 'W'), 1));
  EXPECT_THAT(log.text_of(201'145), testing::HasSubstr("the program of background task 4 holds 40 bytes"));
  EXPECT_TRUE(main_set_operating_state({0.75, 1, true}));
  main_set_user_prio(9);
  EXPECT_EQ(main_get_user_prio(), UserLevel::Manufacturer);

  start();
  EXPECT_EQ(sys_get_language(), Language::Chinese);
  EXPECT_EQ(main_get_int("pe_mask"), 96);
  EXPECT_EQ(main_get_int("role"), 0);
  EXPECT_EQ(main_get_sys_ip(), addresses);
  EXPECT_EQ(main_get_se_back_task_file(3), (BackgroundEntry{"WATCH", 1}));
  EXPECT_EQ(main_get_operating_state(), (OperatingState{0.75, 1, true}));
  EXPECT_EQ(main_get_user_prio(), UserLevel::Operator);
}

TEST_F(Settings, AFailedSaveIsReportedAndChangesNothing) {
  ASSERT_TRUE(main_set_int("role", 1) && main_set_tpu_text("kept", "old") && Arc_MemoSet(MemoTable::DI, 0, "old"));
  for (const char* file : {"config/main.yml", "config/tpu.yml", "prog/DI.memo"}) cell.block_saving(file);

  EXPECT_TRUE(main_set_int("role", 1)) << "an unchanged value is not written";
  EXPECT_FALSE(main_set_int("role", 2));
  EXPECT_FALSE(main_set_tpu_text("kept", "new"));
  EXPECT_FALSE(main_set_tpu_text("added", "new"));
  EXPECT_FALSE(Arc_MemoSet(MemoTable::DI, 0, "new"));
  EXPECT_EQ(log.count(201004), 4);

  for (int run = 0; run < 2; ++run, start()) {
    EXPECT_EQ(main_get_int("role"), 1);
    EXPECT_EQ(main_get_tpu_text("kept"), "old");
    EXPECT_EQ(main_get_tpu_text("added"), "");
    EXPECT_EQ(field_text(Arc_MemoGet(MemoTable::DI)[0]), "old");
  }
}

// A first start on a disk that takes nothing: the drawn passwords hold for the run, and the first setter that answers
// success has saved them, whatever the value it sets.
TEST_F(Settings, PasswordsDrawnButNotSavedAreSavedByTheNextSetter) {
  cell.remove("config/main.yml");
  cell.block_saving("config/main.yml");
  start();
  const std::optional<Password> drawn = main_get_user_pwd(1);
  ASSERT_TRUE(drawn);
  EXPECT_FALSE(cell.exists("config/main.yml"));

  cell.block_saving("config/main.yml", false);
  ASSERT_TRUE(main_set_int("role", main_get_int("role")));
  start();
  EXPECT_EQ(main_get_user_pwd(1), drawn);
}

TEST_F(Settings, TheOperatingStateIsKeptInMemoryAndSavedOnceItCanBe) {
  cell.block_saving("config/main.yml");
  const OperatingState state{.vel_scale = 0.37, .run_mode = 1};
  EXPECT_FALSE(main_set_operating_state(state));
  EXPECT_EQ(main_get_operating_state(), state) << "it is in force in its modules already";
  EXPECT_EQ(log.text_of(201143),
            "File ../config/main.yml could not be saved; what was changed stays in force and is "
            "saved as soon as it can be");
  EXPECT_FALSE(main_set_int("role", 2)) << "what the pendant sets is saved first";
  EXPECT_EQ(main_get_int("role"), 0);

  cell.block_saving("config/main.yml", false);
  retry_kept_saves();
  EXPECT_TRUE(log.has(201144));
  start();
  EXPECT_EQ(main_get_operating_state(), state);
  forget_kept_saves();
}

TEST_F(Settings, ThePendantStoreKeepsAnyTextUpToItsCapacity) {
  std::string full = "texts:\n";
  for (int i = 0; i < 255; ++i) full += "  - {key: k" + std::to_string(i) + ", value: v}\n";
  cell.write("config/tpu.yml", full);
  start();

  const std::string awkward = "{'name':\"托盘\",\n'n':[1,2]}";
  EXPECT_TRUE(main_set_tpu_text("a: b", awkward));
  EXPECT_FALSE(main_set_tpu_text("one too many", "x"));
  EXPECT_TRUE(main_set_tpu_text("k0", "replaced"));
  EXPECT_TRUE(main_set_tpu_string("k0", "a string"));
  EXPECT_FALSE(main_set_tpu_string("empty", ""));

  start();
  EXPECT_EQ(main_get_tpu_text("a: b"), awkward);
  EXPECT_EQ(main_get_tpu_text("k0"), "replaced");
  EXPECT_EQ(main_get_tpu_string("k0"), "a string");
}

TEST_F(Settings, AMemoStaysOneLineInItsOwnPlace) {
  const std::string longest(48, 'x');
  EXPECT_TRUE(Arc_MemoSet(MemoTable::Interference, 0, "door"));
  for (const std::string& refused : {std::string("door\r\nwindow"), longest + "x", std::string("do\0or", 5)}) {
    log.clear();
    EXPECT_FALSE(Arc_MemoSet(MemoTable::Interference, 1, refused));
    EXPECT_THAT(log.text_of(201'145), testing::HasSubstr("../prog/INTERFERENCE.memo is not changed: memo 2 holds"));
  }
  EXPECT_TRUE(Arc_MemoSet(MemoTable::Interference, 30, longest));
  EXPECT_FALSE(Arc_MemoSet(MemoTable::Interference, 31, "beyond"));
  EXPECT_FALSE(Arc_MemoSet(MemoTable::Interference, -1, "before"));

  start();
  const std::vector<Memo> memos = Arc_MemoGet(MemoTable::Interference);
  EXPECT_EQ(field_text(memos[0]), "door");
  EXPECT_EQ(field_text(memos[1]), "");
  EXPECT_EQ(field_text(memos[30]), longest);
}

TEST_F(Settings, AMemoTableReadsPastAByteOrderMarkAndNamesWhatCannotBeRead) {
  cell.write("prog/DI.memo",
             "\xEF\xBB\xBF"
             "door\r\nwindow\r\n");
  cell.put("prog/DO.memo", test::TempCell::Impostor::LinkToZeros);
  log.clear();
  start();
  EXPECT_EQ(field_text(Arc_MemoGet(MemoTable::DI)[0]), "door");
  EXPECT_EQ(
      log.errors(),
      "201137 File ../prog/DO.memo cannot be read (it is a link to /dev/zero, which leads out of the cell); it is "
      "not used, and it is set aside with the ending .bad\n");
  EXPECT_EQ(field_text(Arc_MemoGet(MemoTable::DO)[0]), "");
}

TEST_F(Settings, AMemoTableNotUsedWholeIsKeptBeforeTheNextSetOrNotWrittenOver) {
  std::string damaged = std::string(60, 'm') + "\r\n";
  for (int i = 1; i < 45; ++i) damaged += "zone " + std::to_string(i) + "\r\n";
  cell.write("prog/INTERFERENCE.memo", damaged);
  log.clear();
  start();
  EXPECT_EQ(field_text(Arc_MemoGet(MemoTable::Interference)[0]), std::string(48, 'm'));
  EXPECT_EQ(log.count(201132), 10) << log.errors();
  EXPECT_THAT(log.errors(), testing::HasSubstr("INTERFERENCE.memo, line 1: the memo holds 60 bytes, more than the 48"));
  EXPECT_THAT(log.errors(), testing::HasSubstr("INTERFERENCE.memo, line 32: the table holds only 31 memos"));
  EXPECT_EQ(log.count(201133), 1);
  EXPECT_EQ(cell.read("prog/INTERFERENCE.memo.bad"), damaged);
  EXPECT_TRUE(Arc_MemoSet(MemoTable::Interference, 1, "door"));
  EXPECT_EQ(cell.read("prog/INTERFERENCE.memo.bad"), damaged);

  std::filesystem::remove(cell.path("prog/INTERFERENCE.memo.bad"));
  cell.put("prog/INTERFERENCE.memo.bad", test::TempCell::Impostor::Directory);
  cell.write("prog/INTERFERENCE.memo", damaged);
  log.clear();
  start();
  EXPECT_FALSE(Arc_MemoSet(MemoTable::Interference, 1, "door"));
  EXPECT_TRUE(log.has(201135)) << log.errors();
  EXPECT_EQ(cell.read("prog/INTERFERENCE.memo"), damaged);
}

}  // namespace
}  // namespace tesmar
