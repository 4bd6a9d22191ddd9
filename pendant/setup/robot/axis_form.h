// The drive and the limits of one axis, be it a robot joint, an external axis or a base axis.
#pragma once

#include <QCoreApplication>

#include "pendant/kit/forms/bound_form.h"
#include "rpc/motion_config.h"

namespace Unit {
inline constexpr double Rpm = 30 / std::numbers::pi;  ///< Radians per second as revolutions per minute.
}

/// Instantiated for rpc_mot_cfg_joint and rpc_mot_cfg_base_joint.
template <class Axis>
class AxisForm : public BoundForm<Axis> {
  Q_DECLARE_TR_FUNCTIONS(AxisForm)

 public:
  explicit AxisForm(QWidget* parent = nullptr);

 private:
  /// A switch that is on for any value but 0.
  void addFlag(const QString& label, std::int32_t Axis::*flag);
  void addLimit(const QString& rotaryLabel, const QString& linearLabel, double Axis::*limit);
  bool isLinear() const;

  UICombo* type_ = nullptr;  ///< None for a base axis, which is always linear.
};

using ExternalAxisWidget = AxisForm<rpc_mot_cfg_joint>;
using BaseWidget = AxisForm<rpc_mot_cfg_base_joint>;

/// Whether the acceleration time of an axis lies within 1 to 1000 ms.
inline constexpr auto hasSoundAccTime = [](const auto& axis) { return axis.acc_time >= 0.001 && axis.acc_time <= 1; };

/// The items "0" to `last`, for a combo that chooses a count.
QStringList countsUpTo(int last);
