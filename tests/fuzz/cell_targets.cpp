#include <algorithm>
#include <cmath>

#include "controller/app/housekeeping.h"
#include "controller/core/files.h"
#include "controller/devices/ethercat/ecat_app.h"
#include "controller/devices/io/io.h"
#include "controller/motion/interface/mot.h"
#include "controller/script/engine/files.h"
#include "tests/fuzz/fuzz_cell.h"
#include "tests/fuzz/targets.h"
#include "tests/support/motion_rig.h"
#include "tests/support/programs.h"

namespace tesmar::test {
namespace {

constexpr std::string_view kProgram = "FUZZ";
constexpr std::size_t kRequestHeadSize = 8;
/// Long enough for a move that was asked for to be planned and under way.
constexpr double kCycleMoment = 0.004;

/// P[1] is where the robot starts; P[2] to P[4] are within its reach and not on one line.
constexpr std::string_view kPoints =
    "P[1]=[[0,0,0,0,90,0],[0,0,0,0,0,0],[0,0,0],0,0,1,0]\r\n"
    "P[2]=[[790,5,1080,180,0,180],[0,0,0,0,0,0],[0,0,0],0,0,0,0]\r\n"
    "P[3]=[[795,10,1080,180,0,180],[0,0,0,0,0,0],[0,0,0],0,0,0,0]\r\n"
    "P[4]=[[800,5,1075,180,0,180],[0,0,0,0,0,0],[0,0,0],0,0,0,0]\r\n";

std::optional<RpcCell> g_cell;

std::string request(std::int32_t id, std::string_view payload) {
  return Payload(kRequestHeadSize).put(0, id).put<std::uint32_t>(4, payload.size()).bytes.append(payload);
}

/// A function that sets a record follows the one that gets it. These requests hand it that record back, which may have
/// a word before or behind it on either way.
std::vector<std::string> make_echoes() {
  constexpr std::size_t kSmallestRecord = 32, kWord = 8;
  std::vector<std::string> echoes;
  const auto& functions = any_cell().server().functions();
  for (auto getter = functions.begin(), setter = std::next(getter); setter != functions.end(); getter = setter++) {
    const std::size_t size = setter->second.request_size;
    if (size < kSmallestRecord || getter->second.reply_size + kWord < size) continue;
    const std::string record = g_cell->ask(getter->first, getter->second.request_size).value_or(Payload()).bytes;
    if (record.size() > size + kWord) continue;
    echoes.push_back(request(-setter->first, record.substr(0, size)));
    if (record.size() != size) {
      const std::string padded = std::string(size, '\0') + record;
      echoes.push_back(request(-setter->first, padded.substr(padded.size() - size)));
    }
  }
  return echoes;
}

void run_past_failures(SimCell& cell, int slot) {
  constexpr int kMostFailures = 8;
  if (se_back_task_open(0, slot)) se_back_task_run(0);
  if (!se_open_prog(slot)) return;
  for (int failures = 0; failures < kMostFailures && se_resume(); ++failures) {
    watch_motion(cell);
    const se_info info = se_get_info();
    if (is_active(info.state) || info.statistics.cycles > 0 || !se_set_pointer(info.pp_ins + 1)) break;
  }
  se_pause();
  if (se_step_bwd()) watch_motion(cell);
}

}  // namespace

void discard_fuzz_cell() { g_cell.reset(); }

RpcCell& any_cell() {
  if (!g_cell) g_cell.emplace(SimCellOptions{.prepare = [](auto& files) { files.write("prog/GP.data", kPoints); }});
  g_cell->log().clear();
  return *g_cell;
}

bool get_ready(RpcCell& cell) {
  // A sound cell has its drives on in a fifth of a second; one that an input has damaged would take all the time given.
  constexpr double kAskSeconds = 0.05, kPowerSeconds = 0.5;
  io_write_sys_di(kSysDiAutoMode, true);
  mot_set_vel_scale(1);
  return cell.run_until(mot_auto_enable, kAskSeconds) &&
         cell.run_until([] { return mot_get_motion_info().state >= MOT_STATE_ENABLE; }, kPowerSeconds) &&
         mot_get_ready(mot_wait::Yes);
}

RpcCell& ready_cell() {
  any_cell();
  mot_stop_to_ready(mot_wait::Yes);
  if (mot_get_motion_info().state == MOT_STATE_READY || get_ready(*g_cell)) return *g_cell;
  // Most often an input has stopped the robot with a fault: to let it brake and clear the fault is far quicker than a
  // new cell.
  constexpr double kBrakeSeconds = 0.5;
  static_cast<void>(g_cell->run_until([] { return mot_get_motion_info().state <= MOT_STATE_DISABLE; }, kBrakeSeconds));
  static_cast<void>(mot_servo_recover());
  static_cast<void>(mot_motion_recover());
  if (get_ready(*g_cell)) return *g_cell;
  discard_fuzz_cell();
  require(any_cell().make_ready(), "a new cell does not get ready");
  return *g_cell;
}

void watch_motion(SimCell& cell, double longest_seconds) {
  cell.run_for(kCycleMoment);
  static_cast<void>(cell.run_until([] { return !mot_get_motion_info().busy; }, longest_seconds));
  for (const mot_joint_info& axis : mot_get_motion_info().axes) {
    require(std::isfinite(axis.cmd_motor_pos) && std::isfinite(axis.cmd_motor_vel), "a set-point is not finite");
  }
}

// Below 200 inputs a second, about 75 with two other targets beside it: every request is followed by a few
// milliseconds of simulated time, to see what it set moving, and most inputs move the robot, whose stop at the next
// input brakes it to standstill. Each simulated millisecond runs every cycle of the controller (bus, motion with its
// stop look-ahead, PLC, I/O, registers), some 45 microseconds under the sanitizers and coverage.
void fuzz_rpc(std::string_view input) {
  constexpr int kMostRequests = 6;
  for (int count = 0; count < kMostRequests && input.size() >= kRequestHeadSize; ++count) {
    const Payload head = Payload(kRequestHeadSize).text(0, input.substr(0, kRequestHeadSize));
    Payload payload;
    payload.bytes = input.substr(kRequestHeadSize, std::min<std::size_t>(head.get<std::uint32_t>(4), kRpcMaxPayload));
    input.remove_prefix(kRequestHeadSize + payload.size());

    const auto id = static_cast<std::int32_t>(std::abs(std::int64_t{head.i32()}));
    const auto& functions = any_cell().server().functions();
    if (const auto found = functions.find(id); found != functions.end()) {
      payload.bytes.resize(std::max(payload.size(), found->second.min_request));
      if (head.i32() < 0) {
        mot_disable();
      } else if (count == 0) {
        ready_cell();
      }
    }
    g_cell->ask(id, payload);
    watch_motion(*g_cell);
  }
}

std::vector<std::string> make_rpc_seeds() {
  std::vector<std::string> seeds = make_echoes();
  for (const auto& [id, function] : any_cell().server().functions()) {
    seeds.push_back(request(id, std::string(function.request_size, '\0')));
  }
  return seeds;
}

// Below 200 inputs a second, about 60 with two other targets beside it: a program that moves is watched for the
// start of each move, then paused, stepped back and closed, three stops that each brake the robot to standstill.
// That is some 0.2 s of simulated time, and each millisecond of it runs every cycle of the controller, some 45
// microseconds under the sanitizers and coverage.
void fuzz_program(std::string_view input) {
  RpcCell& cell = ready_cell();
  if (se_file_get_index_by_name(kProgram) == kNoProgram) se_file_new(kProgram);
  const int slot = se_file_get_index_by_name(kProgram);
  cell.files().write("prog/" + std::string(kProgram) + ".prog", input);
  require(se_file_load(slot) && se_file_save(slot), "a program does not load and save");
  run_past_failures(cell, slot);
  se_close_prog();
  se_back_task_close(0);
}

void fuzz_expression(std::string_view input) {
  any_cell();
  global_value(input.substr(0, kMaxLineLength));
}

std::vector<std::string> make_configuration_seeds() {
  for (const std::string& echo : make_echoes()) fuzz_rpc(echo);
  se_file_save_all(true);
  std::vector<std::string> seeds;
  for (const std::string folder : {"config/", "prog/", "local/"}) {
    const std::vector<std::string> names = list_files("../" + folder).value();
    for (const std::string& name : names) seeds.push_back(folder + name + '\n' + g_cell->files().read(folder + name));
  }
  return seeds;
}

}  // namespace tesmar::test
