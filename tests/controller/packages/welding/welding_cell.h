/// A robot with a welder of any kind at the far end of its real link, and a record of the bead that the two lay.
/// Places are in millimetres from where the tool starts.
#pragma once

#include <memory>
#include <ostream>

#include "controller/packages/welding/aw_shared_data.h"
#include "controller/packages/welding/aw_system.h"
#include "tests/support/can_welder_peer.h"
#include "tests/support/modbus_peer.h"
#include "tests/support/motion_rig.h"
#include "tests/support/programs.h"

namespace tesmar::test {

// The pins of the example cell's welder, from 0, and the input that this cell adds.
inline constexpr int kArcOutput = 100, kRetractOutput = 102, kGasOutput = 103, kArcOkInput = 100;

struct WelderKind {
  const char* name = "Io";
  aw_comm_type link = aw_comm_type::Io;
  aw_protocol protocol{};
};

inline void PrintTo(const WelderKind& kind, std::ostream* out) { *out << kind.name; }

class WeldingCell : public MotionRig {
 public:
  struct Sample {
    double x, y;
    bool burning;
    int current;
    aw_arc_state state;
  };
  /// From where to where along x the arc burnt without a break.
  using Stretch = std::pair<double, double>;

  /// Welding is enabled and the welder is connected. Its curves pass amperes as they are, or as hundredths of a volt.
  explicit WeldingCell(WelderKind kind = {}, const MotionRigOptions& options = {});

  void change_welder(const std::function<void(rpc_aw_welderdata_t&)>& change);
  void change_options(const std::function<void(rpc_aw_system_config_t&)>& change);

  /// The line that defines LP[number].
  std::string point(int number, double x, double y = 0, double first_ext_axis = 0) const;
  Sample now() const;
  void start(const Lines& lines);
  /// These fail the test when it does not happen.
  void run_to_x(double x);
  void run_to(aw_arc_state state);
  /// Until the controller has noticed; the next ignition works again.
  void lose_arc();

  // At the welder.
  bool arc() const;
  bool gas() const;
  bool all_off();

  std::vector<Stretch> stretches() const;
  /// The current that last flowed near that place.
  int current_at(double x) const;

  std::vector<Sample> bead;
  bool arc_fails = false;     ///< Of an I/O welder, as are the next two.
  bool arc_sticks = false;    ///< It reports an arc whatever is ordered.
  double ignition_delay = 0;  ///< s from the order to the arc.
  std::unique_ptr<CanWelderPeer> can;
  PseudoTerminal line{files(), "ttySTM1"};
  std::unique_ptr<ModbusPeer> modbus;

 private:
  MATH64_Frame3 origin_;
};

}  // namespace tesmar::test
