#include "pendant/welding/output_feature_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <cmath>

#include "pendant/kit/forms/field_form.h"
#include "pendant/kit/forms/record_store.h"
#include "pendant/kit/widgets/num_edit.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/system.h"
#include "pendant/welding/aw_proxy.h"

namespace {

AwProxy& proxy() { return VSystem::instance().proxy<AwProxy>(); }

int digitsOf(int value) { return value == 0 ? 1 : int(std::to_string(std::abs(value)).size()); }
int stepOf(int value) { return int(std::pow(10, digitsOf(value) - 1)); }

struct Axis {
  double low = 0, high = 0;
  QStringList labels;
};

/// Each tick says where it stands. An empty range gets one step per interval, so nothing divides by zero.
Axis axis(int low, int high, int intervals) {
  if (high == low) high = low + intervals;
  Axis result{double(low), double(high), {}};
  for (int tick = 0; tick <= intervals; ++tick) {
    result.labels << VUtils::populateDouble(low + double(high - low) * tick / intervals, 2);
  }
  return result;
}

}  // namespace

UIChartView::UIChartView(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

void UIChartView::setTitle(const QString& title) {
  title_ = title;
  update();
}

void UIChartView::setXRange(double min, double max) { xMin_ = min, xMax_ = max; }
void UIChartView::setYRange(double min, double max) { yMin_ = min, yMax_ = max; }
void UIChartView::setChartMargins(int left, int top, int right, int bottom) { margins_ = {left, top, right, bottom}; }
void UIChartView::setXTickLabels(const QStringList& labels) { xLabels_ = labels; }
void UIChartView::setYTickLabels(const QStringList& labels) { yLabels_ = labels; }

int UIChartView::getRoundedValue(int value, bool up) {
  const int step = stepOf(value);
  if (value % step == 0) return value;
  const int leading = value / step;
  return (up ? leading + 1 : leading - 1) * step;
}

bool UIChartView::isRelatedWithSix(int value) { return std::abs(value) == 6 * stepOf(value); }

void UIChartView::setData(const aw_curve& points) {
  points_ = points;
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (const aw_curve_point& point : points) {
    minX = std::min(minX, int(point.analog)), maxX = std::max(maxX, int(point.analog));
    minY = std::min(minY, int(point.welding)), maxY = std::max(maxY, int(point.welding));
  }
  int xIntervals = 5;
  Axis x{0, 10, {"0", "2", "4", "6", "8", "10"}};
  if (maxX > 10) {
    const int low = getRoundedValue(minX, false), high = getRoundedValue(maxX, true);
    xIntervals = isRelatedWithSix(high - low) ? 6 : 5;
    x = axis(low, high, xIntervals);
  }
  const int low = getRoundedValue(minY, false), high = getRoundedValue(maxY, true);
  const Axis y = axis(low, high, isRelatedWithSix(high - low) ? 6 : xIntervals);
  setXRange(x.low, x.high);
  setXTickLabels(x.labels);
  setYRange(y.low, y.high);
  setYTickLabels(y.labels);
  update();
}

void UIChartView::clear() {
  points_ = {};
  update();
}

void UIChartView::paintEvent(QPaintEvent* /*event*/) {
  const int W = width(), H = height();
  const double w = W - margins_.left() - margins_.right(), h = H - margins_.top() - margins_.bottom();
  const int kx = std::max<int>(1, xLabels_.size() - 1), ky = std::max<int>(1, yLabels_.size() - 1);
  const double xSpan = xMax_ == xMin_ ? 1 : xMax_ - xMin_, ySpan = yMax_ == yMin_ ? 1 : yMax_ - yMin_;

  QPainter painter(this);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setFont(QFont("Roboto", 11));
  painter.drawText(QRect(0, 0, W, margins_.top()), Qt::AlignCenter, title_);
  const QPointF origin(margins_.left(), H - margins_.bottom());
  painter.drawLine(origin, QPointF(W - margins_.right(), origin.y()));
  painter.drawLine(QPointF(margins_.left(), margins_.top()), origin);

  QFont tickFont("Times", 10);
  tickFont.setBold(true);
  painter.setFont(tickFont);
  QPen grid(Qt::gray, 0.5, Qt::DotLine);
  for (int i = 0; i <= ky; ++i) {
    const double y = margins_.top() + i * h / ky;
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(margins_.left() - 5, y), QPointF(margins_.left(), y));
    painter.drawText(QRectF(margins_.left() - 45, y - 10, 40, 20), Qt::AlignCenter, yLabels_.value(ky - i));
    if (i < ky) {
      painter.setPen(grid);
      painter.drawLine(QPointF(margins_.left(), y), QPointF(W - margins_.right(), y));
    }
  }
  for (int j = 0; j <= kx; ++j) {
    const double x = margins_.left() + j * w / kx;
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(x, origin.y()), QPointF(x, origin.y() + 5));
    painter.drawText(QRectF(x - 20, origin.y() + 5, 40, 20), Qt::AlignCenter, xLabels_.value(j));
    if (j > 0) {
      painter.setPen(grid);
      painter.drawLine(QPointF(x, margins_.top()), QPointF(x, origin.y()));
    }
  }

  // A point at the origin after others ends the curve: the rows below it are empty.
  QPainterPath path;
  bool drawn = false;
  for (const aw_curve_point& point : points_) {
    const bool origin = point.analog == 0 && point.welding == 0;
    if (origin && drawn) break;
    const QPointF pixel(margins_.left() + (point.analog - xMin_) * w / xSpan,
                        H - margins_.bottom() - (point.welding - yMin_) * h / ySpan);
    if (path.elementCount() == 0) {
      path.moveTo(pixel);
    } else {
      path.lineTo(pixel);
    }
    drawn |= !origin;
  }
  painter.setPen(QPen(Qt::blue, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path);
}

