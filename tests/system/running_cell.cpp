#include "tests/system/running_cell.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <limits>
#include <random>
#include <set>
#include <thread>
#include <tuple>

#include "controller/devices/io/io.h"
#include "pendant/rpc/files.h"
#include "pendant/rpc/io.h"
#include "pendant/rpc/pallet.h"
#include "pendant/rpc/script_programs.h"
#include "pendant/rpc/script_variables.h"
#include "pendant/rpc/system.h"

namespace tesmar::test {
namespace {

const TempCell& prepared(const TempCell& files, const std::function<void(const TempCell&)>& prepare) {
  if (prepare) prepare(files);
  return files;
}

constexpr auto kSettings = rpc_param_category_enum::Settings;
constexpr auto kPendantStore = rpc_param_category_enum::Pendant;

/// Changes a setting, the pendant's store, a program and a variable. False once the controller is gone.
bool save_everywhere(Client* client, int value) {
  return rpc_sys_set_int(client, kSettings, "pe_mask", value) &&
         rpc_sys_set_string(client, kPendantStore, "count", std::to_string(value)) &&
         rpc_se_file_modify_ins(client, "DEMO", 0, "// " + std::to_string(value)) && rpc_se_save_file(client, "DEMO") &&
         rpc_se_data_set_gi(client, 999, value);
}

}  // namespace

RunningCell::RunningCell(const std::function<void(const TempCell&)>& prepare, const std::string& program,
                         const std::string& emulator, std::optional<UserIds> user,
                         std::optional<std::uint64_t> address_space)
    : process_(prepared(files_, prepare), program, emulator, user, address_space) {
  reconnect();
}

std::pair<int, std::string> start_another(const TempCell& cell, const std::string& program) {
  const std::string command = "cd '" + cell.path("bin") + "' && exec ./" + program + " 2>&1";
  FILE* output = popen(command.c_str(), "r");
  if (!output) throw std::runtime_error("cannot start " + program);
  std::string text;
  for (std::array<char, 256> chunk{}; std::fgets(chunk.data(), chunk.size(), output);) text += chunk.data();
  const int status = pclose(output);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

void RunningCell::reconnect() {
  const auto connected = [&] {
    client_.reset(rpc_client_start("127.0.0.1", kRpcPort));
    return client_ != nullptr;
  };
  if (!eventually(connected)) throw std::runtime_error("the controller does not answer\n" + process_.log());
}

void RunningCell::restart() {
  ASSERT_EQ(process_.stop(), 0);
  process_.start();
  reconnect();
  ASSERT_TRUE(process_.await_ready()) << process_.log();
}

std::int64_t send_chunk(Client* client, rpc_sys_folder_enum folder, std::string_view name, bool first, bool last,
                        std::string_view data) {
  const rpc_sys_download_chunk chunk{.folder = folder,
                                     .first = first ? 1 : 0,
                                     .last = last ? 1 : 0,
                                     .length = static_cast<std::uint32_t>(data.size()),
                                     .name = name};
  rpc_result written = 0;
  return rpc_call(client, kRpcSysDownloadFile, chunk, written, {.request = data}) ? std::int64_t{written} : -1;
}

double global_real(Client* client, int number) {
  rpc_se_globals<double> values{};
  EXPECT_TRUE(rpc_se_data_get_all_gd(client, values));
  return values[number - 1];
}

std::vector<rpc_sys_log_info> log_ring(Client* client) {
  std::vector<rpc_sys_log_info> records;
  std::uint32_t number = 0;
  for (std::optional<rpc_sys_log_info> record; rpc_sys_get_log(client, number, record) && record;) {
    records.push_back(*record);
  }
  return records;
}

bool RunningCell::await_logged() {
  const std::string marker = "logged " + std::to_string(++markers_);
  rpc_sys_log_info record{.level = rpc_sys_log_level_enum::Info, .code = 0, .text = std::string_view(marker)};
  return rpc_sys_add_log(client(), record) &&
         eventually([&] { return process_.log().find(marker) != std::string::npos; }, 10);
}

bool RunningCell::switch_drives_on() {
  return eventually([&] { return motion().ecat_ready; }) && rpc_io_write_sys_di(client(), kSysDiAutoMode, true) &&
         eventually([&] { return motion().mode == rpc_mot_mode_enum::Automatic; }) && rpc_mot_auto_enable(client()) &&
         eventually([&] { return motion().state == rpc_mot_state_enum::Enable; });
}

bool RunningCell::start_program(std::string_view name) {
  return switch_drives_on() && rpc_mot_set_vel_scale(client(), 1) && rpc_se_open_prog(client(), name) &&
         rpc_se_start(client());
}

rpc_mot_motion_info RunningCell::motion() const {
  rpc_mot_motion_info info;
  EXPECT_TRUE(rpc_mot_get_info(client(), info));
  return info;
}

rpc_se_info RunningCell::program() const {
  rpc_se_info info;
  EXPECT_TRUE(rpc_se_get_info(client(), info));
  return info;
}

void add_counting_program(const TempCell& files) {
  constexpr int kLayers = 999;
  std::string layers = "[0";
  for (int layer = 1; layer < kLayers; ++layer) layers += ",0";
  std::string pallets = "---\nitems:\n";
  for (const int type : {0, 1}) {
    pallets += "- palletType: " + std::to_string(type) + "\n  layerNum: " + std::to_string(kLayers) +
               "\n  styleNum: 1\n  styles:\n  - styleType: 1\n    col: 999\n    row: 1\n  layerStyle: " + layers +
               "]\n";
  }
  files.write("config/pallet.yml", pallets + "...\n");
  files.write("config/pallet_info.yml", "---\nitems:\n- {index: 0}\n- {index: 998000}\n...\n");
  files.replace("config/reg.yml", "retain_mem: 0", "retain_mem: 1");
  files.write("prog/COUNT.prog", "WHILE 1\r\n  PLTEND ID=1\r\n  PLTEND ID=2\r\n  R[7] = R[7] + 1\r\nEND\r\n");
}

void kill_while_counting(RunningCell& cell, int kills) {
  std::mt19937 random(2);
  /// The pallets' indexes and the register.
  using Counts = std::array<std::int32_t, 3>;
  const auto read_counts = [&](Counts& counts) {
    std::array<std::int32_t, 3> info{};
    std::int16_t count = 0;
    for (int pallet = 0; pallet < 2; ++pallet) {
      if (!rpc_pallet_get_info(cell.client(), pallet, info)) return false;
      counts[static_cast<std::size_t>(pallet)] = info[0];
    }
    if (!rpc_sys_read_user_register(cell.client(), 7, count)) return false;
    counts[2] = static_cast<std::uint16_t>(count);
    return true;
  };
  Counts started{};
  ASSERT_TRUE(read_counts(started));
  int answers = 0;
  for (int round = 0; round < kills; ++round) {
    ASSERT_TRUE(cell.start_program("COUNT")) << cell.process().log();
    // What the controller answered last before it was killed. The kill follows a change that it answered, after a
    // random number of them, at once: while what was answered may still be on its way to the disk.
    auto changes = static_cast<int>(random() % 8);
    Counts answered = started;
    for (Counts counts{}; read_counts(counts);) {
      if (counts == answered) continue;
      answered = counts;
      ++answers;
      if (std::exchange(changes, changes - 1) == 0) break;
    }
    cell.process().stop(SIGKILL);
    cell.process().start();
    cell.reconnect();

    Counts restored{};
    ASSERT_TRUE(read_counts(restored));
    ASSERT_GE(restored[0], answered[0]) << "stacked, after kill " << round;
    ASSERT_LE(restored[1], answered[1]) << "taken off, after kill " << round;
    ASSERT_GE(restored[2], answered[2]) << "the register, after kill " << round;
    // They are counted one after the other: a kill may fall between them.
    const int stacked = restored[0] - started[0], taken = started[1] - restored[1], counted = restored[2] - started[2];
    ASSERT_TRUE(stacked >= taken && taken >= counted && stacked - counted <= 1)
        << stacked << " stacked, " << taken << " taken off, " << counted << " counted";
    started = restored;
    ASSERT_EQ(cell.files().read("temp/production.log").find("[error]"), std::string::npos) << cell.process().log();
  }
  std::cout << kills << " kills while counting, " << answers << " changes answered, " << started[2] << " counted\n";
}

std::vector<KillMoment> kill_moments(std::chrono::steady_clock::duration whole, int parts, const std::string& changing,
                                     std::chrono::steady_clock::duration after) {
  std::vector<KillMoment> moments;
  for (int part = 1; part < parts; ++part) {
    moments.push_back(
        {std::to_string(100 * part / parts) + " %", [=] { std::this_thread::sleep_for(whole * part / parts); }});
  }
  // For at most ten times as long as the whole call takes: a call that never gets there has hung.
  const auto changed = [=] {
    const auto look = [&] {
      struct stat status {};
      lstat(changing.c_str(), &status);
      return std::tuple{status.st_ino, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
    };
    const auto before = look();
    for (const auto end = std::chrono::steady_clock::now() + whole * 10; look() == before;) {
      if (std::chrono::steady_clock::now() > end) return;
    }
  };
  moments.push_back({"the change of " + changing, changed});
  moments.push_back({"just after the change of " + changing, [=] {
                       changed();
                       std::this_thread::sleep_for(after);
                     }});
  return moments;
}

void kill_while_saving(RunningCell& cell, int kills) {
  std::mt19937 random(1);
  int confirmed = 1;
  int program_lines = 0;
  ASSERT_TRUE(rpc_se_file_get_ins_num(cell.client(), "DEMO", program_lines));
  for (int kill = 0; kill < kills; ++kill) {
    ASSERT_TRUE(save_everywhere(cell.client(), confirmed));
    {
      const std::jthread writer([&] {
        while (save_everywhere(cell.client(), confirmed + 1)) ++confirmed;
      });
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 50'000));
      cell.process().stop(SIGKILL);
    }
    cell.process().start();
    cell.reconnect();

    int setting = 0;
    int lines = 0;
    std::string stored;
    ASSERT_TRUE(rpc_sys_get_int(cell.client(), kSettings, "pe_mask", setting));
    ASSERT_TRUE(rpc_sys_get_string(cell.client(), kPendantStore, "count", stored));
    ASSERT_TRUE(rpc_se_file_get_ins_num(cell.client(), "DEMO", lines));
    for (const int value : {setting, std::stoi(stored), std::stoi(cell.files().read("prog/DEMO.prog").substr(2))}) {
      ASSERT_TRUE(value == confirmed || value == confirmed + 1) << value << " after " << confirmed;
    }
    ASSERT_EQ(lines, program_lines);
    ASSERT_EQ(cell.files().read("temp/production.log").find("[error]"), std::string::npos) << cell.process().log();
  }
  std::cout << kills << " kills while saving, " << confirmed << " saves confirmed\n";
}

namespace {

/// A value that a client sets, and how the controller answered: every exchange is numbered by its answer, so that the
/// clearing's can be told before or after.
struct SetValue {
  const char* key;
  bool in_store;              ///< Of the pendant's store, else of the settings.
  std::string_view fallback;  ///< What a start reads without a file.

  std::optional<std::string> read(Client* client) const {
    if (in_store) {
      std::string value;
      return rpc_sys_get_string(client, kPendantStore, key, value) ? std::optional(value) : std::nullopt;
    }
    int value = 0;
    return rpc_sys_get_int(client, kSettings, key, value) ? std::optional(std::to_string(value)) : std::nullopt;
  }
  /// True answered, false refused, nothing when the controller went away meanwhile.
  std::optional<bool> write(Client* client, int value) const {
    const bool answered = in_store ? rpc_sys_set_string(client, kPendantStore, key, std::to_string(value))
                                   : rpc_sys_set_int(client, kSettings, key, value);
    if (!answered && !client->isConnected()) return std::nullopt;
    return answered;
  }
};

/// With the cell's own client, which clears, as many as the controller serves at once.
constexpr SetValue kSetValues[] = {{"step_button", false, "0"}, {"pe_mask", false, "0"}, {"count", true, ""}};

}  // namespace

void kill_while_setting_through_clearings(RunningCell& cell, int kills) {
  std::mt19937 random(3);
  std::atomic<int> exchanges = 0;
  std::vector<std::string> read;
  for (const SetValue& value : kSetValues) read.push_back(value.read(cell.client()).value_or("?"));
  int answered_in_all = 0, refused_in_all = 0, clearings = 0;
  for (int round = 0; round < kills; ++round) {
    struct Written {
      std::optional<std::pair<std::string, int>> answered;  ///< The last, and when.
      std::optional<std::string> unanswered;                ///< Cut short by the kill.
      int answers = 0, refusals = 0;
    };
    std::vector<Written> written(std::size(kSetValues));
    std::optional<int> cleared_at;  // Its answer.
    int clearing_asked_at = std::numeric_limits<int>::max();
    bool clearing_cut_short = false;
    {
      std::vector<std::jthread> clients;
      for (std::size_t each = 0; each < std::size(kSetValues); ++each) {
        clients.emplace_back([&, each, seed = random()] {
          std::mt19937 values(seed);
          const std::unique_ptr<Client> client(rpc_client_start("127.0.0.1", kRpcPort));
          for (Written& mine = written[each]; client;) {
            // Mostly the one in force, which needs no change of the file.
            const int value = static_cast<int>(values() % 3);
            // Numbered as the exchanges come, one at a time.
            const RpcLock lock;
            const std::optional<bool> answer = kSetValues[each].write(client.get(), value);
            if (!answer) {
              mine.unanswered = std::to_string(value);
              break;
            }
            const int at = ++exchanges;
            if (*answer) {
              mine.answered = {std::to_string(value), at};
              ++mine.answers;
            } else {
              ++mine.refusals;
            }
          }
        });
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50 + random() % 250));
      if (round % 2 == 1) {
        {
          const RpcLock lock;
          clearing_asked_at = exchanges + 1;
          if (rpc_sys_clear_config_folder(cell.client())) cleared_at = ++exchanges;
        }
        // One refused or cut short may have cleared some files or none.
        clearing_cut_short = !cleared_at;
        clearings += cleared_at.has_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 300));
      }
      cell.process().stop(SIGKILL);
    }
    cell.process().start();
    cell.reconnect();
    ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();

    for (std::size_t each = 0; each < std::size(kSetValues); ++each) {
      const SetValue& value = kSetValues[each];
      const Written& mine = written[each];
      answered_in_all += mine.answers;
      refused_in_all += mine.refusals;
      // What the start must read: the last value answered, or the clearing's fallback where that came after it.
      std::set<std::string> allowed;
      const std::string before = mine.answered ? mine.answered->first : read[each];
      if (!cleared_at || (mine.answered && mine.answered->second > *cleared_at)) allowed.insert(before);
      if (cleared_at && (!mine.answered || mine.answered->second < clearing_asked_at)) {
        allowed.insert(std::string(value.fallback));
      }
      if (clearing_cut_short) allowed.insert(std::string(value.fallback));
      if (cleared_at && mine.answered && mine.answered->second > clearing_asked_at &&
          mine.answered->second < *cleared_at) {
        allowed.insert({before, std::string(value.fallback)});
      }
      if (mine.unanswered) allowed.insert(*mine.unanswered);
      const std::optional<std::string> now = value.read(cell.client());
      ASSERT_TRUE(now);
      EXPECT_TRUE(allowed.contains(*now)) << value.key << " reads " << *now << " after kill " << round << ", "
                                          << (mine.answered ? "answered " + mine.answered->first : "none answered")
                                          << (cleared_at ? " after a clearing" : "") << " (" << mine.answers
                                          << " answered, " << mine.refusals << " refused)";
      read[each] = *now;
    }
    if (testing::Test::HasFailure()) return;
  }
  std::cout << kills << " kills, " << clearings << " clearings, " << answered_in_all << " values answered and "
            << refused_in_all << " refused, none lost\n";
}

}  // namespace tesmar::test
