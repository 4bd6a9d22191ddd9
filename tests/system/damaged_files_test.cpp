// The example cell's own files, damaged as a bad card, a hand edit or a cut-off upload would damage them, under the
// real program: it starts, names the file and the key, changes no other file, and keeps the drives off where the file
// describes the robot.
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <thread>

#include "controller/devices/io/io.h"
#include "pendant/rpc/files.h"
#include "pendant/rpc/io.h"
#include "pendant/rpc/motion_status.h"
#include "pendant/rpc/system.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Clock = std::chrono::steady_clock;

/// What a damage did to a file's text, and the key whose value it spoiled, if any.
struct Damaged {
  std::string text;
  std::string key;
};

/// Nothing where the file has nothing that this damage could hit.
using Damage = std::optional<Damaged> (*)(const std::string& text);

/// The first value that is a number, and its key.
const std::regex kNumber(R"(([A-Za-z_][A-Za-z0-9_]*): *(-?[0-9][0-9.eE+-]*)(?=[\s,}]))");

std::optional<Damaged> number_replaced(const std::string& text, const std::string& by) {
  std::smatch found;
  if (!std::regex_search(text, found, kNumber)) return std::nullopt;
  const auto value = found[2];
  return Damaged{std::string(text.begin(), value.first) + by + std::string(value.second, text.end()), found[1]};
}

/// Deeper than any bound for nesting: this many flow sequences, each inside the one before.
constexpr int kDeepNesting = 100'000;

std::string deeply_nested() {
  return "nest: " + std::string(kDeepNesting, '[') + std::string(kDeepNesting, ']') + "\n";
}

const std::pair<const char*, Damage> kDamages[] = {
    {"empty", [](const std::string&) -> std::optional<Damaged> { return Damaged{}; }},
    {"cut in half",
     [](const std::string& text) -> std::optional<Damaged> { return Damaged{text.substr(0, text.size() / 2)}; }},
    {"cut inside its first comment",
     [](const std::string& text) -> std::optional<Damaged> {
       const std::size_t comment = text.find('#');
       if (comment == std::string::npos) return std::nullopt;
       const std::size_t end = text.find('\n', comment);
       return Damaged{text.substr(0, comment + (end - comment) / 2)};
     }},
    // A NUL, bytes that are no UTF-8, an escape and unbalanced brackets, in the middle.
    {"garbage bytes",
     [](const std::string& text) -> std::optional<Damaged> {
       using namespace std::string_literals;
       const std::size_t middle = text.size() / 2;
       return Damaged{text.substr(0, middle) + "\x00\xff\xfe\x1b[\xc3(:{\x80\x9f\""s + text.substr(middle)};
     }},
    {"a word for a number", [](const std::string& text) { return number_replaced(text, "abc"); }},
    {".nan", [](const std::string& text) { return number_replaced(text, ".nan"); }},
    {".inf", [](const std::string& text) { return number_replaced(text, ".inf"); }},
    {"100,000 levels of nesting",
     [](const std::string& text) -> std::optional<Damaged> {
       const std::size_t start = text.starts_with("---\n") ? 4 : 0;
       return Damaged{text.substr(0, start) + deeply_nested() + text.substr(start)};
     }},
};

/// Whether the reports name the file, or give the file's own message for one that parses but lacks what it must hold.
bool names_file(const std::string& said, const std::string& file) {
  const bool own = file == "config/cnvtrack.yml" && said.find("Conveyor track load config file's") != std::string::npos;
  return own || said.find(std::filesystem::path(file).filename().string()) != std::string::npos;
}

/// The files that describe the robot: without them sound, the drives stay off.
bool describes_robot(const std::string& file) {
  return file == "config/motion.yml" || file == "config/motor_zero.conf";
}

/// Every file of the cell's own folders, by name relative to the cell. The log and the controller's copy do not count.
std::map<std::string, std::string> cell_files(const TempCell& cell) {
  std::map<std::string, std::string> files;
  for (const char* folder : {"config", "prog", "plc", "local"}) {
    if (!cell.exists(folder)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(cell.path(folder))) {
      if (!entry.is_regular_file()) continue;
      const std::string name = std::filesystem::relative(entry.path(), cell.path()).string();
      files[name] = cell.read(name);
    }
  }
  return files;
}

/// The lines of the log that an operator is warned by.
std::string reports(const std::string& log) {
  std::string lines;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    if (line.find("[error]") != std::string::npos || line.find("[warn ]") != std::string::npos) lines += line + '\n';
  }
  return lines;
}

