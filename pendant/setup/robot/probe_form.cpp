#include "pendant/setup/robot/probe_form.h"

#include <qcustomplot.h>

#include <numeric>

#include "pendant/kit/dialogs/combo.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/check_box.h"
#include "pendant/kit/widgets/line.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/system.h"
#include "pendant/setup/robot/busy_overlay.h"

namespace {

constexpr int kSampleCount = 30000;
constexpr int kOfferedAxes = 16;  ///< Those beyond the recorder's eight plot zeros.
constexpr int kBlockIntervalMs = 100;
constexpr int kControlPointSize = 10;
constexpr double kPercentPerTorqueUnit = 0.1;
constexpr double kSecondsPerMinute = 60;

/// Of the axes in use, in the order of robot joints, external axes and base axes.
std::vector<int> encoderBits(const rpc_mot_cfg& config) {
  std::vector<int> bits;
  const auto addFirst = [&bits](int count, const auto& axes) {
    for (int axis = 0; axis < count && hasIndex(axes, axis); ++axis) bits.push_back(axes[axis].enc_res);
  };
  addFirst(config.robot.dof, config.robot.joint);
  addFirst(config.ext.dof, config.ext.joint);
  for (const rpc_mot_cfg_base_joint& axis : config.base) {
    if (axis.enable) bits.push_back(axis.enc_res);
  }
  return bits;
}

}  // namespace

ProbeForm::ProbeForm(QWidget* parent)
    : UIViewController(tr("Probe"), parent),
      plot_(new QCustomPlot),
      quantities_(new QButtonGroup(this)),
      overlay_(new BusyOverlay(this)),
      sampleNumbers_(kSampleCount) {
  std::iota(sampleNumbers_.begin(), sampleNumbers_.end(), 0);
  for (QVector<double>& values : series_) values.resize(kSampleCount);
  addGraphs();

  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(4, 0, 4, 4);
  column->addWidget(plot_, 1);
  column->addLayout(createControls());
  setContentView(content);

  overlay_->hide();
  loader_.setInterval(kBlockIntervalMs);
  connect(&loader_, &QTimer::timeout, this, &ProbeForm::loadBlock);
}

void ProbeForm::addGraphs() {
  for (const char* name : {"ref", "fbk", "spd_ref", "spd_fbk", "trq_ref", "trq_fbk"}) {
    const int index = plot_->graphCount();
    QCPGraph* graph = plot_->addGraph();
    graph->setName(name);
    graph->setPen(QPen(index % 2 == 0 ? Qt::red : Qt::blue));
    if (index / 2 != Position) graph->removeFromLegend();  // The colours are the same for all three.
  }
  plot_->xAxis->setRange(0, kSampleCount);
  plot_->legend->setBrush(QColor(255, 255, 255, 230));
  plot_->legend->setVisible(true);
}

QLayout* ProbeForm::createControls() {
  auto* row = new QHBoxLayout;
  row->setSpacing(3);
  const auto addBox = [&](const QString& text, bool on) {
    QtMaterialCheckBox* box = VUtils::createCheckBox(text, on);
    box->setFont(Look::font(kControlPointSize));
    connect(box, &QCheckBox::clicked, this, &ProbeForm::showChosenGraphs);
    row->addWidget(box);
    return box;
  };
  const auto addButton = [&](const QString& text, void (ProbeForm::*action)()) {
    QPushButton* button = VUtils::createButton(text);
    connect(button, &QPushButton::clicked, this, action);
    row->addWidget(button);
  };

  QStringList axes;
  for (int number = 1; number <= kOfferedAxes; ++number) axes << QString("A%1").arg(number);
  axisChoice_ = VUtils::createCombo(axes);
  axisChoice_->setFixedWidth(62);
  row->addWidget(axisChoice_);
  row->addWidget(new UILine(UILine::Vertical));
  quantities_->addButton(addBox(tr("pos (rad)"), true), Position);
  quantities_->addButton(addBox(tr("spd (rpm)"), false), Speed);
  quantities_->addButton(addBox(tr("trq (%)"), false), Torque);
  row->addWidget(new UILine(UILine::Vertical));
  reference_ = addBox(tr("ref"), true);
  feedback_ = addBox(tr("fbk"), true);
  row->addWidget(new UILine(UILine::Vertical));
  addButton(tr("Reset"), &ProbeForm::reset);
  addButton(tr("Redraw"), &ProbeForm::redraw);
  return row;
}

void ProbeForm::resizeEvent(QResizeEvent*) { overlay_->setGeometry(rect()); }

void ProbeForm::reset() {
  rpc_sys_reset_ecat_probe(VSystem::instance().rpc);
  for (int index = 0; index < kGraphCount; ++index) plot_->graph(index)->data()->clear();
  plot_->replot();
}

void ProbeForm::redraw() {
  axis_ = axisChoice_->currentIndex();
  const int bits = entryOrZero(encoderBits(VSystem::instance().motionCfg), axis_);
  turnsPerCount_ = bits > 0 ? std::ldexp(1, -bits) : 0;
  loaded_ = 0;
  overlay_->setProgress(0);
  overlay_->show();
  overlay_->raise();
  loader_.start();
}

void ProbeForm::loadBlock() {
  rpc_sys_ecat_probe_block block;
  static_assert(kSampleCount % std::tuple_size_v<rpc_sys_ecat_probe_block> == 0);
  if (!rpc_sys_get_ecat_probe_data(VSystem::instance().rpc, axis_, loaded_, block)) return stopLoading();

  const std::array<double, QuantityCount> scales{2 * std::numbers::pi * turnsPerCount_,
                                                 kSecondsPerMinute * turnsPerCount_, kPercentPerTorqueUnit};
  for (const rpc_sys_ecat_probe_axis& sample : block) {
    const std::array raw{sample.pos_ref, sample.pos_fbk, sample.vel_ref,
                         sample.vel_fbk, sample.trq_ref, sample.trq_fbk};
    for (int index = 0; index < kGraphCount; ++index) series_[index][loaded_] = raw[index] * scales[index / 2];
    ++loaded_;
  }
  overlay_->setProgress(double(loaded_) / kSampleCount);
  if (loaded_ < kSampleCount) return;

  for (int index = 0; index < kGraphCount; ++index) plot_->graph(index)->setData(sampleNumbers_, series_[index], true);
  showChosenGraphs();
  stopLoading();
}

void ProbeForm::stopLoading() {
  loader_.stop();
  overlay_->hide();
}

void ProbeForm::showChosenGraphs() {
  for (int quantity = 0; quantity < QuantityCount; ++quantity) {
    const bool chosen = quantity == quantities_->checkedId();
    plot_->graph(2 * quantity)->setVisible(chosen && reference_->isChecked());
    plot_->graph(2 * quantity + 1)->setVisible(chosen && feedback_->isChecked());
  }
  plot_->rescaleAxes(true);
  plot_->replot();
}
