#include "pendant/apps/pallet/pallet_assist_page.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <cmath>

#include "pendant/apps/pallet/pallet_moves.h"
#include "pendant/kit/icons.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/table_widget.h"
#include "pendant/rpc/motion_kinematics.h"

namespace {

constexpr int kRows = 6;  ///< X, Y, Z, RX, RY, RZ.
constexpr QSize kPictureSize(200, 200);
/// Joints below this, in millimetres or degrees, were never taught.
constexpr double kUntaught = 0.1;

/// The frame of a global tool or user frame numbered from 1; 0 is none, the zero frame.
template <typename Frame, typename Read>
std::optional<rpc_mot_frame> frameOf(int number, Read read) {
  if (number == 0) return rpc_mot_frame{};
  Frame frame;
  if (!read(number - 1, frame)) return std::nullopt;
  return VUtils::convertToRpcFrame(frame.pose);
}

/// The five fields of point k, as references into the pallet.
template <typename Para>
auto poseOf(Para& para, int k) {
  using Point = PalletAssistPage::Point;
  switch (Point(k)) {
    case Point::Transit:
      return std::tie(para.transitP, para.transitJ, para.transitEXT, para.transitBASE, para.transitCONFIG);
    case Point::Reference:
      return std::tie(para.referenceP, para.referenceJ, para.referenceEXT, para.referenceBASE, para.referenceCONFIG);
    case Point::Pre: return std::tie(para.preP, para.preJ, para.preEXT, para.preBASE, para.preCONFIG);
    case Point::Leave: break;
  }
  return std::tie(para.leaveP, para.leaveJ, para.leaveEXT, para.leaveBASE, para.leaveCONFIG);
}

}  // namespace

PalletAssistPage::PalletAssistPage(QWidget* parent) : QWidget(parent), table_(new UITableWidget), picture_(new QLabel) {
  table_->setColumns({{tr("Name"), 80}, {tr("Transit")}, {tr("Reference")}, {tr("Pre point")}, {tr("Leave point")}});
  for (int column = 1; column <= kPoints; ++column) table_->holdNumbers(column, UINumEdit::Kind::Decimal);
  table_->setSelectionBehavior(QAbstractItemView::SelectItems);
  // The page's commands are taken by teaching and moving, so a value is typed by tapping its cell once more.
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
  table_->setFont(Look::font(11));
  table_->horizontalHeader()->setFont(Look::font(11));
  table_->setRowCount(kRows);
  const QStringList names{tr("X(mm)"), tr("Y(mm)"), tr("Z(mm)"), tr("RX(deg)"), tr("RY(deg)"), tr("RZ(deg)")};
  for (int row = 0; row < kRows; ++row) {
    table_->setValue(row, 0, names[row]);
    table_->item(row, 0)->setFlags(Qt::ItemIsEnabled);
    for (int column = 1; column <= kPoints; ++column) {
      table_->setValue(row, column, VUtils::number(0));
      table_->item(row, column)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    }
  }
  picture_->setPixmap(UIGlobal::createPixmap(":/assets/images/pallet_assist.svg", UIGlobal::kUntinted, kPictureSize));
  picture_->setAlignment(Qt::AlignCenter);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins({});
  row->addWidget(table_, 1);
  row->addWidget(picture_);
}

QString PalletAssistPage::pointName(int k) {
  switch (Point(k)) {
    case Transit: return tr("Transit");
    case Reference: return tr("Reference");
    case Pre: return tr("Pre point");
    case Leave: return tr("Leave point");
  }
  return {};
}

void PalletAssistPage::fill(const PalletPara& para) {
  for (int k = 0; k < kPoints; ++k) {
    const auto& P = std::get<0>(poseOf(para, k));
    for (int row = 0; row < kRows; ++row) table_->setValue(row, k + 1, VUtils::number(P[std::size_t(row)]));
  }
}

void PalletAssistPage::read(PalletPara& para) const {
  for (int k = 0; k < kPoints; ++k) {
    auto& P = std::get<0>(poseOf(para, k));
    for (int row = 0; row < kRows; ++row) P[std::size_t(row)] = table_->value(row, k + 1).trimmed().toDouble();
  }
}

std::optional<int> PalletAssistPage::selectedPoint(const QString& missing) {
  const int column = table_->currentColumn();
  if (table_->currentRow() < 0 || column < 1 || column > kPoints) {
    VUtils::warningBox(this, missing);
    return std::nullopt;
  }
  return column - 1;
}

void PalletAssistPage::teach(PalletPara& para) {
  const std::optional<int> k = selectedPoint(tr("Please select a row first"));
  if (!k) return;
  if (para.tool != system_.jogProxy->toolId() + 1 || para.user != system_.jogProxy->userId() + 1) {
    return VUtils::warningBox(this, tr("The tool or user not matched!"));
  }
  resetAssisPoint(para, *k);
}

bool PalletAssistPage::resetAssisPoint(PalletPara& para, int k) {
  read(para);
  // The refresh may be up to 200 ms old; the point is taught where the robot is now.
  if (!system_.syncFrameInfo()) return system_.fail(tr("Failed to get the current position"));
  auto [P, J, EXT, BASE, CONFIG] = poseOf(para, k);
  const rpc_se_frame& frame = system_.curSeFrame;
  P = {frame.x, frame.y, frame.z, frame.rx, frame.ry, frame.rz};
  J = system_.curSeRobJoint;
  EXT = system_.curSeExtJoint;
  BASE = system_.curSeBaseJoint;
  CONFIG = system_.curCfg;
  fill(para);
  return true;
}

