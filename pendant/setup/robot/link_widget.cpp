#include "pendant/setup/robot/link_widget.h"

#include <QGridLayout>

#include "pendant/setup/common/picture_view.h"

namespace {

constexpr int kEditWidth = 76;
constexpr int kLengthsWidth = 190;  ///< With a scroll bar.
constexpr int kLimitsHeight = 88;

}  // namespace

LinkWidget::LinkWidget(QWidget* parent)
    : QWidget(parent), lengths_(*new BoundForm<Values>), limits_(*new BoundForm<Values>), diagram_(new PictureView) {
  for (int index = 0; index < Linkage::kFirstLimit; ++index) addRow(lengths_, index);
  limitEdits_ = {addRow(limits_, Linkage::kFirstLimit), addRow(limits_, Linkage::kFirstLimit + 1)};
  lengths_.setFixedWidth(kLengthsWidth);
  limits_.setFixedHeight(kLimitsHeight);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins({});
  grid->setSpacing(0);
  grid->addWidget(&lengths_, 0, 0);
  grid->addWidget(diagram_, 0, 1);
  grid->addWidget(&limits_, 1, 0, 1, 2);
}

UINumEdit* LinkWidget::addRow(BoundForm<Values>& form, int index) {
  const auto label = [this, index] {
    return index < Linkage::kFirstLimit ? linkage_.lengths.value(index)
                                        : linkage_.limits.value(index - Linkage::kFirstLimit);
  };
  return form.number(QString("L%1").arg(index + 1), FIELD(at(index)), Unit::Milli)
      .width(kEditWidth)
      .labelledBy(label)
      .visibleWhen([label] { return !label().isEmpty(); });
}

void LinkWidget::setType(RobotType type) {
  linkage_ = RobotTypes::linkage(type);
  for (UINumEdit* edit : limitEdits_) edit->setRatio(linkage_.limitsAreAngles ? Unit::Degree : Unit::Milli);
  limits_.setVisible(!linkage_.limits.isEmpty());
  diagram_->setPath(linkage_.diagram);
}

void LinkWidget::setValues(const Values& values) {
  lengths_.setRecord(values);
  limits_.setRecord(values);
}

void LinkWidget::readInto(Values& values) const {
  lengths_.readInto(values);
  limits_.readInto(values);
}
