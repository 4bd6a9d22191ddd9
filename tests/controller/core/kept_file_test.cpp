// What stands in a kept file's place is read only when it is a regular file of sensible size, and set aside whole.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <utility>

#include "controller/core/files.h"
#include "controller/core/yaml.h"
#include "controller/platform/kept_file.h"
#include "tests/support/log_watcher.h"
#include "tests/support/pending_term.h"
#include "tests/support/temp_cell.h"

namespace tesmar {
namespace {

using platform::KeptFile;
using testing::HasSubstr;

constexpr const char* kName = "config/a.yml";
constexpr const char* kPath = "../config/a.yml";

using Impostor = test::TempCell::Impostor;

/// What stands in the file's place, why it cannot be read, and whether it is set aside: renamed as it stands, so that
/// no save can write over it.
const struct {
  Impostor impostor;
  std::string_view reason;
  bool set_aside;
} kImpostors[] = {
    {Impostor::Fifo, "it is a FIFO", false},
    {Impostor::Directory, "it is a directory", false},
    {Impostor::LinkToZeros, "it is a link to /dev/zero, which leads out of the cell", true},
    {Impostor::LinkToRandom, "it is a link to /dev/urandom, which leads out of the cell", true},
    {Impostor::Oversized, "it holds 4194305 bytes, more than the 4194304 that a file of its kind may hold", true},
    {Impostor::LinkLoop, "it is a link to a.yml.loop, which leads round in a loop", true},
    {Impostor::LinkToNothing, "it is a link to a.yml.gone, which does not exist", true},
};

/// What stands at a name, without following a link: its kind and, for a link, where it leads.
std::string entry_at(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::file_status status = fs::symlink_status(path);
  if (status.type() == fs::file_type::symlink) return "link to " + fs::read_symlink(path).string();
  if (status.type() == fs::file_type::not_found) return "nothing";
  if (status.type() == fs::file_type::regular) return "file of " + std::to_string(fs::file_size(path));
  return "kind " + std::to_string(static_cast<int>(status.type()));
}

// A FIFO opened for reading without O_NONBLOCK would wait here for ever; ctest's time-out then ends the test.
TEST(KeptFile, OnlyARegularFileIsReadAndWhatCannotBeReadIsNamedAndSetAsideWhereItHoldsBytesOrIsALink) {
  for (const auto& [impostor, reason, set_aside] : kImpostors) {
    SCOPED_TRACE(reason);
    const test::TempCell cell;
    cell.put(kName, impostor);
    const std::string path = cell.path(kName), bad = path + ".bad";
    const std::string standing = entry_at(path), partner = entry_at(path + ".loop");

    // A reader of a file that is not the controller's own only says why.
    const KeptFile left = platform::read_kept_file(kPath, platform::kSettingsFileBound, platform::Refused::Left);
    EXPECT_EQ(left.reason, reason);
    EXPECT_FALSE(left.set_aside);
    EXPECT_EQ(entry_at(path), standing);

    const KeptFile file = platform::read_kept_file(kPath, platform::kSettingsFileBound);
    EXPECT_EQ(file.status, KeptFile::Status::Unreadable);
    EXPECT_EQ(file.reason, reason);
    EXPECT_TRUE(file.content.empty());
    EXPECT_EQ(file.set_aside, set_aside);
    EXPECT_FALSE(platform::keep_bad_copy(kPath, file));
    // The very entry moves, a link as a link; what it leads to stays as it was.
    EXPECT_EQ(entry_at(set_aside ? bad : path), standing);
    EXPECT_EQ(entry_at(set_aside ? path : bad), "nothing");
    EXPECT_EQ(entry_at(path + ".loop"), partner);

    // Through the reader of YAML, on the name anew: it is said once, and once set aside the name is free.
    if (set_aside) std::filesystem::rename(bad, path);
    test::LogWatcher log;
    const yaml::Document document = yaml::load(kPath);
    EXPECT_EQ(document.status(), yaml::Document::Status::Unreadable);
    EXPECT_EQ(document.bad_copy_kept(), set_aside);
    const std::string said = "File ../config/a.yml cannot be read (" + std::string(reason) + "); it is not used";
    EXPECT_EQ(log.errors(),
              set_aside ? "201137 " + said + ", and it is set aside with the ending .bad\n" : "201120 " + said + "\n");
    EXPECT_EQ(yaml::load(kPath).status(),
              set_aside ? yaml::Document::Status::Missing : yaml::Document::Status::Unreadable);
    EXPECT_FALSE(std::filesystem::exists(cell.path("config/a.yml.bad.tmp")));
  }
}

// A FIFO opened for writing without O_NONBLOCK would wait here for a reader for ever.
TEST(KeptFile, AnAppendingGoesIntoAPlainFileOfItsOwnNameAloneAndNeverWaits) {
  const test::TempCell cell;
  cell.write("config/other", "other");
  const auto link_to_other = [&] { cell.link(kName, "other"); };
  const auto second_name = [&] { std::filesystem::create_hard_link(cell.path("config/other"), cell.path(kName)); };
  const auto fifo = [&] { cell.put(kName, Impostor::Fifo); };
  const auto folder = [&] { cell.put(kName, Impostor::Directory); };
  const auto append = [](std::string_view content) {
    const platform::Place place = place_by_rule(kPath);
    return place && platform::append_plain(place, content) == 0;
  };
  for (const auto& [what, plant] :
       {std::pair{"a link", std::function<void()>(link_to_other)},
        std::pair{"a second name", std::function<void()>(second_name)},
        std::pair{"a FIFO", std::function<void()>(fifo)}, std::pair{"a folder", std::function<void()>(folder)}}) {
    SCOPED_TRACE(what);
    std::filesystem::remove_all(cell.path(kName));
    plant();
    EXPECT_FALSE(append("appended"));
    EXPECT_EQ(cell.read("config/other"), "other");
  }
  std::filesystem::remove_all(cell.path(kName));
  EXPECT_TRUE(append("one ") && append("two"));
  EXPECT_EQ(cell.read(kName), "one two");
}

TEST(KeptFile, ABadCopyIsTheFileAsReadWithItsOwnMode) {
  const test::TempCell cell;
  const std::string bytes =
      "\xEF\xBB\xBF"
      "count: [1\r\n";
  cell.write(kName, bytes);
  chmod(cell.path(kName).c_str(), 0640);

  test::LogWatcher log;
  const yaml::Document document = yaml::load(kPath);
  EXPECT_EQ(document.status(), yaml::Document::Status::Malformed);
  EXPECT_TRUE(document.bad_copy_kept());
  EXPECT_THAT(log.errors(), HasSubstr("201003 File ../config/a.yml is damaged (line 2: "));
  EXPECT_EQ(cell.read("config/a.yml.bad"), bytes);
  struct stat status {};
  ASSERT_EQ(stat(cell.path("config/a.yml.bad").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640U);
  EXPECT_FALSE(cell.exists("config/a.yml.bad.tmp"));

  // Where the copy cannot be written, nobody says that it was kept.
  cell.remove("config/a.yml.bad");
  std::filesystem::create_directories(cell.path("config/a.yml.bad/in"));
  log.clear();
  EXPECT_FALSE(yaml::load(kPath).bad_copy_kept());
  EXPECT_THAT(log.errors(), HasSubstr("201121 File ../config/a.yml is damaged (line 2: "));
  EXPECT_THAT(log.errors(), HasSubstr("no copy of it could be kept"));
  EXPECT_FALSE(cell.exists("config/a.yml.bad.tmp"));
}

TEST(KeptFile, AByteOrderMarkCarriageReturnsAndTabsLoadWithoutAReport) {
  const test::TempCell cell;
  cell.write(kName, "\xEF\xBB\xBF---\r\ncount:\t3\r\nname: \"x\"\r\n");
  test::LogWatcher log;
  const yaml::Document document = yaml::load(kPath);
  ASSERT_TRUE(document) << document.error();
  EXPECT_EQ(document["count"].to_int(), 3);
  EXPECT_EQ(document["name"].text(), "x");
  EXPECT_EQ(log.dump(), "");

  const KeptFile file = platform::read_kept_file(kPath, platform::kSettingsFileBound);
  EXPECT_EQ(file.text(), "---\r\ncount:\t3\r\nname: \"x\"\r\n");
  EXPECT_EQ(file.content.size(), file.text().size() + 3);
}

TEST(KeptFile, ALoadEndsWhenTheProcessIsToldToEnd) {
  const test::TempCell cell;
  std::string many;
  for (int i = 0; i < 100'000; ++i) many += "k" + std::to_string(i) + ": " + std::to_string(i) + "\n";
  cell.write(kName, many);
  EXPECT_FALSE(platform::end_requested());
  {
    const test::PendingTerm term;
    EXPECT_TRUE(platform::end_requested());
    EXPECT_EQ(platform::read_kept_file(kPath, platform::kSettingsFileBound).status, KeptFile::Status::Ended);
    EXPECT_EQ(yaml::load(kPath).status(), yaml::Document::Status::Ended);
    EXPECT_EQ(yaml::Document::parse(many).status(), yaml::Document::Status::Ended);
  }
  EXPECT_FALSE(platform::end_requested());
  EXPECT_TRUE(yaml::load(kPath));
}

// Each thread's save of one file, by whatever folder's name it is reached, waits for the other's: none fails ("File
// exists", or its unfinished file renamed by the other), each leaves the file whole, and a download under way beside
// them keeps its own unfinished file.
TEST(KeptFile, SavesOfOneFileFromTwoThreadsEachSucceedAndLeaveADownloadsUnfinishedFileAlone) {
  const test::TempCell cell;
  std::filesystem::create_directory_symlink("../config", cell.path("prog/cfglink"));
  const std::string writer = "client7";
  ASSERT_FALSE(start_in_parts(kPath, writer));
  ASSERT_FALSE(add_part(kPath, writer, "downloaded"));
  constexpr int kSaves = 400;
  const auto save_all = [](const std::string& path, char letter, int& failed) {
    for (int save = 0; save < kSaves; ++save) failed += !save_file(path, std::string(4096, letter));
  };
  int failed[2] = {};
  test::LogWatcher log;
  std::thread first(save_all, kPath, 'a', std::ref(failed[0]));
  std::thread second(save_all, "../prog/cfglink/a.yml", 'b', std::ref(failed[1]));
  first.join();
  second.join();
  EXPECT_EQ(failed[0] + failed[1], 0) << log.errors();
  const std::string saved = cell.read(kName);
  EXPECT_TRUE(saved == std::string(4096, 'a') || saved == std::string(4096, 'b')) << saved.size();
  EXPECT_FALSE(cell.exists("config/a.yml.tmp"));
  EXPECT_FALSE(finish_in_parts(kPath, writer));
  EXPECT_EQ(cell.read(kName), "downloaded");
}

}  // namespace
}  // namespace tesmar
