/// The connection to one camera, and the objects that it has reported. No call waits. It has no lock of its own.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "controller/core/socket.h"
#include "controller/motion/conveyor/conveyor.h"
#include "controller/packages/vision/messages.h"
#include "controller/packages/vision/telegram.h"

namespace tesmar {

class PXVisionClient {
 public:
  /// The camera counts as off afterwards, but keeps its socket and its objects until it is next switched.
  void Init(const VisionPara& para);
  const VisionPara& para() const { return para_; }

  /// Switches off, then begins to connect.
  bool ON();
  void OFF();
  VisionState GetState() const { return state_; }

  /// A connection that is lost switches the camera off, without a message.
  void Loop();

  bool Trig();
  bool SendStr(std::string_view text);

  std::optional<VSTarget> GetTarget();
  int GetTargetBufferNumber() const { return static_cast<int>(objects_.size()); }
  int GetResult() const { return result_; }
  void ClearTargetBuffer();

 private:
  VisionState resting_state() const;
  bool is_connected() const { return state_ == VisionState::Connected; }
  /// From 0; nothing when the record names none.
  std::optional<int> conveyor() const;
  bool write_trigger_output(bool on) const;
  void end_pulse();

  /// The step that has failed, if one has.
  std::optional<VisionMessage> begin_connecting();
  void check_connection();
  void serve();
  void receive();
  void send();
  void take_in(const Telegram& telegram);
  VSTarget to_target(const SeenObject& object) const;

  VisionPara para_;
  VisionState state_ = VisionState::Undefined;
  sys_sock_t socket_;

  std::uint64_t switched_on_ms_ = 0;
  std::uint64_t triggered_ms_ = 0;
  bool pulse_on_ = false;
  cnv_reading latch_;  ///< Of the bound conveyor, at the last trigger.

  TelegramSplitter splitter_;
  std::string unsent_;
  std::deque<SeenObject> objects_;
  int result_ = 0;
};

}  // namespace tesmar
