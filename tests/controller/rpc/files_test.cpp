#include "pendant/rpc/files.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "controller/core/compression.h"
#include "controller/core/files.h"
#include "pendant/rpc/recplay.h"
#include "pendant/rpc/script_programs.h"
#include "pendant/rpc/script_run.h"
#include "tests/support/rpc_cell.h"

namespace tesmar::test {
namespace {

using enum rpc_sys_folder_enum;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

std::string pattern(std::size_t size) {
  std::string bytes(size, 0);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i % 251);
  return bytes;
}

/// What stands in a folder of the cell with a name that only an unfinished file has.
std::vector<std::string> unfinished_in(const TempCell& files, std::string_view folder) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(files.path(folder))) {
    if (entry.path().filename().string().ends_with(".tmp")) found.push_back(entry.path().filename());
  }
  return found;
}

Payload head(int folder, std::string_view name) { return Payload(88).put(0, folder).text(8, name); }

Payload chunk(int folder, std::string_view name, int first, int last, std::string_view data) {
  return Payload(96 + data.size())
      .put(0, folder)
      .put(4, first)
      .put(8, last)
      .put<int>(12, data.size())
      .text(16, name)
      .text(96, data);
}

class RpcFiles : public testing::Test {
 protected:
  RpcCell cell;
  const TempCell& files = cell.files();
  Client* client = cell.client();
};

TEST_F(RpcFiles, FilesOfEverySizeTravelBothWays) {
  const std::string name(79, 'n');
  for (const std::size_t size : {25000, 0, 1, 10240, 10241}) {
    SCOPED_TRACE(size);
    const std::string content = pattern(size);
    ASSERT_TRUE(rpc_sys_download_file(client, Config, name, content));
    EXPECT_EQ(files.read("config/" + name), content);
    EXPECT_EQ(cell.call(25, head(0, name)).i64(), size);

    std::string back;
    EXPECT_TRUE(rpc_sys_upload_file(client, Config, name, size, back) && back == content);
    EXPECT_EQ(rpc_sys_upload_file(client, Config, name, size > 0 ? size - 1 : 0, back), size == 0);
  }
  EXPECT_EQ(cell.call(14, head(0, name).put(4, 10239)),
            Payload(10).put(0, 1).put(4, 2).text(8, pattern(10241).substr(10239)));

  EXPECT_TRUE(rpc_sys_remove_file(client, Config, name));
  EXPECT_FALSE(files.exists("config/" + name));
}

