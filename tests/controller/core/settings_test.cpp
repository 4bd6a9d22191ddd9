#include "controller/core/settings.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "controller/core/memos.h"
#include "controller/core/pendant_store.h"
#include "tests/support/log_watcher.h"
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

TEST_F(Settings, SurviveARestartButForTheOperatorLevel) {
  const InterfaceAddresses addresses{{{192, 168, 1, 7}}};
  EXPECT_TRUE(main_set_lang(5));
  EXPECT_TRUE(main_set_int("pe_mask", 96));
  EXPECT_FALSE(main_set_int("role", 7));
  EXPECT_TRUE(main_set_sys_ip(addresses));
  EXPECT_TRUE(main_set_se_back_task_file(3, {"WATCH", 1}));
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
  EXPECT_TRUE(Arc_MemoSet(MemoTable::Interference, 0, "door\r\nwindow"));
  EXPECT_TRUE(Arc_MemoSet(MemoTable::Interference, 30, longest));
  EXPECT_FALSE(Arc_MemoSet(MemoTable::Interference, 31, "beyond"));
  EXPECT_FALSE(Arc_MemoSet(MemoTable::Interference, -1, "before"));

  start();
  const std::vector<Memo> memos = Arc_MemoGet(MemoTable::Interference);
  EXPECT_EQ(field_text(memos[0]), "door");
  EXPECT_EQ(field_text(memos[1]), "");
  EXPECT_EQ(field_text(memos[30]), longest);
}

}  // namespace
}  // namespace tesmar