void PalletAssistPage::detail(const PalletPara& para) {
  const int column = table_->currentColumn();
  if (table_->currentRow() < 0 || column < 1 || column > kPoints) {
    return VUtils::warningBox(this, tr("Please select a cell first"));
  }
  const int k = column - 1;
  const auto [P, J, EXT, BASE, CONFIG] = poseOf(para, k);
  VUtils::infoBox(this, tr("Detail"), buildAssitInfo(pointName(k), P, J, EXT, BASE, CONFIG));
}

QString PalletAssistPage::buildAssitInfo(const QString& name, const std::array<double, 6>& P,
                                         const std::array<double, 6>& J, const std::array<double, 6>& EXT,
                                         const std::array<double, 3>& BASE, int CONFIG) const {
  const auto joint = [this](int axis, const QString& label, double value) {
    return QString(" %1:%2%3").arg(label, VUtils::number(value), system_.isLinear(axis) ? "mm" : "deg");
  };
  QStringList lines;
  lines << tr("%1 Pos X:%2mm Y:%3mm Z:%4mm RX:%5deg RY:%6deg RZ:%7deg")
               .arg(name, VUtils::number(P[0]), VUtils::number(P[1]), VUtils::number(P[2]), VUtils::number(P[3]),
                    VUtils::number(P[4]), VUtils::number(P[5]));
  lines << tr("%1 Config %2").arg(name).arg(CONFIG);
  QString joints = tr("%1 Joint").arg(name);
  for (int axis : system_.axesOf(MechUnit::Robot)) joints += joint(axis, QString("J%1").arg(axis + 1), J[axis]);
  lines << joints;
  if (const std::vector<int> ext = system_.axesOf(MechUnit::ExternalAxes); !ext.empty()) {
    QString text = tr("%1 ext Joint").arg(name);
    for (int axis : ext) {
      const int n = axis - kFirstExtAxis;
      text += joint(axis, QString("J%1").arg(n + 1), EXT[std::size_t(n)]);
    }
    lines << text;
  }
  if (const std::vector<int> base = system_.axesOf(MechUnit::Base); !base.empty()) {
    QString text = tr("%1 base Joint").arg(name);
    for (int axis : base) {
      const int n = axis - kFirstBaseAxis;
      text += joint(axis, QString("XYZ").mid(n, 1), BASE[std::size_t(n)]);
    }
    lines << text;
  }
  return lines.join("\r\n");
}

void PalletAssistPage::gotoSelected(PalletPara& para) {
  const std::optional<int> k = selectedPoint(tr("Please select a row first"));
  if (!k) return;
  read(para);
  gotoPoint(para, *k);
}

void PalletAssistPage::gotoPoint(const PalletPara& para, int k) {
  const auto [P, J, EXT, BASE, CONFIG] = poseOf(para, k);
  // Frames that cannot be read would send the robot somewhere else: then nothing moves.
  const auto tool = frameOf<rpc_se_tool>(para.tool, [this](int n, rpc_se_tool& t) { return system_.getTool(n, t); });
  if (!tool) return system_.warn(tr("Failed to read TOOL[%1]").arg(para.tool));
  const auto user = frameOf<rpc_se_user>(para.user, [this](int n, rpc_se_user& u) { return system_.getUser(n, u); });
  if (!user) return system_.warn(tr("Failed to read USER[%1]").arg(para.user));
  if (jointMove({*tool, *user}, P, J, EXT, BASE)) return;
  targetMove(para, P, EXT, BASE, CONFIG);
}

bool PalletAssistPage::jointMove(const Frames& frames, const std::array<double, 6>& P, const std::array<double, 6>& J,
                                 const std::array<double, 6>& EXT, const std::array<double, 3>& BASE) {
  if (std::ranges::all_of(J, [](double value) { return std::abs(value) < kUntaught; })) return false;
  const rpc_mot_frame target = VUtils::convertToRpcFrame(P);
  const rpc_mot_rob_joint reference = VUtils::convertToRpcRobJoint(J, system_.motionInfo);
  rpc_mot_joint_target goal;
  if (!system_.getCurrentJointTarget(goal)) return false;  // The Cartesian move says why.
  if (!convertFrameToJoint(frames, reference, target, goal.rob)) return false;
  goal.ext = VUtils::convertToRpcExtJoint(EXT, system_.motionInfo);
  goal.base = VUtils::convertToRpcBaseJoint(BASE);
  system_.jogProxy->moveJoint(goal);
  return true;
}

bool PalletAssistPage::convertFrameToJoint(const Frames& frames, const rpc_mot_rob_joint& referenceJoints,
                                           const rpc_mot_frame& target, rpc_mot_rob_joint& joints) {
  return bool(rpc_mot_get_joint_by_target(system_.rpc, referenceJoints, target, frames.user, frames.tool, joints));
}

void PalletAssistPage::targetMove(const PalletPara& para, const std::array<double, 6>& P,
                                  const std::array<double, 6>& EXT, const std::array<double, 3>& BASE, int CONFIG) {
  PalletMoves::move(system_, P, EXT, BASE, para.tool, para.user, CONFIG);
}
