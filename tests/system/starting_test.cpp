// How the controller is started, under the real program, from a folder that is no cell's bin/, as from the top of a
// source tree: it takes no arguments, and refuses any before it makes a thing; without them it says which cell it runs.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <vector>

#include "tests/support/controller_process.h"
#include "tests/support/outside_folder.h"

namespace tesmar::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The controller program, copied into `tree/` of a folder `place/`, which is the cell that it would run.
class AStrayStart : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(start_folder);
    fs::copy_file(build_path("bin/tesmar"), start_folder / "tesmar");
  }

  /// Runs it with the arguments until it has said its first line on standard error and, without arguments, is ready;
  /// then ends it, unless it has ended by itself. Returns its exit status and all that it said on standard error.
  std::pair<int, std::string> start(const std::vector<std::string>& arguments) {
    int pipe_ends[2];
    EXPECT_EQ(pipe2(pipe_ends, O_CLOEXEC), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that crashes leaves no controller behind.
      dup2(pipe_ends[1], STDERR_FILENO);
      if (chdir(start_folder.c_str()) != 0) _exit(127);
      std::vector<char*> argv{const_cast<char*>("./tesmar")};
      for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(pipe_ends[1]);
    std::string said;
    const auto hear = [&] {
      pollfd waiting{.fd = pipe_ends[0], .events = POLLIN};
      std::array<char, 256> chunk{};
      const ssize_t got = poll(&waiting, 1, kPatience) == 1 ? read(pipe_ends[0], chunk.data(), chunk.size()) : 0;
      said.append(chunk.data(), std::max<ssize_t>(got, 0));
      return got > 0;
    };
    while (said.find('\n') == said.npos && hear()) {
    }
    int status = 0;
    bool reaped = false;
    const auto ended = [&] { return reaped = reaped || waitpid(pid, &status, WNOHANG) == pid; };
    const auto ready = [&] { return has_line(cell.read("place/temp/production.log"), {"201002"}); };
    // Ended once it is ready: one told to end on its way ends as well, but proves less.
    if (!eventually([&] { return ended() || (arguments.empty() && ready()); }, kPatience / 1000.0)) {
      ADD_FAILURE() << "it runs on";
    }
    if (!ended()) {
      kill(pid, SIGTERM);
      if (!eventually(ended, kPatience / 1000.0)) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
      }
    }
    while (hear()) {
    }
    close(pipe_ends[0]);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, said};
  }

  /// Only says "not hung", ms.
  static constexpr int kPatience = 30000;

  const TempCell cell;
  const fs::path place = cell.path("place");
  const fs::path start_folder = place / "tree";
};

TEST_F(AStrayStart, AnyArgumentIsRefusedWithHowToStartAndNothingIsMade) {
  // Without the program itself, whose bytes would fill the message of a failure.
  const auto picture = [&] {
    TreePicture tree = picture_of(place);
    tree.erase("place/tree/tesmar");
    return tree;
  };
  const TreePicture before = picture();
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--help"}, {"x"}, {"-h", "--version"}, {""}}) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const auto [status, said] = start(arguments);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(said, "tesmar takes no arguments: start it without any, from the bin/ folder of its cell\n");
    EXPECT_EQ(picture(), before);
  }
}

TEST_F(AStrayStart, WithoutArgumentsItSaysOnceWhichCellItRuns) {
  const auto [status, said] = start({});
  EXPECT_EQ(status, 0);
  EXPECT_EQ(said, "tesmar runs the cell " + fs::canonical(place).string() + "\n");
  EXPECT_TRUE(fs::exists(place / "config/main.yml"));
}

}  // namespace
}  // namespace tesmar::test