// The empty chunk of a missing file is all that the answer can say; a copy made of it must not pass for the file.
TEST_F(RpcFiles, AnUploadOfWhatIsNoFileAnswersAsForAMissingOneAndNamesIt) {
  const Payload nothing = Payload(8).put(0, 1).put(4, 0);
  EXPECT_EQ(cell.call(14, head(2, "f")), nothing);
  EXPECT_FALSE(cell.log().has(201'120));
  for (const auto& [impostor, reason] : {std::pair{TempCell::Impostor::Fifo, "it is a FIFO"},
                                         std::pair{TempCell::Impostor::Directory, "it is a directory"}}) {
    SCOPED_TRACE(reason);
    files.put("temp/f", impostor);
    EXPECT_EQ(cell.call(14, head(2, "f")), nothing);
    EXPECT_EQ(cell.log().text_of(201'120),
              "File ../temp/f cannot be read (" + std::string(reason) + "); it is not used");
    std::filesystem::remove_all(files.path("temp/f"));
  }
}

TEST_F(RpcFiles, TheOldFileStandsUntilTheNewOneIsComplete) {
  files.write("temp/a", "old");
  EXPECT_EQ(cell.call(13, chunk(2, "a", 1, 0, "abandoned")).i64(), 1);
  EXPECT_EQ(cell.call(13, chunk(2, "a", 1, 0, "new ")).i64(), 1);
  EXPECT_EQ(cell.call(13, chunk(2, "a", 0, 1, "lie").put(12, 4)).i64(), 0);
  EXPECT_EQ(files.read("temp/a"), "old");
  EXPECT_EQ(cell.call(13, chunk(2, "a", 0, 1, "one")).i64(), 1);
  EXPECT_EQ(files.read("temp/a"), "new one");
}

TEST_F(RpcFiles, AFailedDownloadSaysWhyAndItsLaterChunksCannotReplaceTheFile) {
  files.write("temp/a/inside", "");
  EXPECT_EQ(cell.call(13, chunk(2, "a", 1, 0, "new ")).i64(), 0);
  EXPECT_EQ(cell.log().text_of(201'004), "File ../temp/a could not be saved: it is a directory");
  files.remove("temp/a");
  files.write("temp/a", "old");
  EXPECT_EQ(cell.call(13, chunk(2, "a", 0, 1, "one")).i64(), 0);
  EXPECT_EQ(cell.log().text_of(201'004), "File ../temp/a could not be saved: an earlier part of it was not received");
  EXPECT_EQ(files.read("temp/a"), "old");
  EXPECT_THAT(unfinished_in(files, "temp"), IsEmpty());
}

TEST_F(RpcFiles, AReplacedFileKeepsItsModeAndPasswordsStayPrivate) {
  files.write("bin/tool", "old");
  sys_file_set_mode("tool", 0755);
  EXPECT_TRUE(rpc_sys_download_file(client, Bin, "tool", "new"));
  EXPECT_EQ(sys_file_get_mode("tool"), 0755);

  files.remove("config/main.yml");
  // With its passwords: without them the next start would draw new ones, and the download is refused.
  EXPECT_TRUE(rpc_sys_download_file(
      client, Config, "main.yml",
      "---\nprogrammer_pwd: \"1111\"\nadministrator_pwd: \"2222\"\nmanufacturer_pwd: \"3333\"\n"));
  EXPECT_TRUE(rpc_sys_backup_all_files(client));
  EXPECT_EQ(sys_file_get_mode("../config/main.yml"), 0600);
  EXPECT_EQ(sys_file_get_mode("../backup/config/main.yml"), 0600);
}

TEST_F(RpcFiles, TheFoldersOfANewFileAreMade) {
  EXPECT_TRUE(rpc_sys_download_file(client, Root, "opt/drive/firmware/drive.bin", "patch"));
  EXPECT_EQ(files.read("root/opt/drive/firmware/drive.bin"), "patch");
  EXPECT_TRUE(rpc_sys_download_file(client, Prog, "sub/DEMO.prog", "sub"));
  EXPECT_EQ(files.read("prog/sub/DEMO.prog"), "sub");
  EXPECT_FALSE(rpc_sys_download_file(client, Temp, "made/../../outside/x", "x"));
  EXPECT_FALSE(files.exists("temp/made") || files.exists("outside"));
}

TEST_F(RpcFiles, RefusedNamesAndFoldersTouchNothing) {
  const std::string full(80, 'f');
  files.write("secret", "kept");
  files.write("temp/sub/x", "");
  files.write("temp/" + full, "kept");
  const std::pair<int, std::string> kRefused[] = {
      {2, "../secret"}, {2, "sub/../../secret"}, {2, ".."}, {6, "secret"}, {5, ""}, {2, full}};
  for (const auto& [folder, name] : kRefused) {
    SCOPED_TRACE(name);
    EXPECT_EQ(cell.call(13, chunk(folder, name, 1, 1, "x")), Payload(8));
    EXPECT_EQ(cell.call(14, head(folder, name)), Payload(8).put(0, 1));
    EXPECT_EQ(cell.call(25, head(folder, name)), Payload(8));
    EXPECT_EQ(cell.call(57, head(folder, name)), Payload(8));
    EXPECT_EQ(cell.ask(15, head(folder, name)), std::nullopt);
  }
  EXPECT_EQ(files.read("secret") + files.read("temp/" + full), "keptkept");
  EXPECT_THAT(unfinished_in(files, "temp"), IsEmpty());

  for (const char* path : {"..", "../", "temp/../.."}) EXPECT_EQ(cell.call(26, Payload(80).text(0, path)), Payload(8));
}

TEST_F(RpcFiles, Listings) {
  files.remove("root");
  for (const std::string& name : {std::string("a"), std::string("sub/inner"), std::string(80, 'x')})
    files.write("root/" + name, "");
  EXPECT_EQ(cell.call(16, Payload(8).put(0, 14113)), Payload(88).put(0, 1).text(8, "a"));
  std::vector<std::string> names;
  EXPECT_TRUE(rpc_sys_get_folder_list(client, "root", names));
  EXPECT_THAT(names, UnorderedElementsAre("sub"));

  for (int i = 0; i < 250; ++i) files.write("local/" + std::to_string(i), "");
  EXPECT_EQ(cell.call(16, Payload(8).put(0, 3)).size(), 8 + 200 * 80);
}

TEST_F(RpcFiles, Compresses) {
  const std::string content = pattern(5000);
  files.write("temp/log", content);
  EXPECT_FALSE(rpc_sys_compress_file(client, Temp, "missing"));
  ASSERT_TRUE(rpc_sys_compress_file(client, Temp, "log"));
  const std::string block = files.read("temp/log.lzo");
  std::string back(content.size(), 0);
  sys_decompress(std::as_bytes(std::span(block)), std::as_writable_bytes(std::span(back)));
  EXPECT_EQ(back, content);
}

TEST_F(RpcFiles, BackupClearAndRestore) {
  const std::string deep = "prog/sub/" + std::string(120, 'd');
  for (const std::string& name : {deep, std::string("plc/a"), std::string("config/MOTOR_ZERO.CONF")})
    files.write(name, "saved");
  EXPECT_FALSE(rpc_sys_restore_all_files(client)) << "there is no backup yet";
  ASSERT_EQ(files.read(deep), "saved");

  ASSERT_TRUE(rpc_sys_backup_all_files(client));
  EXPECT_TRUE(rpc_sys_clear_config_folder(client) && rpc_sys_clear_prog_folder(client) &&
              rpc_sys_clear_plc_folder(client));
  EXPECT_FALSE(files.exists("config/main.yml") || files.exists("prog/sub") || files.exists("plc/a"));
  EXPECT_TRUE(files.exists("config/MOTOR_ZERO.CONF"));

  files.write("prog/later", "");
  files.write("plc/later", "");
  files.remove("backup/plc");
  EXPECT_TRUE(rpc_sys_restore_all_files(client));
  EXPECT_EQ(files.read(deep), "saved");
  EXPECT_TRUE(files.exists("config/main.yml"));
  EXPECT_FALSE(files.exists("prog/later"));
  EXPECT_TRUE(files.exists("plc/later")) << "a folder without a backup is not emptied";
}

/// A way from a kept name of config/ to its file: links, each by its path in the folder and what it says.
struct KeptWay {
  std::string what;
  std::vector<std::pair<std::string, std::string>> links;
  std::string file;
};

TEST_F(RpcFiles, AClearingKeepsTheWholeWayFromAKeptNameToItsFileAndNothingBeside) {
  const std::vector<KeptWay> ways = {
      {"a chain in the folder", {{"motor_zero.conf", "mz_b.conf"}, {"mz_b.conf", "mz_c.conf"}}, "mz_c.conf"},
      {"through a sub-folder", {{"motor_zero.conf", "cal/mz_b.conf"}, {"cal/mz_b.conf", "../mz_c.conf"}}, "mz_c.conf"},
      {"through a link to a sub-folder",
       {{"MOTOR_ZERO.CONF", "d/mz_b.conf"}, {"d", "cal"}, {"cal/mz_b.conf", "deeper/mz_c.conf"}},
       "cal/deeper/mz_c.conf"},
  };
  for (const KeptWay& way : ways) {
    SCOPED_TRACE(way.what);
    std::filesystem::remove_all(files.path("config"));
    files.write("config/" + way.file, "zeros");
    for (const auto& [name, target] : way.links) {
      std::filesystem::create_directories(std::filesystem::path(files.path("config/" + name)).parent_path());
      std::filesystem::create_symlink(target, files.path("config/" + name));
    }
    // Beside the way: in each folder that it passes, and a link that leads to the kept file by another name.
    for (const char* other : {"config/main.yml", "config/cal/other", "config/cal/deeper/other"}) files.write(other, "");
    std::filesystem::create_symlink(way.file, files.path("config/mz_other.conf"));

    ASSERT_TRUE(rpc_sys_clear_config_folder(client));
    for (const auto& [name, target] : way.links) {
      std::error_code none;
      EXPECT_EQ(std::filesystem::read_symlink(files.path("config/" + name), none), target) << name;
    }
    EXPECT_EQ(files.read("config/" + way.links.front().first), "zeros");
    for (const char* other : {"config/main.yml", "config/cal/other", "config/cal/deeper/other", "config/mz_other.conf"})
      EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(files.path(other)))) << other;
  }
}

// The start names a kept file that it cannot use, and refuses the drives for it until it is written anew: whatever
// stood at the name, or the ".bad" that marks it as found damaged, outlives a clearing, so that the next start does
// too. What marks nothing else goes.
TEST_F(RpcFiles, AClearingKeepsWhatMarksAKeptNameAsDamaged) {
  namespace fs = std::filesystem;
  struct Standing {
    std::string what;
    std::function<void()> plant;
    std::vector<std::string> kept;
  };
  const std::vector<Standing> cases = {
      {"a link to nothing, set aside",
       [&] { files.link("config/motor_zero.conf.bad", "config/nowhere.conf"); },
       {"motor_zero.conf.bad"}},
      {"a copy kept of what could not be used",
       [&] { files.write("config/robot_calib.conf.bad", "half"); },
       {"robot_calib.conf.bad"}},
      {"a folder at the name, set aside and emptied",
       [&] { files.write("config/robot_calib.conf/inner/left", ""); },
       {"robot_calib.conf.bad"}},
      {"a folder at the name beside its mark",
       [&] {
         files.write("config/motor_zero.conf/left", "");
         files.write("config/motor_zero.conf.bad", "");
       },
       {"motor_zero.conf.bad", "motor_zero.conf"}},
      {"a damaged file and its copy",
       [&] {
         files.write("config/motor_zero.conf", "half");
         files.write("config/motor_zero.conf.bad", "half");
       },
       {"motor_zero.conf", "motor_zero.conf.bad"}},
      {"a link at the name that leads nowhere",
       [&] { files.link("config/motor_zero.conf", "config/gone.conf"); },
       {"motor_zero.conf"}},
      {"nothing", [] {}, {}},
  };
  for (const Standing& standing : cases) {
    SCOPED_TRACE(standing.what);
    fs::remove_all(files.path("config"));
    files.write("config/main.yml.bad", "");
    files.write("config/motor_zero.bad", "");
    standing.plant();
    ASSERT_TRUE(rpc_sys_clear_config_folder(client));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(files.path("config"))) left.push_back(entry.path().filename());
    EXPECT_THAT(left, UnorderedElementsAreArray(standing.kept));
    for (const std::string& name : standing.kept) {
      if (fs::is_directory(fs::symlink_status(files.path("config/" + name)))) {
        EXPECT_TRUE(fs::is_empty(files.path("config/" + name))) << name;
      }
    }
  }
}

TEST_F(RpcFiles, ARemovalFailsOnlyWhenTheFileStays) {
  files.write("prog/sub/kept", "");
  EXPECT_TRUE(rpc_sys_remove_file(client, Prog, "never_there"));
  EXPECT_FALSE(rpc_sys_remove_file(client, Prog, "sub"));
  EXPECT_TRUE(files.exists("prog/sub/kept"));
  EXPECT_FALSE(rpc_sys_remove_file(client, Prog, "../config/main.yml"));
  EXPECT_TRUE(files.exists("config/main.yml"));
}

TEST_F(RpcFiles, AFailedBackupIsReportedAndLeavesTheEarlierOne) {
  files.write("prog/a", "first");
  ASSERT_TRUE(rpc_sys_backup_all_files(client));
  files.write("prog/a", "second");
  ASSERT_EQ(symlink("nowhere", "../plc/unreadable"), 0);
  EXPECT_FALSE(rpc_sys_backup_all_files(client));
  EXPECT_EQ(files.read("backup/prog/a"), "first");
}

// A link that leads nowhere, or round in a loop, is set aside as it stands: so it is backed up and restored, for it
// marks its name as found damaged.
TEST_F(RpcFiles, ABackupAndARestoreCarryALinkThatWasSetAsideForLeadingNowhere) {
  namespace fs = std::filesystem;
  files.link("config/motor_zero.conf.bad", "config/nowhere.conf");
  files.link("config/main.yml.bad", "config/main.yml.bad");
  files.remove("config/motor_zero.conf");
  ASSERT_TRUE(rpc_sys_backup_all_files(client)) << cell.log().dump();
  ASSERT_TRUE(rpc_sys_clear_config_folder(client));
  files.remove("config/motor_zero.conf.bad");
  ASSERT_TRUE(rpc_sys_restore_all_files(client)) << cell.log().dump();
  for (const char* name : {"motor_zero.conf.bad", "main.yml.bad"}) {
    EXPECT_TRUE(fs::is_symlink(files.path("config/" + std::string(name)))) << name;
  }
  EXPECT_EQ(fs::read_symlink(files.path("config/motor_zero.conf.bad")), "nowhere.conf");
  EXPECT_FALSE(files.exists("config/motor_zero.conf"));
}

TEST_F(RpcFiles, AProgramDownloadedIntoTheProgramFolderIsKnownAtOnceOrSaysWhyNot) {
  ASSERT_TRUE(rpc_sys_download_file(client, Prog, "ERA.prog", "MOVDONE\r\n"));
  EXPECT_TRUE(rpc_se_load_file(client, "ERA"));
  ASSERT_TRUE(rpc_se_open_prog(client, "ERA"));
  rpc_se_prog_ins line;
  EXPECT_TRUE(rpc_se_file_get_ins(client, "ERA", 0, line) && line.view() == "MOVDONE");

  // While a program is open the interpreter cannot take another: the file does not go there.
  cell.log().clear();
  EXPECT_FALSE(rpc_sys_download_file(client, Prog, "ERB.prog", "MOVDONE\r\n"));
  EXPECT_EQ(cell.log().count(108'048), 1) << cell.log().dump();
  EXPECT_FALSE(cell.log().has(201'004));
  EXPECT_FALSE(files.exists("prog/ERB.prog"));
  EXPECT_THAT(unfinished_in(files, "prog"), IsEmpty());
  // What is no program of the folder is a file like any other.
  EXPECT_TRUE(rpc_sys_download_file(client, Prog, "sub/ERC.prog", "MOVDONE\r\n"));
  EXPECT_TRUE(rpc_sys_download_file(client, Prog, "ERA.txt", ""));

  // A program downloaded again replaces the one known; one of another case would be a second of the same name.
  ASSERT_TRUE(rpc_se_close_prog(client));
  EXPECT_TRUE(rpc_sys_download_file(client, Prog, "ERA.prog", "WAIT T=5\r\n"));
  EXPECT_TRUE(rpc_se_file_get_ins(client, "ERA", 0, line) && line.view() == "WAIT T=5");
  cell.log().clear();
  EXPECT_FALSE(rpc_sys_download_file(client, Prog, "era.prog", "MOVDONE\r\n"));
  EXPECT_TRUE(cell.log().has(108'103)) << cell.log().dump();
  EXPECT_FALSE(files.exists("prog/era.prog"));
  EXPECT_TRUE(rpc_se_open_prog(client, "ERA"));
}

TEST_F(RpcFiles, TheMemoOfARecordDownloadedUnderItsSlotsNameIsTheSlotsAtOnce) {
  const auto memos = [&] {
    rpc_recplay_memos read{};
    EXPECT_TRUE(rpc_recplay_get_all_memo(client, read));
    return read;
  };
  const auto record = [](std::string_view memo) { return std::string(memo).append(48 - memo.size(), '\0') + "data"; };
  ASSERT_TRUE(rpc_sys_download_file(client, Prog, "5.rec", record("Seam 3")));
  EXPECT_EQ(memos()[4].view(), "Seam 3");
  EXPECT_EQ(files.read("prog/5.rec"), record("Seam 3"));
  // Names that are no slot's own are files like any other.
  for (const char* name : {"05.rec", "33.rec", "sub/6.rec"}) {
    EXPECT_TRUE(rpc_sys_download_file(client, Prog, name, record(name)));
  }
  EXPECT_EQ(memos()[5].view(), "");
}

TEST_F(RpcFiles, ALinkOutOfTheCellIsRefusedOnceAndOneInsideWorks) {
  const std::string outside = std::filesystem::path(files.path()).parent_path().string() + "-outside";
  std::filesystem::create_directories(outside);
  const struct Remove {
    std::string path;
    ~Remove() { std::filesystem::remove_all(path); }
  } remove{outside};
  std::filesystem::create_symlink(outside, files.path("prog/out"));
  files.write("plc/shared/kept", "inside");
  std::filesystem::create_symlink("../plc/shared", files.path("prog/in"));

  EXPECT_FALSE(rpc_sys_download_file(client, Prog, "out/x", "x"));
  EXPECT_EQ(cell.log().count(201'146), 1) << cell.log().dump();
  EXPECT_EQ(cell.log().text_of(201'146),
            "Path ../prog/out/ leads out of its folder, through \"..\" or a link; it is refused");
  EXPECT_FALSE(cell.log().has(201'004));
  EXPECT_TRUE(std::filesystem::is_empty(outside));

  std::string back;
  EXPECT_TRUE(rpc_sys_download_file(client, Prog, "in/x", "x"));
  EXPECT_TRUE(rpc_sys_upload_file(client, Plc, "shared/x", 1, back) && back == "x");
  EXPECT_TRUE(rpc_sys_remove_file(client, Prog, "in/kept"));
  EXPECT_FALSE(files.exists("plc/shared/kept"));
  EXPECT_EQ(cell.log().count(201'146), 1);
}

TEST_F(RpcFiles, ARestoreFromABackupThatIsNotWholeClearsNothing) {
  files.write("backup/config/keep.yml", "kept: 1");
  files.write("backup/prog/A.prog", "");
  EXPECT_FALSE(rpc_sys_restore_all_files(client));
  EXPECT_EQ(cell.log().text_of(201'147),
            "Nothing is restored from the backup, because of ../backup/: it holds no config/motion.yml");
  EXPECT_TRUE(files.exists("config/motion.yml"));

  // Nor from one that holds what cannot be copied.
  files.write("backup/config/motion.yml", files.read("config/motion.yml"));
  ASSERT_EQ(symlink("nowhere", files.path("backup/prog/B.prog").c_str()), 0);
  EXPECT_FALSE(rpc_sys_restore_all_files(client));
  EXPECT_THAT(cell.log().text_of(201'147),
              testing::HasSubstr("../backup/prog/B.prog: it is a link to nowhere, which does not exist"));
  EXPECT_FALSE(files.exists("prog/A.prog"));
  EXPECT_TRUE(files.exists("config/motion.yml"));
}

}  // namespace
}  // namespace tesmar::test
