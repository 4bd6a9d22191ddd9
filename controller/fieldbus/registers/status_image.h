/// The state of the robot, its program and its I/O, in fixed system registers. For the register thread.
#pragma once

#include "controller/fieldbus/registers/register_pass.h"

namespace tesmar {

class StatusImage {
 public:
  /// Writes the status registers of the pass's layout, and no others, in one step: a client sees one consistent
  /// picture, and none of its commands is lost. Returns the system registers as they were just before.
  SystemRegisters publish(const RegisterPass& pass);

 private:
  enum class ServoState : std::uint16_t { NeverEnabled = 0, Healthy = 1, Faulty = 2 };

  void beat(std::uint64_t now_ms);
  void follow_servo(const mot_motion_info& motion);

  bool heartbeat_ = false;
  std::uint64_t heartbeat_ms_ = 0;
  ServoState servo_state_ = ServoState::NeverEnabled;  ///< RevA only.
};

}  // namespace tesmar
