#include "pendant/setup/origins/set_encoder_values_form.h"

#include <cmath>

#include "pendant/kit/dialogs/combo_dialog.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/num_edit.h"
#include "pendant/rpc/motion_config.h"

namespace {

constexpr int kTurnsWidth = 64;
constexpr int kCountsWidth = 76;
constexpr double kRadiansPerTurn = 2 * std::numbers::pi;

/// Whole numbers, which a double holds exactly up to 2^53.
struct Reading {
  double turns;
  double counts;  ///< From 0 to just below a turn, also where the turns are negative.
};

class Encoder {
 public:
  Encoder(const VSystem& system, int axis) {
    system.withAxisConfig(axis, [this](const auto& config) {
      countsPerTurn_ = std::ldexp(1, config.enc_res);
      direction_ = config.inverse ? -1 : 1;
    });
  }

  Reading readingAt(double motorRadians) const {
    // A reading that was typed here must not come back one count short for the rounding on its way through radians.
    constexpr double kRoundingCounts = 1e-3;
    const double exact = direction_ * motorRadians / kRadiansPerTurn * countsPerTurn_;
    const double counts = std::trunc(exact + std::copysign(kRoundingCounts, exact));
    const double turns = std::floor(counts / countsPerTurn_);
    return {turns, counts - turns * countsPerTurn_};
  }

  double motorRadiansAt(Reading reading) const {
    return direction_ * (reading.turns + reading.counts / countsPerTurn_) * kRadiansPerTurn;
  }

 private:
  double countsPerTurn_ = 1;
  double direction_ = 1;
};

}  // namespace

SetEncoderValuesForm::SetEncoderValuesForm(QWidget* parent)
    : ActionPage(tr("Set Encoder Values"), parent), axes_(new AxisSelection) {
  for (const MechUnit unit : {MechUnit::Robot, MechUnit::ExternalAxes, MechUnit::Base}) {
    axes_->setColumnTitles(unit, {tr("Multi-Lap Value"), tr("Lap Value")});
  }
  for (int axis = 0; axis < kAxisCount; ++axis) {
    rows_[axis] = {VUtils::createNumEdit(kTurnsWidth), VUtils::createNumEdit(kCountsWidth)};
    rows_[axis].turns->holdNumbers(UINumEdit::Kind::Long);
    axes_->addCell(axis, rows_[axis].turns);
    axes_->addCell(axis, rows_[axis].counts);
  }
  setBody(axes_);

  addCommand(tr("Select All"), [this] { axes_->toggleAll(); });
  addCommand(tr("Go Home"), [this] { goHome(); });
  addCommand(tr("Set"), [this] { setEncoderValues(); }).needs(Right::Configure);
  addCancel();
}

bool SetEncoderValuesForm::readZeros(rpc_mot_motor_zero& zero) {
  return rpc_mot_get_motor_zero(system_.rpc, zero) || system_.fail(tr("Failed to get joint origin"));
}

void SetEncoderValuesForm::viewWillAppear() {
  rpc_mot_motor_zero zero;
  readZeros(zero);
  for (int axis = 0; axis < kAxisCount; ++axis) {
    const Reading reading = Encoder(system_, axis).readingAt(zero[axis]);
    rows_[axis].turns->setValue(reading.turns);
    rows_[axis].counts->setValue(reading.counts);
  }
  axes_->showPresentAxes();
  ActionPage::viewWillAppear();
}

void SetEncoderValuesForm::goHome() {
  QStringList items;
  QVector<AxisGroups> groups;
  const auto offer = [&](const QString& text, AxisGroups moved) {
    items << text;
    groups << moved;
  };
  if (system_.hasExtAxis() || system_.hasBaseAxis()) offer(tr("Robot Home"), {.ext = false, .base = false});
  if (system_.hasExtAxis()) offer(tr("Ext Home"), {.robot = false, .base = false});
  if (system_.hasBaseAxis()) offer(tr("Base Home"), {.robot = false, .ext = false});
  offer(tr("All Home"), {});

  const std::optional<int> picked = items.size() == 1 ? 0 : UIComboDialog::pick(items, -1, this);
  if (picked) system_.jogProxy->goHome(0, groups[*picked]);
}

void SetEncoderValuesForm::setEncoderValues() {
  if (!axes_->confirmChange(
          {tr("Please select one joint at least"), tr("Set Encoder Values"), tr("Confirm to set encoder values?")})) {
    return;
  }
  rpc_mot_motor_zero zero;
  if (!readZeros(zero)) return;
  for (const int axis : axes_->selectedAxes()) {
    const Reading typed{double(rows_[axis].turns->longValue()), rows_[axis].counts->doubleValue()};
    zero[axis] = Encoder(system_, axis).motorRadiansAt(typed);
  }
  if (!rpc_mot_set_motor_zero(system_.rpc, zero)) return system_.warn(tr("Failed to set encoder values"));
  system_.info(tr("Set encoder values successfully"));
}
