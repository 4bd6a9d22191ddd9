/// A laser welder that is driven through holding registers, over TCP or a serial line.
///
/// Any thread leaves values for the welder's thread to write. That thread also reads the parameters back, which makes
/// the welder their authority; the switches above them cannot be read and hold what was last written. The registers'
/// mutex is never held during a transfer.
#pragma once

#include <string>

#include "controller/core/mutex.h"
#include "controller/devices/modbus_master.h"
#include "controller/devices/relaxed.h"
#include "controller/packages/welding/welder/aw_welder_driver.h"

namespace tesmar {

class ModbusWelder final : public aw_welder_driver {
 public:
  aw_welder_state state() const override { return state_; }
  /// The welder does not report its arc: it counts as burning once it has taken the command.
  std::optional<bool> get(const Welder& welder, aw_signal signal) const override;
  bool set(const Welder& welder, aw_command command, bool on) override;
  void set_arcdata(const Welder& welder, const aw_arcdata_t& arc) override;
  void get_arcdata(const Welder& welder, aw_arcdata_t& feedback) const override;
  void loop(const Welder& welder) override;
  void close() override;

  /// The low 16 bits count. An address that the welder does not have is ignored.
  void set_param(int address, int value);
  std::string get_params() const;

 private:
  static constexpr int kLastParameter = 26;
  static constexpr int kLastRegister = 35;

  struct Register {
    std::uint16_t value = 0;
    bool in_doubt = false;  ///< The link failed during a write, which may have arrived or not.
    std::optional<std::uint16_t> wanted;
  };

  void connect(const Welder& welder);
  void start_afresh();
  // These are false when the link has failed.
  bool write_if_wanted(int address);
  bool read_parameters();

  Register copy_of(int address) const;

  mutable sys_mutex_t mutex_;
  std::array<Register, kLastRegister + 1> registers_;  ///< By address, from 1.
  Relaxed<aw_welder_state> state_ = aw_welder_state::NotConnected;

  ConnectPacer pacer_;
  std::optional<ModbusMaster> master_;
  std::uint64_t last_read_ms_ = 0;
};

}  // namespace tesmar
