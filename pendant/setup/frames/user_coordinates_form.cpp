#include "pendant/setup/frames/user_coordinates_form.h"

#include "pendant/setup/calibration/user_calibrate_form.h"

namespace {

// The mounting codes of external axes are those of the path types.
constexpr int kOnGround = 0;
constexpr int kOnRobot = 1;
using Carrier = rpc_mot_path_type_enum;

}  // namespace

UserCoordinatesForm::UserCoordinatesForm(QWidget* parent)
    : RecordsForm(tr("User Coordinates"), tr("Origin Position(mm)"), VarType::USER, parent) {
  addRowCommand(tr("Calibrate"), [this](int row) { push(new UserCalibrateForm(row)); });
}

UIViewController* UserCoordinatesForm::createEditor(int index) const {
  return new UserForm(index, system_.users[index]);
}

UserForm::UserForm(int index, const rpc_se_user& user, QWidget* parent)
    : PoseEditor(tr("Edit USER[%1]"), index, &VSystem::setUser,
                 {.question = tr("Confirm to modify USER[%1]?"), .saveFailed = tr("Failed to modify USER[%1]")},
                 parent) {
  const Choices offered = mountings(int(system_.axesOf(MechUnit::ExternalAxes).size()));
  form.choice(tr("Mounting"), &rpc_se_user::mounting, offered.texts, offered.values);
  addPose();
  setConfig(user);
}

Choices UserForm::mountings(int extAxes) {
  Choices choices;
  choices.add(tr("Ground"), kOnGround);
  choices.add(tr("Robot"), kOnRobot);
  for (int axis = 0; axis < extAxes; ++axis)
    choices.add(tr("External Axis %1").arg(axis + 1), int(Carrier::Ext1) + axis);
  if (extAxes >= 2) choices.add(tr("External Axis 1&2"), Carrier::Ext12);
  if (extAxes >= 4) choices.add(tr("External Axis 3&4"), Carrier::Ext34);
  if (extAxes >= 6) choices.add(tr("External Axis 5&6"), Carrier::Ext56);
  return choices;
}
