/// The command registers of both layouts. For the register thread.
///
/// A command acts when its register changes. The new value is remembered also when the command is refused, so nothing
/// is ever tried again by itself.
#pragma once

#include <optional>
#include <utility>

#include "controller/fieldbus/registers/jog_command.h"
#include "controller/fieldbus/registers/register_pass.h"

namespace tesmar {

class RegisterCommands {
 public:
  /// The Standard layout, whose commands are served only while register 800 holds an unlock word.
  void register_task_cmd(const RegisterPass& pass);
  /// RevA.
  void register_task_cmd_x3(const RegisterPass& pass);

 private:
  /// The last value seen in a command register.
  struct Watch {
    std::optional<std::uint16_t> change(std::uint16_t now) {
      return std::exchange(last, now) != now ? std::optional(now) : std::nullopt;
    }
    std::uint16_t last = 0;
  };

  /// RevA starts and stops in steps, each of which waits for the robot or the interpreter.
  enum class Sequence { Idle, OpenWhenEnabled, StartWhenOpen, ContinueWhenEnabled, DisableWhenStopped };

  void serve_speed(std::uint16_t value);
  void serve_payload(const RegisterPass& pass, std::uint16_t value);
  void serve_outputs(const RegisterPass& pass);
  void stop_motion();

  bool serve_unlock_word(const RegisterPass& pass);
  void run_motion_command(const RegisterPass& pass, int command);
  void serve_control_word(const RegisterPass& pass);

  void advance_sequence(const RegisterPass& pass);
  void begin_sequence(const RegisterPass& pass, Sequence sequence);
  void drop_pending_start();
  void serve_run_times(const RegisterPass& pass);
  void run_sequence_command(const RegisterPass& pass, int command);

  Watch speed_, program_, payload_, output_on_, output_off_;
  Watch motion_, run_mode_, control_word_;  // Standard only.
  Watch servo_, clear_, home_, stop_;       // RevA only.
  std::optional<std::uint16_t> run_times_;
  Sequence sequence_ = Sequence::Idle;
  std::uint64_t sequence_start_ms_ = 0;
  JogCommand jog_;
};

}  // namespace tesmar
