#include "pendant/program/forms/point_form.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include "pendant/kit/dialogs/combo.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/form_widget.h"
#include "pendant/kit/widgets/num_edit.h"
#include "pendant/model/vsystem.h"
#include "pendant/program/editing.h"
#include "pendant/program/forms/note.h"
#include "pendant/program/points.h"

namespace {

constexpr int kFieldWidth = 84;
constexpr int kConfigurationGiven = 1;  ///< Bit 0 of the configuration word.

struct ConfigurationChoice {
  QString label;
  QStringList sides;
};

std::vector<ConfigurationChoice> configurationChoices() {
  switch (VSystem::instance().motionCfg.robot.type) {
    case 302:
    case 401:
    case 402:
    case 407: return {{PointForm::tr("Elbow"), {PointForm::tr("Righty"), PointForm::tr("Lefty")}}};
    case 601:
    case 603:
      return {{PointForm::tr("Axis 1"), {PointForm::tr("Front"), PointForm::tr("Back")}},
              {PointForm::tr("Axis 3"), {PointForm::tr("Above Elbow"), PointForm::tr("Below Elbow")}},
              {PointForm::tr("Axis 5"), {PointForm::tr("NonFlip"), PointForm::tr("Flip")}}};
    default: return {};
  }
}

QLabel* createHeading(const QString& text) {
  QLabel* heading = VUtils::createLabel(text);
  heading->setFont(Look::headingFont());
  return heading;
}

QString activeProgram() { return VSystem::instance().scriptEngineProxy->activeProgram(); }

}  // namespace

PointForm::PointForm(const Parameter& place, const rpc_se_point& point, QWidget* parent)
    : ActionPage(titleFor(place), parent),
      place_(place),
      program_(activeProgram()),
      type_(VUtils::createCombo({tr("Cartesian"), tr("Joint")})),
      tool_(VUtils::createSpin(0, kRpcRobotFrames)),
      user_(VUtils::createSpin(0, kRpcRobotFrames)),
      robotHeading_(createHeading({})) {
  const VSystem& system = VSystem::instance();
  auto* content = new QWidget;
  auto* columns = new QHBoxLayout(content);
  columns->setContentsMargins({});
  columns->setSpacing(0);
  columns->addWidget(createGeneralColumn());
  columns->addWidget(createAxisColumn(robotHeading_, {0, 1, 2, 3, 4, 5}));
  if (system.hasExtAxis()) {
    columns->addWidget(createAxisColumn(createHeading(tr("External Axis")), system.axesOf(MechUnit::ExternalAxes)));
  }
  if (system.hasBaseAxis())
    columns->addWidget(createAxisColumn(createHeading(tr("Base")), system.axesOf(MechUnit::Base)));
  columns->addStretch(1);
  setBody(createScroller(content));

  addCommand(tr("Clear Point"), [this] { clearPoint(); });
  addCommand(tr("Teach"), [this] { teachPoint(); });
  addCommand(tr("Goto"), [this] { VSystem::instance().jogProxy->movePoint(getPoint()); });
  addCommand(tr("Ok"), [this] { accept(); });
  addCancel();
  connect(type_, &UICombo::currentIndexChanged, this, &PointForm::updateRobWidget);
  setPoint(point);
}

QString PointForm::titleFor(const Parameter& place) {
  if (place.type == ParamType::PointLiteral) return tr("Point Constant Edit");
  return (place.type == ParamType::P ? tr("Global Point P[%1] Edit") : tr("Local Point LP[%1] Edit"))
      .arg(place.integer);
}

QWidget* PointForm::createGeneralColumn() {
  auto* column = new UIFormWidget;
  column->addRow({VUtils::createLabel(tr("Point Type")), type_});
  column->addRow({VUtils::createLabel(tr("Tool")), tool_});
  column->addRow({VUtils::createLabel(tr("User")), user_});
  const std::vector<ConfigurationChoice> choices = configurationChoices();
  if (!choices.empty()) column->addRow(createHeading(tr("<Form>")), 2);
  for (const auto& [label, sides] : choices) {
    configuration_.push_back(VUtils::createCombo(sides));
    column->addRow({VUtils::createLabel(label), configuration_.back()});
  }
  return column;
}

UIFormWidget* PointForm::createAxisColumn(QLabel* heading, const std::vector<int>& axes) {
  auto* column = new UIFormWidget;
  column->addRow(heading, 2);
  for (const int axis : axes) {
    labels_[axis] = VUtils::createLabel(Points::axisTitle(axis, false));
    fields_[axis] = VUtils::createNumEdit(kFieldWidth);
    column->addRow({labels_[axis], fields_[axis]});
  }
  return column;
}

bool PointForm::isJoint() const { return type_->currentIndex() == 1; }

/// Another point type only renames the values; nothing is converted.
void PointForm::updateRobWidget() {
  robotHeading_->setText(isJoint() ? tr("Robot Joint") : tr("Robot pos"));
  const std::vector<int> shown = Points::axesOf(isJoint());
  for (int axis = 0; axis < kFirstExtAxis; ++axis) {
    const bool visible = std::ranges::count(shown, axis) > 0;
    labels_[axis]->setText(Points::axisTitle(axis, isJoint()));
    labels_[axis]->setVisible(visible);
    fields_[axis]->setVisible(visible);
  }
}

rpc_se_point PointForm::getPoint() const {
  rpc_se_point point{.tool_index = tool_->value(), .user_index = user_->value(), .is_joint = isJoint()};
  for (int axis = 0; axis < kAxisCount; ++axis) {
    if (fields_[axis]) Points::value(point, axis) = fields_[axis]->doubleValue();
  }
  for (int bit = 1; const UICombo* side : configuration_)
    point.config |= kConfigurationGiven | side->currentIndex() << bit++;
  return point;
}

void PointForm::setPoint(rpc_se_point point) {
  type_->setCurrentIndex(point.is_joint != 0);
  tool_->setValue(point.tool_index);
  user_->setValue(point.user_index);
  for (int axis = 0; axis < kAxisCount; ++axis) {
    if (fields_[axis]) fields_[axis]->setValue(Points::value(point, axis));
  }
  for (int bit = 1; UICombo * side : configuration_) side->setCurrentIndex(point.config >> bit++ & 1);
  updateRobWidget();
}

void PointForm::clearPoint() {
  for (UINumEdit* field : fields_) {
    if (field) field->setValue(0.0);
  }
}

void PointForm::teachPoint() {
  if (const std::optional<rpc_se_point> point = Points::teachPosition(isJoint(), line_, this)) setPoint(*point);
}

void PointForm::accept() {
  if (place_.type == ParamType::PointLiteral) {
    emit editingFinished(getPoint());
    return pop();
  }
  const bool samePoint = place_.type == ParamType::P || program_ == activeProgram();
  if (reportFailure(samePoint) && Points::store(place_, getPoint())) pop();
}
