/// A welder that is wired to user inputs and outputs. It has no state of its own and nothing to do in a pass.
///
/// Its output curves give volts, while its input curves take the I/O model's 0 to 10000.
#pragma once

#include "controller/packages/welding/welder/aw_welder_driver.h"

namespace tesmar {

class IoWelder final : public aw_welder_driver {
 public:
  aw_welder_state state() const override { return aw_welder_state::Ready; }
  std::optional<bool> get(const Welder& welder, aw_signal signal) const override;
  bool set(const Welder& welder, aw_command command, bool on) override;
  void set_arcdata(const Welder& welder, const aw_arcdata_t& arc) override;
  bool set_directly(const Welder& welder, aw_quantity quantity, float volts) override;
  void get_arcdata(const Welder& welder, aw_arcdata_t& feedback) const override;
};

}  // namespace tesmar
