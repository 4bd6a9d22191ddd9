#include "pendant/frame/position_column.h"

#include <QApplication>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "pendant/frame/read_out.h"
#include "pendant/kit/vutils.h"
#include "pendant/model/jog_proxy.h"
#include "pendant/model/vsystem.h"

namespace {

struct Reading {
  QString name;
  double value;
  bool atLimit = false;
};

QList<Reading> cartesianReadings(const VSystem& system) {
  const rpc_se_frame& pose = system.curSeFrame;
  if (system.turnsOnlyAboutZ()) return {{"X", pose.x}, {"Y", pose.y}, {"Z", pose.z}, {"Rz", pose.rz}};
  return {{"X", pose.x}, {"Y", pose.y}, {"Z", pose.z}, {"Rx", pose.rx}, {"Ry", pose.ry}, {"Rz", pose.rz}};
}

QString axisName(int axis) {
  if (axis < kFirstExtAxis) return PositionColumn::tr("J%1").arg(axis + 1);
  if (axis < kFirstBaseAxis) return PositionColumn::tr("E%1").arg(axis - kFirstExtAxis + 1);
  const QStringList names{PositionColumn::tr("BX"), PositionColumn::tr("BY"), PositionColumn::tr("BZ")};
  return names.value(axis - kFirstBaseAxis);
}

QList<Reading> readings(const VSystem& system) {
  const JogProxy& jog = *system.jogProxy;
  if (jog.isCartesian()) return cartesianReadings(system);
  QList<Reading> result;
  for (const int axis : system.axesOf(jog.mechUnit())) {
    result.append({axisName(axis), system.shownPosition(axis), system.isAtLimit(axis)});
  }
  return result;
}

}  // namespace

UIPosItem::UIPosItem(QWidget* parent) : QFrame(parent), name_(new ReadOut), value_(new ReadOut) {
  setFixedHeight(50);
  // A tap gives it the focus only once it has seen whether it had it.
  setFocusPolicy(Qt::NoFocus);
  name_->setFont(Look::font(10));
  value_->setFont(Look::monoFont());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 5, 0, 5);
  layout->setSpacing(4);
  for (ReadOut* line : {name_, value_}) {
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(line);
  }
}

QString UIPosItem::name() const { return name_->text(); }

QString UIPosItem::value() const { return value_->text(); }

void UIPosItem::setData(const QString& name, std::optional<double> value) {
  name_->setText(name);
  // Noise on a position of zero must not make its sign flicker.
  value_->setText(value ? VUtils::number(std::round(*value * 1000) == 0 ? 0 : *value) : QString());
}

void UIPosItem::setReachLimit(Limit limit) {
  switch (limit) {
    case Limit::Free: return value_->setColors({});
    case Limit::Reached: return value_->setColors({0xff0000, 0xffffff});
    case Limit::ReachedWhileUnchecked: return value_->setColors({Look::kWarning, 0x000000});
  }
}

void UIPosItem::mousePressEvent(QMouseEvent*) { emit tapped(); }

bool UIPosItem::hasWheel() const {
  const QWidget* active = QApplication::activeWindow();
  return (!active || active == window()) && window()->focusWidget() == this;
}

void UIPosItem::paintEvent(QPaintEvent*) {
  if (hasWheel()) QPainter(this).fillRect(6, name_->geometry().bottom() + 1, width() - 12, 2, QColor(Look::kAccent));
}

PositionColumn::PositionColumn(QWidget* parent) : QWidget(parent), arrow_(new QToolButton) {
  setFixedWidth(60);
  setAttribute(Qt::WA_StyledBackground);
  arrow_->setObjectName("foldShortcuts");
  arrow_->setFixedSize(36, 36);
  arrow_->setIconSize({24, 24});
  arrow_->setFocusPolicy(Qt::NoFocus);
  connect(arrow_, &QToolButton::clicked, this, &PositionColumn::arrowClicked);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 5, 0, 10);
  layout->setSpacing(28);
  for (int axis = 0; axis < std::ssize(items_); ++axis) {
    UIPosItem* item = items_[axis] = new UIPosItem;
    layout->addWidget(item);
    connect(item, &UIPosItem::tapped, this, [this, axis] {
      // What the operator sees is the underline: a tap on the read-out that carries it picks nothing, a tap on any
      // other picks its axis, even that of a held key.
      const bool hadWheel = items_[axis]->hasWheel();
      giveFocus(axis);
      // What the wheel or a held key moves must not run on under another axis.
      if (!hadWheel) VSystem::instance().jogProxy->endOldJog();
    });
  }
  layout->addWidget(arrow_, 1, Qt::AlignHCenter | Qt::AlignBottom);
  layout->setAlignment(Qt::AlignTop);
}

void PositionColumn::updatePosWidget() {
  const VSystem& system = VSystem::instance();
  const QList<Reading> axes = readings(system);
  const auto reached = system.areJointLimitsOn() ? UIPosItem::Limit::Reached : UIPosItem::Limit::ReachedWhileUnchecked;
  int place = 0;
  for (UIPosItem* item : items_) {
    const bool present = place < axes.size();
    if (!present && item == window()->focusWidget()) awaitingFocus_ = place;
    const Reading reading = axes.value(place++, {});
    item->setEnabled(present);
    item->setData(reading.name, present && system.isEcatReady() ? std::optional(reading.value) : std::nullopt);
    item->setReachLimit(reading.atLimit && system.isEcatReady() ? reached : UIPosItem::Limit::Free);
  }
  if (!awaitingFocus_ || *awaitingFocus_ >= axes.size()) return;
  // What the operator is typing into keeps the focus.
  const QWidget* focus = window()->focusWidget();
  if (!focus || !focus->testAttribute(Qt::WA_InputMethodEnabled)) setFocusOnPosItem(*awaitingFocus_);
  awaitingFocus_.reset();
}

void PositionColumn::setFocusOnPosItem(int axis) {
  if (axis >= 0 && axis < readings(VSystem::instance()).size()) giveFocus(axis);
}

void PositionColumn::giveFocus(int axis) {
  items_[axis]->setFocus();
  // A window that is not active gets no focus events, and the read-out that had the focus would keep its underline.
  for (UIPosItem* item : items_) item->update();
}

std::optional<int> PositionColumn::focusedAxis() const {
  for (int axis = 0; axis < std::ssize(items_); ++axis) {
    if (items_[axis]->hasWheel()) return axis;
  }
  return std::nullopt;
}

void PositionColumn::setArrow(Qt::ArrowType direction) {
  arrow_->setIcon(QIcon(direction == Qt::LeftArrow ? ":/assets/icons/arrow-left-circle.svg"
                                                   : ":/assets/icons/arrow-right-circle.svg"));
}

void PositionColumn::setArrowVisible(bool visible) { arrow_->setVisible(visible); }
