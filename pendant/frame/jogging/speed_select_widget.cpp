#include "pendant/frame/jogging/speed_select_widget.h"

#include <QGridLayout>
#include <QPushButton>
#include <algorithm>

#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"

namespace {

constexpr int kColumns = 4;
constexpr int kStepRow = 3;

}  // namespace

SpeedSelectWidget::SpeedSelectWidget(QWidget* parent)
    : QFrame(parent), jog_(*VSystem::instance().jogProxy), grid_(new QGridLayout(this)) {
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->setSpacing(5);

  int place = 0;
  const auto addSpeed = [&](const QString& text, JogMode mode, double ratio) {
    addButton(place++, text, [this, mode, ratio] {
      jog_.setJogMode(mode);
      jog_.setRatio(ratio);
    });
  };
  for (const JogMode mode : {JogMode::Hundredth, JogMode::Tenth, JogMode::Whole}) {
    addSpeed(JogProxy::incrementName(mode), mode, JogProxy::ratios.front());
  }
  for (const double ratio : JogProxy::ratios) addSpeed(QString("%1%").arg(ratio * 100), JogMode::Continuous, ratio);

  place = kStepRow * kColumns;
  for (const int percent : {-1, 1, -5, 5}) {
    addButton(place++, QString::asprintf("%+d%%", percent), [this, percent] { stepRatio(percent / 100.0); });
  }
}

void SpeedSelectWidget::addButton(int place, const QString& text, const std::function<void()>& action) {
  QPushButton* button = VUtils::createButton(text);
  button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  button->setFocusPolicy(Qt::NoFocus);
  connect(button, &QPushButton::clicked, this, action);
  grid_->addWidget(button, place / kColumns, place % kColumns);
}

void SpeedSelectWidget::stepRatio(double step) {
  const bool continuous = jog_.jogMode() == JogMode::Continuous;
  if (!continuous && step < 0) return;
  jog_.setJogMode(JogMode::Continuous);
  jog_.setRatio(std::clamp((continuous ? jog_.ratio() : 0) + step, JogProxy::ratios.front(), JogProxy::ratios.back()));
}
