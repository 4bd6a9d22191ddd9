// Everything at once, for a long time, in the real program on a machine with no core to spare.
// SOAK_SECONDS shortens the ten minutes.
#include <gmock/gmock.h>
#include <pthread.h>

#include <fstream>
#include <list>
#include <random>
#include <thread>

#include "controller/core/format.h"
#include "pendant/rpc/io.h"
#include "pendant/rpc/recplay.h"
#include "pendant/rpc/script_programs.h"
#include "pendant/rpc/script_variables.h"
#include "pendant/rpc/system.h"
#include "tests/controller/fieldbus/packets.h"
#include "tests/support/raw_rpc.h"
#include "tests/system/running_cell.h"
#include "tests/system/soak/full_cell.h"

namespace tesmar::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;
using testing::Not;

constexpr int kResidentLimitKb = 200 * 1024;
/// For the allocator, which takes and returns memory in steps.
constexpr int kGrowthLimitKb = 512;

/// Carries one request and its reply, both of a known length, whose last word is the answer.
int exchange(RawConnection& connection, const Bytes& request, std::size_t reply_size) {
  std::string reply(reply_size, '\0');
  if (!connection.send(std::string(request.begin(), request.end())) || !connection.read(reply.data(), reply_size)) {
    throw std::runtime_error("a fieldbus server has hung up");
  }
  return static_cast<std::uint8_t>(reply.end()[-2]) << 8 | static_cast<std::uint8_t>(reply.back());
}

std::string word(int value) { return std::string(format_text<8>("%04x", value)); }

std::string s7_item(int user_register) { return "120a10 04 0001 0001 84 00" + word((kUser + user_register) * 16); }

/// Repeats a round on a thread of its own, until the test ends or has failed.
class Worker {
 public:
  Worker(const char* name, std::function<void(int)> round)
      : name_(name), thread_([this, round = std::move(round)](const std::stop_token& stop) {
          pthread_setname_np(pthread_self(), name_);
          while (!stop.stop_requested() && !testing::Test::HasFailure()) EXPECT_NO_THROW(round(++rounds_)) << name_;
        }) {}

  void report() const { std::cout << name_ << ": " << rounds_ << " rounds\n"; }

 private:
  const char* name_;
  std::atomic<int> rounds_ = 0;
  std::jthread thread_;
};

class Soak : public testing::Test {
 protected:
  /// "VmHWM" is the most that was ever resident. Growth shows in "VmData", which counts the signal recorders in full
  /// from the start: their static rings take minutes to become resident.
  int memory_kb(const std::string& key) {
    std::ifstream status("/proc/" + std::to_string(cell.process().pid()) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with(key)) return std::stoi(line.substr(key.size() + 1));
    }
    throw std::runtime_error("the controller has ended");
  }

  int variable(int number) {
    rpc_se_block<std::int32_t> values{};
    EXPECT_TRUE(rpc_se_data_get_multi_gi(cell.client(), number - 1, 1, values));
    return values[0];
  }

  void poll_as_pendant() {
    EXPECT_EQ(cell.motion().error_code, 0);
    rpc_io_image image;
    EXPECT_TRUE(rpc_io_get_info(cell.client(), image));
    rpc_se_back_task_infos tasks;
    EXPECT_TRUE(rpc_se_get_back_task_info(cell.client(), tasks));
    EXPECT_THAT(tasks, testing::Each(testing::Field(&rpc_se_info::state, rpc_se_state_enum::Running)));
    for (std::optional<rpc_sys_log_info> record; rpc_sys_get_log(cell.client(), last_record, record) && record;) {
      EXPECT_NE(record->level, rpc_sys_log_level_enum::Error) << record->text.view();
    }
    std::this_thread::sleep_for(20ms);
  }

  // Each of these writes a value and waits until it has come back by another way.

  void echo_by_modbus(RawConnection& plc, int value) {
    exchange(plc, modbus("06" + word(kUser + kAsked + 1) + word(value)), 12);
    const Bytes read = modbus("03" + word(kUser + kAnswered + 1) + "0001");
    EXPECT_TRUE(eventually([&] { return exchange(plc, read, 11) == value; }));
  }

  void echo_by_s7(RawConnection& panel, int value) {
    exchange(panel, s7_job("0501" + s7_item(kAsked + 2), "00 04 0010" + word(value)), 22);
    const Bytes read = s7_job("0401" + s7_item(kAnswered + 2));
    EXPECT_TRUE(eventually([&] { return exchange(panel, read, 27) == value; }));
  }

  void echo_by_pendant(std::int16_t value) {
    EXPECT_TRUE(rpc_sys_write_user_register(cell.client(), kAsked + 3, value));
    EXPECT_TRUE(eventually([&] { return variable(kAnswered + 3) == value; }));
  }

  void echo_by_plc(bool value) {
    EXPECT_TRUE(rpc_io_write_di(cell.client(), kPlcEcho, value));
    bool output = false;
    EXPECT_TRUE(eventually([&] { return rpc_io_read_do(cell.client(), kPlcEcho, output) && output == value; }));
  }

  /// Now and then the pause is too short for the robot to have come to rest.
  void pause_and_resume() {
    std::this_thread::sleep_for(std::chrono::milliseconds(random() % 3000));
    EXPECT_GT(cell.program().state, rpc_se_state_enum::Stopped);
    EXPECT_TRUE(rpc_se_pause(cell.client()));
    std::this_thread::sleep_for(std::chrono::milliseconds(random() % 600));
    EXPECT_TRUE(eventually([&] { return static_cast<bool>(rpc_se_start(cell.client())); }));
  }

  std::list<Worker> start_workers() {
    constexpr int kValues = 0x8000;
    std::list<Worker> workers;
    for (unsigned core = 0; core < std::thread::hardware_concurrency(); ++core) {
      workers.emplace_back("load", [](int) {
        for (const auto end = Clock::now() + 1s; Clock::now() < end;) continue;
      });
    }
    const auto plc = std::make_shared<RawConnection>(1502), panel = std::make_shared<RawConnection>(102);
    exchange(*panel, s7_connect(), s7_connect().size());
    workers.emplace_back("modbus", [=, this](int round) { echo_by_modbus(*plc, round % kValues); });
    workers.emplace_back("s7", [=, this](int round) { echo_by_s7(*panel, round % kValues); });
    workers.emplace_back("registers", [this](int round) { echo_by_pendant(round % kValues); });
    workers.emplace_back("plc", [this](int round) { echo_by_plc(round % 2 == 1); });
    workers.emplace_back("pendant", [this](int) { poll_as_pendant(); });
    workers.emplace_back("pauses", [this](int) { pause_and_resume(); });
    return workers;
  }

  void wait_for(Clock::duration time) {
    for (const auto end = Clock::now() + time; Clock::now() < end && !HasFailure();) std::this_thread::sleep_for(100ms);
  }

  /// No pause has made a line run twice or not at all, and no task has overwritten another's count.
  void expect_counts_to_agree() {
    ASSERT_TRUE(rpc_se_pause(cell.client()));
    int passes = 0;
    for (int task = 1; task <= static_cast<int>(kRpcBackTasks); ++task) {
      ASSERT_TRUE(rpc_se_pause_back_task(cell.client(), task - 1));
      passes += variable(kPasses + task);
    }
    EXPECT_NEAR(variable(kPasses), passes, kRpcBackTasks);

    constexpr int kPlatesPerCycle = 3;
    const std::int64_t cycles = cell.program().cycles;
    EXPECT_GT(cycles, 0);
    EXPECT_GE(variable(1), kPlatesPerCycle * cycles);
    EXPECT_LE(variable(1), kPlatesPerCycle * (cycles + 1));
    std::cout << cycles << " cycles of the program, " << passes << " passes of the background tasks\n";
  }

  RunningCell cell{fill_cell};
  std::uint32_t last_record = 0;
  std::mt19937 random{1};
};

