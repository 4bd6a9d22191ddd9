// What stands in a kept file's place is read only when it is a regular file of sensible size, and set aside whole.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "controller/core/yaml.h"
#include "controller/platform/kept_file.h"
#include "tests/support/log_watcher.h"
#include "tests/support/temp_cell.h"

namespace tesmar {
namespace {

using platform::KeptFile;
using testing::HasSubstr;

constexpr const char* kName = "config/a.yml";
constexpr const char* kPath = "../config/a.yml";

/// Puts something other than a readable file where `kName` belongs.
struct Impostor {
  const char* kind;
  std::function<void(const std::string& path)> make;
  const char* reason;
};

const Impostor kImpostors[] = {
    {"FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, "it is a FIFO"},
    {"directory", [](const std::string& path) { std::filesystem::create_directory(path); }, "it is a directory"},
    {"link to /dev/zero", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
     "it is a device"},
    {"link to /dev/urandom", [](const std::string& path) { std::filesystem::create_symlink("/dev/urandom", path); },
     "it is a device"},
    // Sparse: it costs no disk, and only its size is ever looked at.
    {"file over its bound",
     [](const std::string& path) {
       std::ofstream{path};
       std::filesystem::resize_file(path, platform::kSettingsFileBound + 1);
     },
     "it holds 4194305 bytes, more than the 4194304 that a file of its kind may hold"},
    {"link to itself", [](const std::string& path) { std::filesystem::create_symlink(path, path); },
     "Too many levels of symbolic links"},
};

// A FIFO opened for reading without O_NONBLOCK would wait here for ever; ctest's time-out then ends the test.
TEST(KeptFile, OnlyARegularFileIsReadAndAnythingElseCannotBeReadAtOnceNorIsKept) {
  for (const Impostor& impostor : kImpostors) {
    SCOPED_TRACE(impostor.kind);
    const test::TempCell cell;
    std::filesystem::create_directories(cell.path("config"));
    impostor.make(cell.path(kName));

    const KeptFile file = platform::read_kept_file(kPath, platform::kSettingsFileBound);
    EXPECT_EQ(file.status, KeptFile::Status::Unreadable);
    EXPECT_EQ(file.reason, impostor.reason);
    EXPECT_TRUE(file.content.empty());
    EXPECT_FALSE(platform::keep_bad_copy(kPath, file));

    test::LogWatcher log;
    const yaml::Document document = yaml::load(kPath);
    EXPECT_EQ(document.status(), yaml::Document::Status::Unreadable);
    EXPECT_FALSE(document.keep_bad_copy());
    EXPECT_EQ(log.errors(),
              std::string("201120 File ../config/a.yml cannot be read (") + impostor.reason + "); it is not used\n");
    EXPECT_FALSE(std::filesystem::exists(cell.path("config/a.yml.bad")));
    EXPECT_FALSE(std::filesystem::exists(cell.path("config/a.yml.bad.tmp")));
  }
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

/// SIGTERM pending in this thread, as the controller keeps it blocked; taken back when it ends.
class PendingTerm {
 public:
  PendingTerm() {
    sigemptyset(&term_);
    sigaddset(&term_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &term_, &earlier_);
    pthread_kill(pthread_self(), SIGTERM);
  }
  ~PendingTerm() {
    const timespec now{};
    sigtimedwait(&term_, nullptr, &now);
    pthread_sigmask(SIG_SETMASK, &earlier_, nullptr);
  }

 private:
  sigset_t term_;
  sigset_t earlier_;
};

TEST(KeptFile, ALoadEndsWhenTheProcessIsToldToEnd) {
  const test::TempCell cell;
  std::string many;
  for (int i = 0; i < 100'000; ++i) many += "k" + std::to_string(i) + ": " + std::to_string(i) + "\n";
  cell.write(kName, many);
  EXPECT_FALSE(platform::end_requested());
  {
    const PendingTerm term;
    EXPECT_TRUE(platform::end_requested());
    EXPECT_EQ(platform::read_kept_file(kPath, platform::kSettingsFileBound).status, KeptFile::Status::Ended);
    EXPECT_EQ(yaml::load(kPath).status(), yaml::Document::Status::Ended);
    EXPECT_EQ(yaml::Document::parse(many).status(), yaml::Document::Status::Ended);
  }
  EXPECT_FALSE(platform::end_requested());
  EXPECT_TRUE(yaml::load(kPath));
}

}  // namespace
}  // namespace tesmar
