#include "controller/motion/cycle/zones.h"

#include <algorithm>

#include "controller/devices/io/io.h"
#include "controller/motion/mot_messages.h"

namespace tesmar {
namespace {

constexpr double kLinearTolerance = 0.0001;
constexpr double kRotaryTolerance = 0.1 * MATH_DegToRad;

bool is_between(double value, double bound, double other_bound, double tolerance) {
  return value >= std::min(bound, other_bound) - tolerance && value <= std::max(bound, other_bound) + tolerance;
}

bool is_box(int zone) { return zone >= kMaxAxes; }

const mot_zone_signals& signals_of(const mot_cfg_zones& zones, int zone) {
  if (is_box(zone)) return zones.cart[zone - kMaxAxes];
  return zones.joint[zone];
}

bool is_inside(const mot_common& common, const mot_motion_info& info, int zone) {
  if (is_box(zone)) {
    const mot_cart_zone& box = common.cfg.zones.cart[zone - kMaxAxes];
    return is_between(info.flange.x, box.min_x, box.max_x, kLinearTolerance) &&
           is_between(info.flange.y, box.min_y, box.max_y, kLinearTolerance) &&
           is_between(info.flange.z, box.min_z, box.max_z, kLinearTolerance);
  }
  const mot_joint_zone& range = common.cfg.zones.joint[zone];
  return is_between(info.axes[zone].joint_pos, range.min, range.max,
                    common.joints[zone].is_linear() ? kLinearTolerance : kRotaryTolerance);
}

bool names_a_point(int number) { return number >= 1 && number <= kIoDigitalCount; }

void log_forbidden(int zone) {
  constexpr std::array kBaseMessages{MotMsg::BaseXZoneForbidden, MotMsg::BaseYZoneForbidden,
                                     MotMsg::BaseZZoneForbidden};
  if (zone < kFirstExtSlot) {
    mot_log(MotMsg::RobotZoneForbidden, zone + 1);
  } else if (zone < kFirstBaseSlot) {
    mot_log(MotMsg::ExtZoneForbidden, zone - kFirstExtSlot + 1);
  } else if (!is_box(zone)) {
    mot_log(kBaseMessages[zone - kFirstBaseSlot]);
  } else {
    mot_log(MotMsg::CartZoneForbidden, zone - kMaxAxes + 1);
  }
}

}  // namespace

void update_zones(const mot_common& common, mot_motion_info& info) {
  const mot_cfg_zones& zones = common.cfg.zones;
  info.forbidding_zone = 0;
  for (int zone = 0; zone < kZones; ++zone) {
    const mot_zone_signals& signals = signals_of(zones, zone);
    const bool in_use = signals.enable && (is_box(zone) || mot_has_slot(common.cfg, zone));
    const bool forbade = info.in_zone[zone] && info.no_entry[zone];

    info.in_zone[zone] = in_use && is_inside(common, info, zone);
    info.no_entry[zone] =
        in_use && names_a_point(signals.forbid_di) && io_read_ext_di(signals.forbid_di - 1) != zones.signal_mode;
    if (in_use && names_a_point(signals.sync_do))
      io_write_ext_do(signals.sync_do - 1, info.in_zone[zone] != zones.signal_mode);

    if (!info.in_zone[zone] || !info.no_entry[zone]) continue;
    if (!forbade) log_forbidden(zone);
    if (info.forbidding_zone == 0) info.forbidding_zone = zone + 1;
  }
  info.move_forbidden = info.forbidding_zone != 0;
}

}  // namespace tesmar