bool drives_stay_off(RunningCell& cell) {
  Client* client = cell.client();
  const bool automatic = eventually([&] { return cell.motion().ecat_ready; }) &&
                         rpc_io_write_sys_di(client, kSysDiAutoMode, true) &&
                         eventually([&] { return cell.motion().mode == rpc_mot_mode_enum::Automatic; });
  if (!automatic) return false;
  static_cast<void>(rpc_mot_auto_enable(client));
  std::this_thread::sleep_for(500ms);
  return cell.motion().state <= rpc_mot_state_enum::Disable;
}

/// The example cell's files, as the cell names them.
std::vector<std::string> example_files() {
  std::vector<std::string> names;
  for (const char* folder : {"config", "local"}) {
    for (const auto& entry : std::filesystem::directory_iterator(source_path(std::string("examples/cell/") + folder))) {
      names.push_back(std::string(folder) + "/" + entry.path().filename().string());
    }
  }
  std::ranges::sort(names);
  return names;
}

class DamagedFile : public testing::TestWithParam<std::string> {};

TEST_P(DamagedFile, IsNamedChangesNoOtherFileAndLeavesNoRobotWhereItDescribesOne) {
  const std::string& file = GetParam();
  for (const auto& [damage_name, damage] : kDamages) {
    const std::optional<Damaged> damaged = damage(TempCell(TempCell::Content::Example).read(file));
    if (!damaged) {
      std::cout << file << ", " << damage_name << ": the file has nothing that this damage could hit\n";
      continue;
    }
    SCOPED_TRACE(file + ", " + damage_name);
    Clock::time_point start;
    std::map<std::string, std::string> before;
    RunningCell cell([&](const TempCell& files) {
      files.write(file, damaged->text);
      before = cell_files(files);
      start = Clock::now();
    });
    // It has read every file once it answers. The drives, and with them the motor zeros, take longer.
    const std::chrono::duration<double> took = Clock::now() - start;
    if (describes_robot(file)) {
      ASSERT_TRUE(drives_stay_off(cell)) << cell.process().log();
    }
    // The log reaches its file a moment later.
    const auto names_it = [&](const std::string& said) {
      return names_file(said, file) && said.find(damaged->key) != std::string::npos;
    };
    static_cast<void>(eventually([&] { return names_it(reports(cell.process().log())); }, 3));
    const std::string said = reports(cell.process().log());
    std::cout << file << ", " << damage_name << ": answers after " << took.count() << " s\n" << said;
    EXPECT_TRUE(names_file(said, file)) << said;
    if (!damaged->key.empty()) {
      EXPECT_THAT(said, HasSubstr(damaged->key));
    }
    if (describes_robot(file)) {
      EXPECT_THAT(said, HasSubstr("no robot is configured"));
    }

    EXPECT_EQ(cell.process().stop(), 0);
    std::map<std::string, std::string> after = cell_files(cell.files());
    after.erase(file);
    after.erase(file + ".bad");
    for (const auto& [other, content] : before) {
      if (other != file) {
        EXPECT_EQ(after[other], content) << other;
      }
    }
    for (const auto& [other, content] : after) EXPECT_TRUE(before.contains(other)) << other << " is new";
  }
}

INSTANTIATE_TEST_SUITE_P(ExampleCell, DamagedFile, testing::ValuesIn(example_files()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::ranges::replace_if(
                               name, [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

TEST(RemoteRoute, AnUploadedDeepMainYmlIsRefusedAtOnceAfterARemoteReboot) {
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready());
  ASSERT_TRUE(eventually([&] { return cell.motion().ecat_ready; }));
  EXPECT_EQ(reports(cell.process().log()), "") << "the example cell as it stands";
  const std::string deep = "---\n" + deeply_nested();
  ASSERT_TRUE(rpc_sys_download_file(cell.client(), rpc_sys_folder_enum::Config, "main.yml", deep));
  int status = 0;
  ASSERT_TRUE(rpc_sys_system_call(cell.client(), "reboot", status));
  const Clock::time_point asked = Clock::now();

  rpc_sys_date_time time;
  ASSERT_TRUE(eventually([&] { return !rpc_sys_get_time(cell.client(), time); })) << "the old one still answers";
  cell.reconnect();
  const std::chrono::duration<double> answered = Clock::now() - asked;
  ASSERT_TRUE(cell.process().await_ready());
  const std::chrono::duration<double> ready = Clock::now() - asked;
  std::cout << "After the reboot the controller answers in " << answered.count() << " s and is ready in "
            << ready.count() << " s\n"
            << reports(cell.process().log());
  EXPECT_THAT(reports(cell.process().log()),
              HasSubstr("File ../config/main.yml is damaged (line 2: it is nested deeper than 64 levels); it is kept "
                        "with the ending .bad"));
  EXPECT_EQ(cell.files().read("config/main.yml.bad"), deep);
}

}  // namespace
}  // namespace tesmar::test