WelderOutputFeatureWidget::WelderOutputFeatureWidget(Kind kind, QWidget* parent)
    : QWidget(parent),
      kind_(kind),
      analogTest_(VUtils::createNumEdit(80, 30)),
      measureTest_(VUtils::createNumEdit(80, 30)),
      chart_(new UIChartView) {
  setObjectName(kind == Current ? "current" : "voltage");
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins({});
  layout->setHorizontalSpacing(5);
  layout->setRowStretch(0, 1);

  auto* table = new QGridLayout;
  table->setHorizontalSpacing(4);
  table->setColumnMinimumWidth(0, 20);
  table->addWidget(VUtils::createLabel("#", 30), 0, 0);
  QLabel* analog = VUtils::createLabel(tr("Analog Value(V)"), 30);
  QLabel* measure = VUtils::createLabel(kind == Current ? tr("Measure Value(A)") : tr("Measure Value(V)"), 30);
  for (QLabel* header : {analog, measure}) header->setFont(QFont("Roboto", 10));
  table->addWidget(analog, 0, 1);
  table->addWidget(measure, 0, 2);
  for (int row = 0; row < int(table_.size()); ++row) {
    table->addWidget(VUtils::createLabel(QString::number(row + 1), 30), row + 1, 0);
    for (int column = 0; column < 2; ++column) {
      UINumEdit* edit = table_[row][column] = VUtils::createNumEdit(80, 30);
      edit->setObjectName(QString("%1.%2").arg(row + 1).arg(column + 1));
      connect(edit, &UINumEdit::textChanged, this, &WelderOutputFeatureWidget::onEditChanged);
      table->addWidget(edit, row + 1, column + 1);
    }
  }
  table->setRowStretch(int(table_.size()) + 1, 1);
  layout->addLayout(table, 0, 0, 2, 1);

  if (kind == Current) {
    chart_->setTitle(tr("Welding Current"));
    chart_->setYRange(0, 600);
    chart_->setYTickLabels({"0", "100", "200", "300", "400", "500", "600"});
  } else {
    chart_->setTitle(tr("Welding Voltage"));
    chart_->setYRange(0, 50);
    chart_->setYTickLabels({"0", "10", "20", "30", "40", "50"});
  }
  chart_->setChartMargins(40, 40, 20, 30);
  layout->addWidget(chart_, 0, 1);

  // The test rows stand apart from each other, from the page's edge and from the action bar below.
  auto* tests = new QGridLayout;
  tests->setContentsMargins(0, 6, 8, 8);
  tests->setHorizontalSpacing(8);
  tests->setVerticalSpacing(6);
  const auto test = [&](int row, const QString& label, UINumEdit* edit, const char* name) {
    QPushButton* send = VUtils::createButton(tr("Send"), 30);
    send->setFixedWidth(80);
    send->setObjectName(name);
    tests->addWidget(VUtils::createLabel(label, 30), row, 0);
    tests->addWidget(edit, row, 1);
    tests->addWidget(send, row, 2);
    return send;
  };
  connect(test(0, tr("Analog Test"), analogTest_, "analog"), &QPushButton::clicked, this,
          [this] { send(analogTest_->doubleValue()); });
  // The analogue value that should make the welder deliver the measure.
  connect(test(1, tr("Measure Test"), measureTest_, "measure"), &QPushButton::clicked, this, [this] {
    send(aw_mapping_get_analog_value_by_welding_value(getValue(), float(measureTest_->doubleValue())));
  });
  layout->addLayout(tests, 1, 1);
}

