// The cell is the folder that the controller locked at its start, and what it makes there is its own: under the real
// program, with a folder outside the cell whose files must come out as they went in. Its later writes stay in that
// folder when its bin/ is moved away, a temp/ that leads out is named when the start fails, the folders that it makes
// are writable by nobody else whatever the umask, and the file with the passwords is its owner's alone after every
// write, restore and reset.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "pendant/rpc/files.h"
#include "pendant/rpc/system.h"
#include "tests/support/outside_folder.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

namespace fs = std::filesystem;
using enum rpc_sys_folder_enum;
using testing::HasSubstr;

constexpr unsigned kWritableByOthers = S_IWGRP | S_IWOTH;

unsigned mode_of(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

/// The umask of the test, and so of the controller that it starts, while one lives.
class Umask {
 public:
  explicit Umask(mode_t mask) : earlier_(umask(mask)) {}
  ~Umask() { umask(earlier_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t earlier_;
};

TEST(CellFolder, WritesStayInTheCellThatWasLockedWhenItsBinIsMovedAway) {
  RunningCell cell;
  const OutsideFolder outside(cell.files());
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  fs::rename(cell.files().path("bin"), outside.path("bin"));
  const TreePicture before = outside.picture();

  EXPECT_TRUE(rpc_sys_download_file(cell.client(), Prog, "MOVED.prog", "// moved\r\n"));
  EXPECT_TRUE(rpc_sys_set_int(cell.client(), rpc_param_category_enum::Settings, "pe_mask", 5));
  ASSERT_TRUE(cell.await_logged());
  EXPECT_EQ(cell.files().read("prog/MOVED.prog"), "// moved\r\n");
  EXPECT_THAT(cell.files().read("config/main.yml"), HasSubstr("pe_mask: 5"));
  EXPECT_THAT(cell.files().read("temp/production.log"), HasSubstr("logged"));
  EXPECT_EQ(outside.picture(), before);

  EXPECT_EQ(cell.process().stop(), 0);
  fs::rename(outside.path("bin"), cell.files().path("bin"));
}

TEST(CellFolder, ATempThatLeadsOutIsNamedWhenTheStartFails) {
  const TempCell cell(TempCell::Content::Example);
  const OutsideFolder outside(cell);
  fs::copy_file(build_path("bin/tesmar"), cell.path("bin/tesmar"));
  fs::remove_all(cell.path("temp"));
  fs::create_symlink(outside.path(), cell.path("temp"));
  const TreePicture before = outside.picture();

  const auto [status, said] = start_another(cell);
  EXPECT_EQ(status, EXIT_FAILURE);
  EXPECT_THAT(said, HasSubstr("201146 Path ../temp/ leads out of its folder")) << said;
  EXPECT_THAT(said, HasSubstr("201001 Controller could not start: cannot create ../temp/")) << said;
  EXPECT_EQ(outside.picture(), before);
}

/// The controller started under umask 000, with a folder outside its cell that must come out as it went in.
class UnderAnOpenUmask : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(cell.process().await_ready()) << cell.process().log(); }
  void TearDown() override {
    EXPECT_EQ(outside.picture(), before);
    EXPECT_EQ(cell.process().stop(), 0);
  }

  const Umask open_umask{0};
  RunningCell cell;
  const OutsideFolder outside{cell.files()};
  const TreePicture before = outside.picture();
};

TEST_F(UnderAnOpenUmask, NoFolderThatTheControllerMakesIsWritableByOthers) {
  ASSERT_TRUE(rpc_sys_download_file(cell.client(), Prog, "sub/deeper/new.txt", "new\n"));
  ASSERT_TRUE(rpc_sys_backup_all_files(cell.client()));
  ASSERT_TRUE(rpc_sys_set_int(cell.client(), rpc_param_category_enum::Settings, "pe_mask", 3));

  for (const char* folder : {"prog/sub", "prog/sub/deeper", "backup", "backup/config", "backup/prog", "backup/plc"}) {
    EXPECT_EQ(mode_of(cell.files().path(folder)) & kWritableByOthers, 0U) << folder;
  }
  for (const char* file : {"config/main.yml", "backup/config/main.yml"}) {
    EXPECT_EQ(mode_of(cell.files().path(file)), 0600U) << file;
  }
}

TEST_F(UnderAnOpenUmask, ThePasswordsStayTheirOwnersAfterEveryWriteRestoreAndReset) {
  const std::string main_yml = cell.files().path("config/main.yml");
  const auto owners_alone = [&](const char* after) { EXPECT_EQ(mode_of(main_yml), 0600U) << "after " << after; };
  owners_alone("the start");

  ASSERT_TRUE(rpc_sys_backup_all_files(cell.client()));
  fs::permissions(cell.files().path("backup/config/main.yml"), fs::perms(0644));
  ASSERT_TRUE(rpc_sys_restore_all_files(cell.client()));
  owners_alone("a restore from a backup that had it open to all");

  ASSERT_TRUE(rpc_sys_clear_config_folder(cell.client()));
  // What is cleared is what the next start reads: until then nothing writes the settings.
  EXPECT_FALSE(rpc_sys_set_int(cell.client(), rpc_param_category_enum::Settings, "pe_mask", 7));
  ASSERT_EQ(cell.process().stop(), 0);
  cell.process().start();
  cell.reconnect();
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  ASSERT_TRUE(rpc_sys_set_int(cell.client(), rpc_param_category_enum::Settings, "pe_mask", 7));
  owners_alone("a reset of the configuration and a setter");

  const std::string text = cell.files().read("config/main.yml");
  ASSERT_TRUE(rpc_sys_download_file(cell.client(), Config, "main.yml", text));
  owners_alone("a download");
}

TEST(CellModes, AMainYmlHardLinkedOutOfTheCellLeavesItsOtherFileAsItWas) {
  const TempCell* files = nullptr;
  std::optional<OutsideFolder> outside;
  std::optional<TreePicture> before;
  RunningCell cell([&](const TempCell& cell_files) {
    files = &cell_files;
    outside.emplace(cell_files);
    // A sound file, so that the start has no reason to write it anew.
    fs::copy_file(cell_files.path("config/main.yml"), outside->path("x"), fs::copy_options::overwrite_existing);
    fs::permissions(outside->path("x"), fs::perms(0644));
    fs::remove(cell_files.path("config/main.yml"));
    fs::create_hard_link(outside->path("x"), cell_files.path("config/main.yml"));
    before = outside->picture();
  });
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  ASSERT_TRUE(cell.await_logged());
  EXPECT_EQ(outside->picture(), *before);
  EXPECT_THAT(cell.process().log(),
              HasSubstr("201145 File ../config/main.yml is not changed: it has 2 names (hard links), and the others "
                        "may lie outside the cell"));

  // A save puts a file of its own in the name's place, its owner's alone, and the other is left as it was.
  ASSERT_TRUE(rpc_sys_set_int(cell.client(), rpc_param_category_enum::Settings, "pe_mask", 9));
  EXPECT_EQ(mode_of(files->path("config/main.yml")), 0600U);
  EXPECT_EQ(fs::hard_link_count(outside->path("x")), 1U);
  EXPECT_EQ(mode_of(outside->path("x")), 0644U);
  EXPECT_EQ(cell.process().stop(), 0);
}

}  // namespace
}  // namespace tesmar::test
