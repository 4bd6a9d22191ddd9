#include "tests/support/controller_process.h"

#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>
#include <utility>

namespace tesmar::test {
namespace {

constexpr const char* kLogFile = "temp/production.log";
constexpr std::string_view kReadyNumber = "] 201002 ";

}  // namespace

bool eventually(const std::function<bool()>& condition, double limit_seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit_seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

bool has_line(std::string_view log, const std::vector<std::string>& parts) {
  for (std::size_t start = 0, end = 0; start < log.size(); start = end + 1) {
    end = std::min(log.find('\n', start), log.size());
    const std::string_view line = log.substr(start, end - start);
    if (std::ranges::all_of(parts, [&](const std::string& part) { return line.find(part) != line.npos; })) return true;
  }
  return false;
}

std::optional<UserIds> user_without_rights() {
  if (geteuid() != 0) return UserIds{geteuid(), getegid()};
  if (const passwd* nobody = getpwnam("nobody"); nobody && nobody->pw_uid != 0) {
    return UserIds{nobody->pw_uid, nobody->pw_gid};
  }
  return std::nullopt;
}

ControllerProcess::ControllerProcess(const TempCell& cell, const std::string& program, std::string emulator,
                                     std::optional<UserIds> user, std::optional<std::uint64_t> address_space)
    : cell_(cell),
      program_(std::filesystem::path(program).filename()),
      emulator_(std::move(emulator)),
      user_(user),
      address_space_(address_space) {
  std::filesystem::copy_file(build_path("bin/" + program), cell_.path("bin/" + program_),
                             std::filesystem::copy_options::overwrite_existing);
  if (user_ && user_->uid != geteuid()) {
    const auto own = [&](const std::filesystem::path& path) {
      if (lchown(path.c_str(), user_->uid, user_->gid) != 0)
        throw std::runtime_error("cannot hand over " + path.string());
    };
    own(cell_.path());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(cell_.path())) own(entry.path());
  }
  start();
}

ControllerProcess::~ControllerProcess() { stop(SIGKILL); }

void ControllerProcess::start() {
  log_start_ = cell_.read(kLogFile).size();
  last_ready_.clear();
  const std::string folder = cell_.path("bin");
  const std::string path = cell_.path("bin/" + program_);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot start " + path);
  if (pid_ > 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that crashes leaves no controller behind.
  close_range(STDERR_FILENO + 1, ~0U, 0);
  if (chdir(folder.c_str()) != 0) _exit(127);
  if (user_ && user_->uid != geteuid()) {
    if (setgroups(0, nullptr) != 0 || setgid(user_->gid) != 0 || setuid(user_->uid) != 0) _exit(126);
  }
  if (address_space_) {
    const rlimit limit{.rlim_cur = *address_space_, .rlim_max = *address_space_};
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(125);
  }
  if (emulator_.empty()) execl(path.c_str(), path.c_str(), nullptr);
  execlp(emulator_.c_str(), emulator_.c_str(), path.c_str(), nullptr);
  _exit(127);
}

bool ControllerProcess::reap(int options) {
  if (int status = 0; pid_ > 0 && waitpid(pid_, &status, options) == pid_) {
    pid_ = 0;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  return pid_ <= 0;
}

int ControllerProcess::stop(int signal) {
  if (pid_ > 0) kill(pid_, signal);
  return wait();
}

int ControllerProcess::wait() {
  reap(0);
  return status_;
}

bool ControllerProcess::running() { return !reap(WNOHANG); }

// The log may be removed or rotated in between, so a new start is told by the text before it, not by an offset.
bool ControllerProcess::await_ready() {
  const auto ready = [&] {
    const std::string text = log();
    const std::size_t at = text.rfind(kReadyNumber);
    return at != std::string::npos && std::exchange(last_ready_, text.substr(0, at)) != last_ready_;
  };
  return eventually([&] { return !running() || ready(); }) && running();
}

std::string ControllerProcess::log() const {
  const std::string text = cell_.read(kLogFile);
  return text.size() >= log_start_ ? text.substr(log_start_) : text;
}

}  // namespace tesmar::test