void WelderOutputFeatureWidget::setValue(const aw_curve& curve) {
  for (std::size_t row = 0; row < curve.size(); ++row) {
    table_[row][0]->setValue(double{curve[row].analog});
    table_[row][1]->setValue(double{curve[row].welding});
  }
}

aw_curve WelderOutputFeatureWidget::getValue() const {
  aw_curve curve{};
  for (std::size_t row = 0; row < curve.size(); ++row) {
    curve[row] = {float(table_[row][0]->doubleValue()), float(table_[row][1]->doubleValue())};
  }
  return curve;
}

void WelderOutputFeatureWidget::clearAll() {
  for (const auto& row : table_) {
    for (UINumEdit* edit : row) edit->clear();
  }
}

void WelderOutputFeatureWidget::onEditChanged() { chart_->setData(getValue()); }

void WelderOutputFeatureWidget::send(double analog) {
  // What the welder then delivers is measured at the arc; the controller's answer adds nothing.
  rpc_sys_set_double(VSystem::instance().rpc, rpc_param_category_enum::ArcWelding,
                     kind_ == Current ? kAwSetCurrentDirectly : kAwSetVoltageDirectly, analog);
}

WelderOutputFeatureForm::WelderOutputFeatureForm(QWidget* parent)
    : ActionPage(tr("Output Feature"), parent),
      current_(new WelderOutputFeatureWidget(WelderOutputFeatureWidget::Current)),
      voltage_(new WelderOutputFeatureWidget(WelderOutputFeatureWidget::Voltage)) {
  auto* body = new FieldForm;
  body->section(tr("Current"), current_);
  body->section(tr("Voltage"), voltage_);
  body->allFields().needs(Right::Edit);
  setBody(body);
  addCommand(tr("Clear"), [this] {
    if (!VUtils::confirm(this, tr("Clear"), tr("Confirm to clear all the mappings?"))) return;
    current_->clearAll();
    voltage_->clearAll();
  });
  addCommand(tr("Ok"), [this] { save(); });
  addCancel();
  allCommands().needs(Right::Edit);
}

void WelderOutputFeatureForm::viewWillAppear() {
  rpc_aw_welderdata_t welder{};
  if (!loaded_ && proxy().getWelderdataItem(welder)) {
    loaded_ = true;
    current_->setValue(welder.ao_curr_map);
    voltage_->setValue(welder.ao_volt_map);
  }
  ActionPage::viewWillAppear();
}

void WelderOutputFeatureForm::save() {
  const RecordStore<rpc_aw_welderdata_t> store = {
      .read = [](rpc_aw_welderdata_t& welder) { return proxy().getWelderdataItem(welder); },
      .write = [](const rpc_aw_welderdata_t& welder) { return proxy().setWelderdataItem(welder); },
      .texts = {.readFailed = tr("Failed to get the welderdata"),
                .saved = tr("Welder output feature saved successfully"),
                .saveFailed = tr("Failed to save the welder output feature")},
  };
  readChangeWrite(store, [this](rpc_aw_welderdata_t& welder) {
    welder.ao_curr_map = current_->getValue();
    welder.ao_volt_map = voltage_->getValue();
  });
}
