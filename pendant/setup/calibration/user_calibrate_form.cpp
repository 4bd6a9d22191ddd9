#include "pendant/setup/calibration/user_calibrate_form.h"

#include <QBoxLayout>
#include <QLabel>

#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/check_box.h"
#include "pendant/kit/widgets/segmented_control.h"
#include "pendant/rpc/motion_kinematics.h"

UserCalibrateForm::UserCalibrateForm(int user, QWidget* parent)
    : CalibrationPage(tr("User[%1] Calibration").arg(user + 1), Right::Edit, parent), user_(user) {
  const UserCalibData taught = entryOrZero(system_.userCalibs, user);
  for (std::size_t row = 0; row < points_.size(); ++row) {
    const Point point{taught.frames[row], taught.joints[row]};
    if (!isEmpty(point)) points_[row] = point;
  }
  setKind(Kind{taught.method} == Kind::X1X2Y1 ? Kind::X1X2Y1 : Kind::OriginXY);

  addOption(createKindRow());
  if (system_.turnsOnlyAboutZ()) {
    noTilting_ = VUtils::createCheckBox(tr("No Tilting"), true);
    addOption(noTilting_);
  }
}

QWidget* UserCalibrateForm::createKindRow() {
  auto* kinds = new UISegmentedControl;
  kinds->setItems({tr("ORG XX YY"), tr("X1 X2 Y1")});
  kinds->setSelectedIndex(int(kind_));
  connect(kinds, &UISegmentedControl::currentIndexChanged, this, [this](int index) { setKind(Kind{index}); });

  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins({});
  layout->addWidget(VUtils::createLabel(tr("Type")));
  layout->addWidget(kinds, 1);
  return row;
}

void UserCalibrateForm::setKind(Kind kind) {
  kind_ = kind;
  if (kind == Kind::X1X2Y1) {
    setMethod({.points = 3, .picture = ":/assets/images/user_calib_x1.svg", .names = {"X1", "X2", "Y1"}});
  } else {
    setMethod({.points = 3, .picture = ":/assets/images/user_calib_org.svg", .names = {"ORG", "XX", "YY"}});
  }
  if (!isStored()) return;
  system_.userCalibs[user_].method = int(kind);
  system_.saveCaliData(VSystem::buildUserCalibTypeKey(user_ + 1), int(kind));
}

void UserCalibrateForm::setPoint(int row, const std::optional<Point>& point) {
  points_[row] = point;
  if (!isStored()) return;
  const auto [frame, joints] = point.value_or(Point{});
  system_.userCalibs[user_].frames[row] = frame;
  system_.userCalibs[user_].joints[row] = joints;
  system_.saveCaliData(VSystem::buildUserCalibKey(user_ + 1, row + 1), frame, joints);
}

QString UserCalibrateForm::pointText(int row) const {
  return points_[row] ? VUtils::populate(VUtils::convertToSeFrame(points_[row]->frame)) : QString();
}

bool UserCalibrateForm::teachPoint(int row) {
  rpc_mot_position position;
  if (!rpc_mot_get_cur_joint2(system_.rpc, JogProxy::kNone, system_.jogProxy->toolId(), position)) return false;
  setPoint(row, Point{position.frame, position.rob});
  return true;
}

void UserCalibrateForm::clearPoints() {
  for (int row = 0; row < pointCount(); ++row) setPoint(row, std::nullopt);
}

std::optional<rpc_mot_frame> UserCalibrateForm::fit() const {
  const bool level = noTilting_ && noTilting_->isChecked();
  rpc_mot_user_points positions;
  std::ranges::transform(points_, positions.begin(), [&](const std::optional<Point>& point) {
    return rpc_mot_vector{point->frame.x, point->frame.y, level ? points_.front()->frame.z : point->frame.z};
  });
  const auto solve = kind_ == Kind::X1X2Y1 ? rpc_mot_calib_user2 : rpc_mot_calib_user;
  rpc_mot_frame frame;
  if (!solve(system_.rpc, positions, frame)) return std::nullopt;
  return frame;
}

void UserCalibrateForm::calibrate() {
  const std::optional<rpc_mot_frame> frame = fit();
  if (!frame) return VUtils::warningBox(this, tr("Failed to calibrate the user coordinate. Please confirm and retry."));

  // Only the pose is new: without the rest of the record, the frame would lose its mounting.
  if (rpc_se_user user; system_.getUser(user_, user)) {
    user.pose = VUtils::convertToSeFrame(*frame);
    if (system_.setUser(user_, user)) return pop();
  }
  VUtils::warningBox(this, tr("Failed to save the user coordinate. Please confirm and retry."));
}
