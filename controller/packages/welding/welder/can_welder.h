/// A welder on a CAN bus, with either protocol on either link. It also mirrors its signals in the special relays.
///
/// The orders and the status are all that the welder's thread shares with the others; their mutex is held for a copy.
#pragma once

#include "controller/core/mutex.h"
#include "controller/devices/relaxed.h"
#include "controller/packages/welding/welder/aw_welder_driver.h"
#include "controller/packages/welding/welder/can_frames.h"
#include "controller/packages/welding/welder/can_link.h"

namespace tesmar {

class CanWelder final : public aw_welder_driver {
 public:
  aw_welder_state state() const override { return state_; }
  std::optional<bool> get(const Welder& welder, aw_signal signal) const override;
  bool set(const Welder& welder, aw_command command, bool on) override;
  void set_arcdata(const Welder& welder, const aw_arcdata_t& arc) override;
  bool set_directly(const Welder& welder, aw_quantity quantity, float value) override;
  void get_arcdata(const Welder& welder, aw_arcdata_t& feedback) const override;
  void loop(const Welder& welder) override;
  void close() override;

 private:
  /// What ends with a connection.
  struct Session {
    std::unique_ptr<CanLink> link;
    bool through_gateway = false;
    bool send_failed = false;
    int failures = 0;
    int handshake_step = 0;
    sys_can_frame_t control;  ///< The last one sent.
    int control_repeats = 0;  ///< How often it is still to be repeated.
  };

  void connect(const Welder& welder);

  // One exchange each. False counts as a failure.
  bool exchange(const Welder& welder);
  bool greet_megmeet(aw_work_mode mode);
  bool poll_megmeet(aw_work_mode mode);
  bool greet_aotai(aw_work_mode mode);
  bool poll_aotai(aw_work_mode mode);
  void answer_as_aotai();

  /// Sends the frame and takes the next one that comes.
  std::optional<sys_can_frame_t> ask(const sys_can_frame_t& frame);
  CanOrders orders() const;
  void publish(const CanStatus& status);

  mutable sys_mutex_t mutex_;
  CanOrders orders_;
  CanStatus status_;
  Relaxed<aw_welder_state> state_ = aw_welder_state::NotConnected;

  ConnectPacer pacer_;
  Session session_;
};

}  // namespace tesmar
