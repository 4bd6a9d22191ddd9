#include "controller/fieldbus/registers/commands.h"

#include "controller/core/main_messages.h"
#include "controller/core/numbers.h"
#include "controller/devices/io/io.h"
#include "controller/fieldbus/registers/register_moves.h"
#include "controller/fieldbus/remote/remote_app.h"
#include "controller/fieldbus/robot_control.h"
#include "controller/motion/interface/mot.h"
#include "controller/script/engine/data.h"
#include "controller/script/engine/files.h"

namespace tesmar {
namespace {

enum CommonRegister : int { kOutputOn = 820, kOutputOff = 821 };

namespace standard {

enum Register : int {
  kUnlock = 800,
  kSpeed = 804,
  kProgramNumber = 805,
  kProgramCommand = 806,
  kMotionCommand = 807,
  kPayload = 808,
  kRunMode = 809,
  kControlWord = 811,
};

/// An arming pattern that keeps a stray write from moving the robot. It is no secret.
constexpr std::uint16_t kUnlockMask = 0xFF00;
constexpr std::uint16_t kUnlockPattern = 0xA500;

enum class ProgramCommand { Open = 1, Close, Start, Pause, StepForward, StepBackward, OpenAndStart, ToMain };
enum MotionCommand : int { kIdle = 0, kClear = 1, kServoOn = 2, kServoOff = 3, kStop = 100, kZero = 200, kHome1 = 201 };
enum RunMode : int { kOnce = 1, kCycle = 2 };
enum ControlBit : int { kStartBit = 1, kServoBit = 2, kPauseBit = 4, kToMainBit = 8, kClearBit = 16 };

}  // namespace standard

namespace rev_a {

enum Register : int {
  kSpeed = 810,
  kProgramNumber = 811,
  kPayload = 812,
  kRunTimes = 813,
  kApplyRunTimes = 814,
  kProgramCommand = 815,
  kServo = 816,
  kClear = 817,
  kHome = 818,
  kStop = 819,
};

enum class ProgramCommand { Stop, Start, Pause, Continue, ContinueToo };
enum RunTimes : int { kCycle = 0, kOnce = 1 };
enum ServoCommand : int { kServoOn = 1, kServoOff = 2 };

constexpr std::uint64_t kLongestSequenceMs = 2000;

}  // namespace rev_a

bool refuse_while_running(const RegisterPass& pass) {
  if (is_active(pass.script.state)) kMainMessages.warning(MainMessage::RegisterIgnored);
  return is_active(pass.script.state);
}

void start_program() { se_start(false, false); }

void close_program() {
  app_remote_reset();
  se_close_prog();
}

/// Opens the entry of the program list that a register names. One that is open already goes back to its start.
bool open_prog(const RegisterPass& pass, int number_register) {
  const int entry = pass.registers[number_register] - 1;
  if (!valid_index(entry, pass.cfg.progs.size()) || pass.cfg.progs[entry].empty()) return false;
  const std::string_view name = pass.cfg.progs[entry];
  if (is_main_program(name)) return se_pptomain();
  if (se_get_info().state != se_run_state::Closed) close_program();
  const int slot = se_file_get_index_by_name(name);
  return slot != kNoProgram && se_open_prog(slot);
}

void go_home(const RegisterPass& pass, int home) { mov_j(home_position(pass.common, home), 1); }

void switch_output(const RegisterPass& pass, int number, bool on) {
  kMainMessages.info(on ? MainMessage::RegisterOutputOn : MainMessage::RegisterOutputOff, number);
  if (!refuse_while_running(pass) && valid_index(number - 1, kIoDigitalCount)) io_write_ext_do(number - 1, on);
}

void run_program_command(const RegisterPass& pass, int command) {
  using enum standard::ProgramCommand;
  kMainMessages.info(MainMessage::RegisterProgram, command);
  switch (standard::ProgramCommand{command}) {
    case Open: open_prog(pass, standard::kProgramNumber); break;
    case Close: close_program(); break;
    case Start: start_program(); break;
    case Pause: se_pause(); break;
    case StepForward: se_step_fwd(); break;
    case StepBackward: se_step_bwd(); break;
    case OpenAndStart:
      if (open_prog(pass, standard::kProgramNumber)) start_program();
      break;
    case ToMain: se_pptomain(); break;
  }
}

void set_run_mode(int value, int once, int cycle) {
  kMainMessages.info(MainMessage::RegisterRunMode, value);
  if (value == once) se_set_run_mode(SE_RUN_ONCE);
  if (value == cycle) se_set_run_mode(SE_RUN_CYCLE);
}

/// The drives are on and nobody uses them. A finished register move leaves the robot READY.
bool is_enabled_and_idle(const RegisterPass& pass) {
  return pass.motion.state == MOT_STATE_ENABLE ||
         (pass.motion.state == MOT_STATE_READY && !pass.motion.busy && !is_active(pass.script.state));
}

}  // namespace

// Both layouts.

void RegisterCommands::serve_speed(std::uint16_t value) {
  if (!speed_.change(value) || value < 1 || value > 100) return;
  kMainMessages.info(MainMessage::RegisterSpeed, value);
  mot_set_vel_scale(value / 100.0);
}

void RegisterCommands::serve_payload(const RegisterPass& pass, std::uint16_t value) {
  if (!payload_.change(value)) return;
  kMainMessages.info(MainMessage::RegisterPayload, value);
  if (!refuse_while_running(pass)) se_data_set_active_LOAD(value - 1);
}

void RegisterCommands::serve_outputs(const RegisterPass& pass) {
  if (const auto number = output_on_.change(pass.registers[kOutputOn])) switch_output(pass, *number, true);
  if (const auto number = output_off_.change(pass.registers[kOutputOff])) switch_output(pass, *number, false);
}

/// A jog code that still stands must not set the robot going again.
void RegisterCommands::stop_motion() {
  if (!jog_.cancel()) mot_stop(mot_wait::No);
}

// The Standard layout.

void RegisterCommands::register_task_cmd(const RegisterPass& pass) {
  using namespace standard;
  const SystemRegisters& registers = pass.registers;
  if (!serve_unlock_word(pass)) return;
  serve_speed(registers[kSpeed]);
  if (const auto command = program_.change(registers[kProgramCommand])) run_program_command(pass, *command);
  if (const auto command = motion_.change(registers[kMotionCommand])) run_motion_command(pass, *command);
  serve_payload(pass, registers[kPayload]);
  if (const auto mode = run_mode_.change(registers[kRunMode])) set_run_mode(*mode, kOnce, kCycle);
  serve_control_word(pass);
  serve_outputs(pass);
  jog_.serve(pass);
}

bool RegisterCommands::serve_unlock_word(const RegisterPass& pass) {
  const std::uint16_t word = pass.registers[standard::kUnlock];
  if ((word & standard::kUnlockMask) != standard::kUnlockPattern) {
    sys_reg_write_sys(kJogEnableRegister, 0);
    if (jog_.cancel()) kMainMessages.info(MainMessage::RegisterLocked);
    return false;
  }
  if (pass.registers[kJogEnableRegister] != word) {
    kMainMessages.info(MainMessage::RegisterUnlockWord, word);
    sys_reg_write_sys(kJogEnableRegister, word);
  }
  return true;
}

void RegisterCommands::run_motion_command(const RegisterPass& pass, int command) {
  using namespace standard;
  kMainMessages.info(MainMessage::RegisterMotion, command);
  if (refuse_while_running(pass)) return;
  switch (command) {
    case kClear: clear_error(); break;
    case kServoOn: mot_auto_enable(); break;
    case kServoOff: mot_auto_disable(); break;
    case kIdle:
    case kStop: stop_motion(); break;
    case kZero: mov_j(mot_from_slots(pass.common, {}), 0); break;
    default:
      if (valid_index(command - kHome1, kHomePoints)) go_home(pass, command - kHome1);
  }
}

void RegisterCommands::serve_control_word(const RegisterPass& pass) {
  using namespace standard;
  const int word = pass.registers[kControlWord];
  const int before = std::exchange(control_word_.last, word);
  const int rising = word & ~before;
  if ((rising & kStartBit) && (pass.script.state != se_run_state::Closed || open_prog(pass, kProgramNumber))) {
    start_program();
  }
  if (rising & kServoBit) mot_auto_enable();
  if (before & ~word & kServoBit) mot_auto_disable();
  if (rising & (kPauseBit | kToMainBit)) se_pause();
  if (rising & kToMainBit) se_pptomain();
  if (rising & kClearBit) clear_error();
}

// RevA.

void RegisterCommands::register_task_cmd_x3(const RegisterPass& pass) {
  using namespace rev_a;
  const SystemRegisters& registers = pass.registers;
  advance_sequence(pass);
  serve_speed(registers[kSpeed]);
  serve_payload(pass, registers[kPayload]);
  serve_run_times(pass);
  if (const auto command = program_.change(registers[kProgramCommand])) run_sequence_command(pass, *command);
  if (const auto command = servo_.change(registers[kServo])) {
    kMainMessages.info(MainMessage::RegisterServo, *command);
    if (command == kServoOn) mot_auto_enable();
    if (command == kServoOff) mot_auto_disable();
  }
  if (clear_.change(registers[kClear]) == 1) clear_error();
  if (home_.change(registers[kHome]) == 1) {
    kMainMessages.info(MainMessage::RegisterHome);
    go_home(pass, 0);
  }
  if (stop_.change(registers[kStop]) == 1) {
    kMainMessages.info(MainMessage::RegisterStop);
    drop_pending_start();
    stop_motion();
  }
  serve_outputs(pass);
  jog_.serve(pass);
}

void RegisterCommands::advance_sequence(const RegisterPass& pass) {
  const auto finish_with = [this](void (*action)()) {
    action();
    sequence_ = Sequence::Idle;
  };
  switch (sequence_) {
    case Sequence::Idle: return;
    case Sequence::OpenWhenEnabled:
      if (!is_enabled_and_idle(pass)) break;
      sequence_ = open_prog(pass, rev_a::kProgramNumber) ? Sequence::StartWhenOpen : Sequence::Idle;
      break;
    case Sequence::StartWhenOpen:
      if (pass.script.pp_ins == 0) finish_with(start_program);
      break;
    case Sequence::ContinueWhenEnabled:
      if (is_enabled_and_idle(pass)) finish_with(start_program);
      break;
    case Sequence::DisableWhenStopped:
      if (pass.script.state == se_run_state::Stopped) finish_with(mot_auto_disable);
      break;
  }
  if (pass.now_ms - sequence_start_ms_ > rev_a::kLongestSequenceMs) sequence_ = Sequence::Idle;
}

void RegisterCommands::begin_sequence(const RegisterPass& pass, Sequence sequence) {
  sequence_ = sequence;
  sequence_start_ms_ = pass.now_ms;
}

/// A pause or a stop overtakes a start that still waits for the drives.
void RegisterCommands::drop_pending_start() {
  if (sequence_ != Sequence::DisableWhenStopped) sequence_ = Sequence::Idle;
}

void RegisterCommands::serve_run_times(const RegisterPass& pass) {
  const std::uint16_t value = pass.registers[rev_a::kRunTimes];
  if (pass.registers[rev_a::kApplyRunTimes] == 1 && std::exchange(run_times_, value) != value) {
    set_run_mode(value, rev_a::kOnce, rev_a::kCycle);
  }
}

void RegisterCommands::run_sequence_command(const RegisterPass& pass, int command) {
  using enum rev_a::ProgramCommand;
  kMainMessages.info(MainMessage::RegisterStartStop, command);
  const bool disabled = pass.motion.state == MOT_STATE_DISABLE;
  switch (rev_a::ProgramCommand{command}) {
    case Stop:
      begin_sequence(pass, Sequence::DisableWhenStopped);
      se_pause();
      break;
    case Start:
      begin_sequence(pass, !disabled || mot_auto_enable() ? Sequence::OpenWhenEnabled : Sequence::Idle);
      break;
    case Pause:
      drop_pending_start();
      se_pause();
      break;
    case Continue:
    case ContinueToo:
      begin_sequence(pass, !disabled || mot_auto_enable() ? Sequence::ContinueWhenEnabled : Sequence::Idle);
      break;
  }
}

}  // namespace tesmar
