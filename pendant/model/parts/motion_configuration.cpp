#include "pendant/model/parts/motion_configuration.h"

#include <QMap>
#include <algorithm>

#include "pendant/model/vsystem.h"
#include "pendant/rpc/motion_config.h"

bool MotionConfiguration::loadMotionConfig() { return rpc_mot_get_cfg(system_.rpc, motionCfg); }

bool MotionConfiguration::changeMotionConfig(const std::function<void(rpc_mot_cfg&)>& change, const SaveTexts& texts) {
  rpc_mot_cfg config;
  if (!rpc_mot_get_cfg(system_.rpc, config))
    return system_.fail(tr("Failed to get motion config"), texts.boxWhenUnread);
  change(config);
  if (!rpc_mot_set_cfg(system_.rpc, config)) return system_.fail(texts.refused, texts.boxWhenRefused);

  const bool wasVirtual = isModeVirtual();
  motionCfg = config;
  if (!texts.saved.isEmpty()) system_.info(texts.saved);
  if (isModeVirtual() != wasVirtual) emit system_.modeVirtualizationChanged(isModeVirtual());
  return true;
}

bool MotionConfiguration::saveRobotCfg(const rpc_mot_cfg_robot& robot) {
  return changeMotionConfig([&](rpc_mot_cfg& config) { config.robot = robot; },
                            {tr("Robot config saved successfully"), tr("Failed to save robot config")});
}

bool MotionConfiguration::saveExtAxisCfg(const rpc_mot_cfg_ext_joint& axes) {
  return changeMotionConfig([&](rpc_mot_cfg& config) { config.ext = axes; },
                            {.saved = tr("External axis config saved successfully"),
                             .refused = tr("Failed to save external axis config"),
                             .boxWhenUnread = false});
}

bool MotionConfiguration::saveBaseCfg(const std::array<rpc_mot_cfg_base_joint, 3>& axes) {
  return changeMotionConfig([&](rpc_mot_cfg& config) { config.base = axes; },
                            {.saved = tr("Base config saved successfully"),
                             .refused = tr("Failed to save base config"),
                             .boxWhenRefused = false,
                             .boxWhenUnread = false});
}

bool MotionConfiguration::saveMotionCfg(const rpc_mot_cfg_motion& motion) {
  return changeMotionConfig([&](rpc_mot_cfg& config) { config.motion = motion; },
                            {.refused = tr("Failed to save motion config")});
}

bool MotionConfiguration::saveInterfereCube(int n, const rpc_mot_Interface_cart_zone_para& zone) {
  const SaveTexts texts{tr("Cubic interfere zone config saved successfully"),
                        tr("Failed to save cubic interfere zone")};
  if (!hasIndex(motionCfg.zone.cart_zone, n)) return system_.fail(texts.refused, texts.boxWhenRefused);
  return changeMotionConfig([&](rpc_mot_cfg& config) { config.zone.cart_zone[n] = zone; }, texts);
}

bool MotionConfiguration::saveInterfereAxis(int n, const rpc_mot_Interface_joint_zone_para& zone) {
  const SaveTexts texts{tr("Axis interfere zone config saved successfully"), tr("Failed to save axis interfere zone")};
  if (!hasIndex(motionCfg.zone.joint_zone, n)) return system_.fail(texts.refused, texts.boxWhenRefused);
  return changeMotionConfig([&](rpc_mot_cfg& config) { config.zone.joint_zone[n] = zone; }, texts);
}

QString MotionConfiguration::getRobotTypeName(int type) {
  const QMap<int, QString> names{
      {0, tr("None")},    {100, tr("1DOF")},  {200, tr("2DOF")},   {301, tr("XYZ")},
      {302, tr("RRR")},   {401, tr("SCARA")}, {402, tr("SCARA2")}, {403, tr("DELTA")},
      {404, tr("PLT_R")}, {405, tr("PLT_P")}, {406, tr("XYZR")},   {407, tr("RPRR")},
      {408, tr("RPPR")},  {500, tr("5DOF")},  {601, tr("6STD")},   {602, tr("UR")},
  };
  return names.value(type, tr("Unknown"));
}

rpc_mot_joint_target MotionConfiguration::homePosition(int index) const {
  rpc_mot_joint_target home;
  for (int axis = 0; axis < kAxisCount; ++axis) {
    home[axis] = withAxisConfig(axis, [index](const auto& config) { return config.home[index]; });
  }
  return home;
}

Choices MotionConfiguration::getAxisCoordItems() const {
  const int axes = std::min<int>(motionCfg.ext.dof, motionCfg.ext.joint.size());
  Choices items;
  items.add(tr("No Coord"), AxisCoordItem::None);
  for (int number = 1; number <= axes; ++number) items.add(tr("Coord%1").arg(number), number);
  if (axes >= 2) items.add(tr("Coord12"), AxisCoordItem::Ext12);
  if (axes >= 4) items.add(tr("Coord34"), AxisCoordItem::Ext34);
  if (axes >= 6) items.add(tr("Coord56"), AxisCoordItem::Ext56);
  if (std::ranges::any_of(motionCfg.base, [](const auto& axis) { return axis.enable != 0; })) {
    items.add(tr("CoordBase"), AxisCoordItem::Base);
  }
  return items;
}