TEST_F(Soak, EverythingRunsAtOnce) {
  const char* seconds = std::getenv("SOAK_SECONDS");
  const Clock::duration time = seconds ? std::chrono::seconds(std::stoi(seconds)) : 10min;
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  ASSERT_TRUE(rpc_recplay_load(cell.client(), 1).exchanged);
  ASSERT_TRUE(rpc_se_set_run_mode(cell.client(), rpc_se_run_mode_enum::Cycle));
  ASSERT_TRUE(cell.start_program("DEMO")) << cell.process().log();

  const int started_resident_kb = memory_kb("VmRSS");
  std::list<Worker> workers = start_workers();
  wait_for(time / 5);
  const int settled_kb = memory_kb("VmData"), settled_resident_kb = memory_kb("VmRSS");
  wait_for(time - time / 5);
  const int final_kb = memory_kb("VmData"), final_resident_kb = memory_kb("VmRSS");
  for (const Worker& worker : workers) worker.report();
  workers.clear();
  ASSERT_FALSE(HasFailure()) << cell.process().log();

  std::cout << "resident " << started_resident_kb << " kB at the start, " << settled_resident_kb
            << " kB after settling, " << final_resident_kb << " kB at the end, " << memory_kb("VmHWM")
            << " kB at most; data grown by " << final_kb - settled_kb << " kB\n";
  EXPECT_LE(final_kb - settled_kb, kGrowthLimitKb);
  EXPECT_LE(memory_kb("VmHWM"), kResidentLimitKb);
  expect_counts_to_agree();

  const int passes = variable(kPasses);
  EXPECT_EQ(cell.process().stop(), 0);
  EXPECT_THAT(cell.files().read("prog/GI.data"),
              HasSubstr("I[" + std::to_string(kPasses) + "]=" + std::to_string(passes) + "\r\n"));
  EXPECT_THAT(cell.process().log(), testing::AllOf(Not(HasSubstr("[error]")), Not(HasSubstr("[warn ]"))));
}

TEST(Kills, NeverKeepTheControllerFromStartingWithWholeFiles) {
  RunningCell cell;
  kill_while_saving(cell, 200);
}

TEST(Kills, NeverLetACountGoBackBehindWhatWasAnswered) {
  RunningCell cell(add_counting_program);
  kill_while_counting(cell, 100);
}

TEST(Kills, NeverLoseAValueThatAClientWasAnsweredThroughClearings) {
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  kill_while_setting_through_clearings(cell, 60);
}

}  // namespace
}  // namespace tesmar::test
