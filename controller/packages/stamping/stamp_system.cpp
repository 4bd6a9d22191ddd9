#include "controller/packages/stamping/stamp_system.h"

#include <utility>

#include "controller/core/clock.h"
#include "controller/core/kept_values.h"
#include "controller/core/mutex.h"
#include "controller/core/placed_files.h"
#include "controller/devices/io/io.h"
#include "controller/packages/stamping/stamp_conf.h"
#include "controller/packages/stamping/stamp_messages.h"
#include "controller/script/engine/events.h"
#include "controller/script/engine/instruction.h"

namespace tesmar {
namespace {

using enum stamp_phase;

constexpr int kWorkModeWaits = 1;
constexpr int kWorkModeAtOnce = 2, kWorkModeAtOnceToo = 3;
constexpr int kLastPin = 256;

/// What differs between the two presses.
struct Press {
  std::int32_t rpc_stamp_cfg_t::*tdc;
  std::int32_t rpc_stamp_cfg_t::*stamp;
  std::int32_t rpc_stamp_cfg_t::*resp;
  std::int32_t rpc_stamp_cfg_t::*cycle;
  std::int32_t rpc_stamp_cfg_t::*restamp;
  StampMsg not_at_top, no_stroke, no_return, second_stroke;
};

constexpr Press kPresses[] = {
    {&rpc_stamp_cfg_t::press_tdc, &rpc_stamp_cfg_t::press_stamp, &rpc_stamp_cfg_t::stamp_resp,
     &rpc_stamp_cfg_t::stamp_cycle, &rpc_stamp_cfg_t::restamp_check, StampMsg::NotAtTop, StampMsg::NoStroke,
     StampMsg::NoReturn, StampMsg::SecondStroke},
    {&rpc_stamp_cfg_t::press2_tdc, &rpc_stamp_cfg_t::press2_stamp, &rpc_stamp_cfg_t::stamp_resp2,
     &rpc_stamp_cfg_t::stamp_cycle2, &rpc_stamp_cfg_t::restamp_check2, StampMsg::Press2NotAtTop,
     StampMsg::Press2NoStroke, StampMsg::Press2NoReturn, StampMsg::Press2SecondStroke},
};

/// The inputs as the latest pass of the loop saw them.
struct Inputs {
  bool object_attached = false;
  bool prev_press_tdc = false;
  bool single_mode = false;
  std::array<bool, 2> tdc{};
};

struct Stamping {
  sys_mutex_t mutex;
  bool active = false;
  rpc_stamp_cfg_t cfg = stamp_default_config();
  stamp_phase phase = Idle;
  int press = 0;  ///< Of the present stroke, from 0.
  std::uint64_t now_ms = 0;
  std::uint64_t pick_start_ms = 0, place_start_ms = 0, request_ms = 0, left_top_ms = 0;
  Inputs inputs;
  bool pick_permitted = false, place_permitted = false;
};

Stamping g_stamp;

bool read_pin(std::int32_t pin) { return pin >= 1 && pin <= kLastPin && io_read_ext_di(pin - 1); }

/// A pin of 0 is no output.
void write_pin(std::int32_t pin, bool on) {
  if (pin >= 1) io_write_ext_do(pin - 1, on);
}

void stroke_off() {
  for (const Press& press : kPresses) write_pin(g_stamp.cfg.*press.stamp, false);
}

void enter_error() {
  g_stamp.phase = Error;
  stroke_off();
}

void alarm(StampMsg message) {
  kStampMessages.error(message);
  enter_error();
}

/// A window has run out when the clock lies before its start, or when `limit_ms` have passed since.
bool expired(std::uint64_t start_ms, std::int32_t limit_ms) {
  return g_stamp.now_ms < start_ms || g_stamp.now_ms - start_ms >= static_cast<std::uint64_t>(std::max(limit_ms, 0));
}

/// One step of the cycle. An alarm ends it.
void advance() {
  const rpc_stamp_cfg_t& cfg = g_stamp.cfg;
  const Press& press = kPresses[g_stamp.press];
  const bool at_top = g_stamp.inputs.tdc[static_cast<std::size_t>(g_stamp.press)];
  switch (g_stamp.phase) {
    case PickWindow:
      if (expired(g_stamp.pick_start_ms, cfg.pick)) return alarm(StampMsg::PickTimeout);
      if (g_stamp.pick_permitted && g_stamp.inputs.prev_press_tdc) g_stamp.phase = PickPermitted;
      return;
    case PlaceWindow:
      if (expired(g_stamp.place_start_ms, cfg.place)) return alarm(StampMsg::PlaceTimeout);
      if (g_stamp.place_permitted && g_stamp.inputs.tdc[0]) g_stamp.phase = Placed;
      return;
    case StrokeRequested:
      if (!at_top) {
        g_stamp.left_top_ms = g_stamp.now_ms;
        g_stamp.phase = Stroking;
        write_pin(cfg.*press.stamp, false);
      } else if (expired(g_stamp.request_ms, cfg.*press.resp)) {
        alarm(press.no_stroke);
      }
      return;
    case Stroking:
      if (expired(g_stamp.left_top_ms, cfg.*press.cycle)) return alarm(press.no_return);
      if (at_top) g_stamp.phase = SecondStrokeCheck;
      return;
    case SecondStrokeCheck:
      if (!at_top) return alarm(press.second_stroke);
      if (expired(g_stamp.left_top_ms, cfg.*press.restamp)) g_stamp.phase = Idle;
      return;
    default: return;
  }
}

/// Fails the line while an alarm stands.
std::unique_lock<sys_mutex_t> lock_cycle() {
  std::unique_lock lock(g_stamp.mutex);
  if (g_stamp.phase == Error) fail_line();
  return lock;
}

[[noreturn]] void refuse(StampMsg message) {
  kStampMessages.error(message);
  fail_line();
}

void require_single_mode() {
  if (!g_stamp.inputs.single_mode) refuse(StampMsg::NotSingleMode);
}

/// Opens a permission window from `from`, and is done once the loop has granted it.
InsResult window(std::initializer_list<stamp_phase> from, stamp_phase opened, stamp_phase granted,
                 std::uint64_t& start_ms) {
  if (std::ranges::find(from, g_stamp.phase) != from.end()) {
    g_stamp.phase = opened;
    start_ms = g_stamp.now_ms;
    return InsResult::Again;
  }
  return g_stamp.phase == granted ? InsResult::Done : InsResult::Again;
}

InsResult PICKSTART_Handler(InsCall& /*call*/) {
  const auto lock = lock_cycle();
  require_single_mode();
  if (g_stamp.inputs.object_attached) refuse(StampMsg::TrayNotEmpty);
  if (g_stamp.cfg.work_mode != kWorkModeWaits) return InsResult::Done;
  return window({Idle}, PickWindow, PickPermitted, g_stamp.pick_start_ms);
}

InsResult PICK_Handler(InsCall& /*call*/) {
  const auto lock = lock_cycle();
  if (g_stamp.cfg.work_mode == kWorkModeWaits && g_stamp.phase != PickPermitted) fail_line();
  write_pin(g_stamp.cfg.pick_valve, true);
  g_stamp.phase = Picked;
  return InsResult::Done;
}

InsResult PICKEND_Handler(InsCall& /*call*/) {
  const auto lock = lock_cycle();
  g_stamp.phase = PickFinished;
  return InsResult::Done;
}

InsResult PLACESTART_Handler(InsCall& /*call*/) {
  const auto lock = lock_cycle();
  require_single_mode();
  if (!g_stamp.inputs.object_attached) refuse(StampMsg::WorkpieceLost);
  const int mode = g_stamp.cfg.work_mode;
  if (mode == kWorkModeAtOnce || mode == kWorkModeAtOnceToo) return InsResult::Done;
  return window({Idle, PickFinished}, PlaceWindow, Placed, g_stamp.place_start_ms);
}

InsResult PLACE_Handler(InsCall& /*call*/) {
  const auto lock = lock_cycle();
  g_stamp.phase = Placed;
  write_pin(g_stamp.cfg.pick_valve, false);
  return InsResult::Done;
}

InsResult PLACEEND_Handler(InsCall& /*call*/) {
  const auto lock = lock_cycle();
  g_stamp.phase = PlaceFinished;
  return InsResult::Done;
}

/// ID=1 or ID=2. Done once the press has stroked once and settled at top dead centre.
InsResult STAMP_Handler(InsCall& call) {
  const auto lock = lock_cycle();
  if (!call.first_call()) return g_stamp.phase == Idle ? InsResult::Done : InsResult::Again;
  call.require_arguments(1);
  const std::int32_t number = call.arg(1).after("ID=").integer();
  if (number != 1 && number != 2) refuse(StampMsg::InvalidPress);
  const Press& press = kPresses[number - 1];
  if (g_stamp.phase != PlaceFinished) {
    enter_error();
    return InsResult::Again;
  }
  if (!g_stamp.inputs.tdc[static_cast<std::size_t>(number - 1)]) {
    alarm(press.not_at_top);
    return InsResult::Again;
  }
  g_stamp.press = number - 1;
  g_stamp.phase = StrokeRequested;
  g_stamp.request_ms = g_stamp.now_ms;
  write_pin(g_stamp.cfg.*press.stamp, true);
  return InsResult::Again;
}

/// Opening a program, or going back to its start, clears an alarm.
bool stamp_callback(se_app_event_enum event, const se_app_event_data& /*data*/) {
  if (event != SE_APP_EVENT_OPEN_PROG && event != SE_APP_EVENT_PP_TO_MAIN) return true;
  const std::lock_guard lock(g_stamp.mutex);
  if (g_stamp.phase == Error) g_stamp.phase = Idle;
  return true;
}

void se_stamp_register() {
  se_reg_ins("PICKSTART", PICKSTART_Handler);
  se_reg_ins("PICK", PICK_Handler);
  se_reg_ins("PICKEND", PICKEND_Handler);
  se_reg_ins("PLACESTART", PLACESTART_Handler);
  se_reg_ins("PLACE", PLACE_Handler);
  se_reg_ins("PLACEEND", PLACEEND_Handler);
  se_reg_ins("STAMP", STAMP_Handler);
  se_reg_app_cb(stamp_callback);
}

}  // namespace

bool stamp_init() {
  const std::lock_guard lock(g_stamp.mutex);
  g_stamp.active = false;
  g_stamp.cfg = stamp_default_config();
  g_stamp.phase = Idle;
  g_stamp.inputs = {};
  add_file_checker({.folder = kConfigFolder,
                    .name = std::string(std::string_view(kStampConfigPath).substr(kConfigFolder.view().size())),
                    .reads = [](const std::string& path) { return stamp_load_config(path).has_value(); }});
  return true;
}

bool stamp_open() {
  se_stamp_register();
  const rpc_stamp_cfg_t cfg = stamp_load_config(kStampConfigPath).value_or(stamp_default_config());
  const std::lock_guard lock(g_stamp.mutex);
  g_stamp.cfg = cfg;
  g_stamp.phase = Idle;
  g_stamp.active = true;
  return true;
}

void stamp_close() {
  const std::lock_guard lock(g_stamp.mutex);
  if (!g_stamp.active) return;
  g_stamp.active = false;
  g_stamp.phase = Idle;
  stroke_off();
}

void stamp_loop() {
  const std::lock_guard lock(g_stamp.mutex);
  if (!g_stamp.active) return;
  const rpc_stamp_cfg_t& cfg = g_stamp.cfg;
  g_stamp.now_ms = sys_get_time_msec();
  g_stamp.inputs = {.object_attached = read_pin(cfg.object_attached),
                    .prev_press_tdc = read_pin(cfg.prev_press_tdc),
                    .single_mode = read_pin(cfg.press_single_mode),
                    .tdc = {read_pin(cfg.press_tdc), read_pin(cfg.press2_tdc)}};
  advance();
}

rpc_stamp_cfg_t stamp_get_config() {
  const std::lock_guard lock(g_stamp.mutex);
  return g_stamp.cfg;
}

bool stamp_set_config(const rpc_stamp_cfg_t& cfg) {
  return set_kept(Keeping::SavedFirst, kStampConfigPath,
                  {.apply = always([&] {
                     const std::lock_guard lock(g_stamp.mutex);
                     g_stamp.cfg = cfg;
                   }),
                   .save = [&] { return stamp_save_config(kStampConfigPath, cfg); }});
}

rpc_stamp_info_t stamp_get_info() {
  const std::lock_guard lock(g_stamp.mutex);
  return {.pick_permitted = g_stamp.pick_permitted, .place_permitted = g_stamp.place_permitted};
}

stamp_phase stamp_get_phase() {
  const std::lock_guard lock(g_stamp.mutex);
  return g_stamp.phase;
}

}  // namespace tesmar
