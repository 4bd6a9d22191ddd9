#include "pendant/setup/zones/zone_lists.h"

#include "pendant/setup/zones/zone_editors.h"

ZoneListForm::ZoneListForm(const QString& title, int zoneCount, QWidget* parent)
    : TablePage(title,
                {{"#", 64},
                 {tr("Enabled/Disabled"), 134},
                 {tr("No entry(DI)"), 98},
                 {tr("Interfered(DO)"), 114},
                 {tr("Zone")}},
                parent) {
  table.setFont(Look::font(10));  // The corners of a cube take a line each.
  table.setRows(zoneCount, [this](int zone) { return rowTexts(describe(zone)); });
  addRowCommand(tr("Detail"), [this](int zone) { push(createEditor(zone)); });
}

QStringList ZoneListForm::rowTexts(const Row& row) const {
  if (!row.enabled) return {row.name, tr("Disabled"), tr("N/A"), tr("N/A"), row.bounds};
  const rpc_mot_motion_info& status = system_.motionInfo;
  // A number of 0 or less names no pin, and neither does its index.
  const auto indexOf = [](int pin) { return std::max(pin, 0) - 1; };
  return {row.name, tr("Enabled"), signalText(status.no_entry[row.statusIndex], system_.getDi(indexOf(row.input))),
          signalText(status.in_zone[row.statusIndex], system_.getDo(indexOf(row.output))), row.bounds};
}

QString ZoneListForm::signalText(bool state, bool pin) {
  return QString("%1 (%2)").arg(state ? "ON" : "OFF", pin ? "ON" : "OFF");
}

InterfereCubesForm::InterfereCubesForm(QWidget* parent)
    : ZoneListForm(tr("Cube Interfere Zone"), kRpcCartZones, parent) {}

ZoneListForm::Row InterfereCubesForm::describe(int zone) const {
  const auto corner = [](double x, double y, double z) {
    return QString::asprintf("[%.3f, %.3f, %.3f]", x * Unit::Milli, y * Unit::Milli, z * Unit::Milli);
  };
  const CubeZone& cube = system_.motionCfg.zone.cart_zone[zone];
  return {.name = tr("Cube%1").arg(zone + 1),
          .enabled = cube.enable == 1,
          .input = cube.forbid_di,
          .output = cube.sync_do,
          .statusIndex = kAxisCount + zone,
          .bounds = corner(cube.max_x, cube.max_y, cube.max_z) + ",\n" + corner(cube.min_x, cube.min_y, cube.min_z)};
}

UIViewController* InterfereCubesForm::createEditor(int zone) const { return new InterfereCubeForm(zone); }

InterfereAxisesForm::InterfereAxisesForm(QWidget* parent)
    : ZoneListForm(tr("Axis Interfere Zone"), kAxisCount, parent) {}

QString InterfereAxisesForm::nameOf(int axis) {
  switch (unitOfAxis(axis)) {
    case MechUnit::Robot: return QString("J%1").arg(axis + 1);
    case MechUnit::ExternalAxes: return tr("Ext J%1").arg(axis - kFirstExtAxis + 1);
    default: return QStringList{tr("Base X"), tr("Base Y"), tr("Base Z")}.at(axis - kFirstBaseAxis);
  }
}

bool InterfereAxisesForm::isLinear(int axis) const {
  switch (unitOfAxis(axis)) {
    case MechUnit::Robot: return system_.motionCfg.robot.joint[axis].type != 0;
    case MechUnit::ExternalAxes: return system_.motionCfg.ext.joint[axis - kFirstExtAxis].type != 0;
    default: return true;
  }
}

ZoneListForm::Row InterfereAxisesForm::describe(int axis) const {
  const AxisZone& range = system_.motionCfg.zone.joint_zone[axis];
  const double unit = UnitHelper::getJointRatio(isLinear(axis));
  return {.name = nameOf(axis),
          .enabled = range.enable == 1,
          .input = range.forbid_di,
          .output = range.sync_do,
          .statusIndex = axis,
          .bounds = QString::asprintf("%.3f, %.3f", range.max * unit, range.min * unit)};
}

UIViewController* InterfereAxisesForm::createEditor(int axis) const { return new InterfereAxisForm(axis); }
