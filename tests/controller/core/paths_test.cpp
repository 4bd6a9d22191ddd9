#include "controller/platform/paths.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/temp_cell.h"

namespace tesmar {
namespace {

namespace fs = std::filesystem;

/// What an open gave: the first bytes of a file, "folder", or why it failed.
std::string outcome(const platform::Opened& opened) {
  if (opened.leads_out) return "leads out";
  if (!opened) return std::string("error ") + strerrorname_np(opened.error);
  struct stat status {};
  fstat(opened.handle.get(), &status);
  if (S_ISDIR(status.st_mode)) return "folder";
  char bytes[16] = {};
  const ssize_t count = pread(opened.handle.get(), bytes, sizeof bytes, 0);
  return count < 0 ? "opened" : std::string(bytes, count);
}

/// A cell with links of every kind, and a folder beside it for those that lead out.
class Paths : public testing::Test {
 protected:
  Paths() {
    cell_.write("prog/a/f", "f");
    cell_.write("root/etc/motd", "motd");
    fs::create_directories(outside_);
    std::ofstream(outside_ + "/x") << "outside";
    for (const auto& [name, target] : std::initializer_list<std::pair<const char*, std::string>>{
             {"prog/out", outside_},
             {"prog/up", "../../" + fs::path(outside_).filename().string()},
             {"prog/in", "a"},
             {"prog/other", "../root/etc"},
             {"prog/loop", "loop"},
             {"prog/dangling", "a/new"},
             {"root/etc/abs", "/etc/motd"},
             {"root/etc/up", "../../../x"},
             {"root/cell", "../prog/a"},
         }) {
      fs::create_symlink(target, cell_.path(name));
    }
  }
  ~Paths() override { fs::remove_all(outside_); }

  test::TempCell cell_{test::TempCell::Content::Empty};
  std::string outside_ = fs::path(cell_.path()).parent_path().string() + "-outside";
};

// The kernel's rule and the walk that stands in for it where there is none give the same for every path.
TEST_F(Paths, ALinkIsFollowedOnlyWhileItStaysBeneathAndTheWalkDoesAsTheKernel) {
  const struct {
    const char* path;
    int flags;
    std::string_view expected;
  } kCases[] = {
      {"../prog/a/f", O_RDONLY, "f"},
      {"../prog/in/f", O_RDONLY, "f"},
      {"../prog/a/../a/f", O_RDONLY, "f"},
      {"../prog/other/motd", O_RDONLY, "motd"},
      {"../prog/out/x", O_RDONLY, "leads out"},
      {"../prog/up/x", O_RDONLY, "leads out"},
      {"../prog/a/../../../x", O_RDONLY, "leads out"},
      {"../prog/out", O_PATH, "leads out"},
      {"../prog/loop", O_RDONLY, "error ELOOP"},
      {"../prog/missing", O_RDONLY, "error ENOENT"},
      {"../prog/a/f/", O_RDONLY, "error ENOTDIR"},
      {"../prog/a/", O_RDONLY, "folder"},
      {"../", O_PATH | O_DIRECTORY, "folder"},
      // The simulated root: a ".." of the path ends there, and its links are held to the cell.
      {"/etc/motd", O_RDONLY, "motd"},
      {"/../../etc/motd", O_RDONLY, "motd"},
      {"/cell/f", O_RDONLY, "f"},
      {"/etc/abs", O_RDONLY, "leads out"},
      {"/etc/up", O_RDONLY, "leads out"},
  };
  const FileDescriptor cell(open(cell_.path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  for (const auto& [path, flags, expected] : kCases) {
    SCOPED_TRACE(path);
    const std::string_view name = path;
    const std::string beneath =
        name.starts_with('/') ? "root" + fs::path(name).lexically_normal().string() : std::string(name.substr(3));
    EXPECT_EQ(outcome(platform::open_path(path, flags)), expected);
    EXPECT_EQ(outcome(platform::open_by_walking(cell.get(), beneath, flags)), expected);
  }
  EXPECT_EQ(cell_.read("../" + fs::path(outside_).filename().string() + "/x"), "outside");
}

TEST_F(Paths, AFileIsCreatedThroughALinkOnlyBeneathAndAPlaceNeverFollowsItsLastStep) {
  const FileDescriptor cell(open(cell_.path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  EXPECT_EQ(outcome(platform::open_by_walking(cell.get(), "prog/dangling", O_WRONLY | O_CREAT, 0644)), "opened");
  EXPECT_TRUE(cell_.exists("prog/a/new"));
  EXPECT_TRUE(platform::open_path("../prog/out/new", O_WRONLY | O_CREAT, 0644).leads_out);
  EXPECT_FALSE(fs::exists(outside_ + "/new"));

  const platform::Place link = platform::open_place("../prog/out/");
  ASSERT_TRUE(link);
  EXPECT_EQ(link.name, "out");
  EXPECT_TRUE(platform::open_place("../prog/out/x").folder.leads_out);
  for (const char* none : {"..", "../", "../prog/a/.."}) EXPECT_EQ(platform::open_place(none).folder.error, EINVAL);
}

// A file is known by what it is: the same path whatever name or link reached it; one that leads out keeps its spelling,
// so that the open after it refuses it.
TEST_F(Paths, AResolvedPathFollowsEveryLinkBeneathTheCellAndKeepsWhatIsNotThereYet) {
  const struct {
    const char* path;
    const char* expected;
  } kCases[] = {
      {"../prog/a/f", "../prog/a/f"},
      {"../prog/./a//f", "../prog/a/f"},
      {"../prog/in/f", "../prog/a/f"},
      {"../prog/in", "../prog/a"},
      {"../prog/in/", "../prog/a/"},
      {"../prog/in/new", "../prog/a/new"},
      {"../prog/dangling", "../prog/a/new"},
      {"../prog/other/motd", "../root/etc/motd"},
      {"/cell/f", "../prog/a/f"},
      {"../prog/nosuch/f", "../prog/nosuch/f"},
      {"../prog/out/x", "../prog/out/x"},
      {"../prog/up/x", "../prog/up/x"},
      {"../prog/loop", "../prog/loop"},
      {"/etc/abs", "/etc/abs"},
  };
  for (const auto& [path, expected] : kCases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(platform::resolved_path(path), expected);
  }
}

}  // namespace
}  // namespace tesmar
