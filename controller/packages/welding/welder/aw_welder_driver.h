/// What the package needs of a welder, however it is connected.
///
/// `loop` and `close` belong to the welder's thread and may block. Everything else is for any thread, the real-time one
/// above all: it only leaves a word for the next pass or reads what the last pass found.
#pragma once

#include <optional>

#include "rpc/welding.h"

namespace tesmar {

enum class aw_command { Arc, Gas, WireForward, WireBackward, TouchSensing };
enum class aw_signal { ArcOk, Ready, Touch, Stick };

/// The two quantities that a welder's output has.
enum class aw_quantity { Current, Voltage };

class aw_welder_driver {
 public:
  using Welder = rpc_aw_welderdata_t;

  virtual ~aw_welder_driver() = default;

  virtual aw_welder_state state() const = 0;
  /// Nothing for a signal that is not connected.
  virtual std::optional<bool> get(const Welder& welder, aw_signal signal) const = 0;
  /// False for a command that is not connected.
  virtual bool set(const Welder& welder, aw_command command, bool on) = 0;

  /// Sends the current and the voltage through the welder's output curves.
  virtual void set_arcdata(const Welder& welder, const aw_arcdata_t& arc) = 0;
  /// Sends an analogue value as it is, to measure those curves. False where the link has no such thing.
  virtual bool set_directly(const Welder& /*welder*/, aw_quantity /*quantity*/, float /*value*/) { return false; }
  /// Refreshes as much of `feedback` as the welder reports.
  virtual void get_arcdata(const Welder& welder, aw_arcdata_t& feedback) const = 0;

  virtual void loop(const Welder& /*welder*/) {}
  /// Drops the connection, which later passes build again.
  virtual void close() {}
};

/// Spaces a driver's attempts to connect by some two seconds of passes. It counts while connected too, so a connection
/// that has lasted is rebuilt at once.
class ConnectPacer {
 public:
  /// Once in every pass: whether to try now.
  bool attempt_is_due(bool connected) {
    if (passes_ <= kPassesBetweenAttempts) ++passes_;
    if (connected || passes_ <= kPassesBetweenAttempts) return false;
    passes_ = 0;
    return true;
  }

 private:
  static constexpr int kPassesBetweenAttempts = 200;
  int passes_ = 0;
};

}  // namespace tesmar
