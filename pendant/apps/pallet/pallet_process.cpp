#include "pendant/apps/pallet/pallet_process.h"

#include <QBoxLayout>
#include <QPushButton>

#include "pendant/apps/pallet/pallet_debug_form.h"
#include "pendant/apps/pallet/pallet_settings_form.h"
#include "pendant/kit/look.h"

namespace {

constexpr char kIdProperty[] = "cid";
constexpr int kButtonHeight = 72;

}  // namespace

PalletProcess::PalletProcess(QWidget* parent) : ActionPage(tr("Pallet Process"), parent) {
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(5, 5, 5, 0);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(createButton(Base, tr("Base settings")));
  buttons->addWidget(createButton(Assist, tr("Assist settings")));
  buttons->addWidget(createButton(Style, tr("Style settings")));
  buttons->addWidget(createButton(Layer, tr("Layer settings")));
  column->addLayout(buttons);
  column->addStretch();
  setBody(body);

  addCommand(tr("Debug"), [this] { debug(); }).needs(Right::Edit);
  addCommand(tr("Start"), [this] {
    if (PalletSettingsForm* settings = openSettings(true)) push(settings);
  });
  addCommand(tr("Back"), [this] { pop(); });
}

QPushButton* PalletProcess::createButton(ButtonIndex index, const QString& text) {
  auto* button = new QPushButton(text);
  button->setFont(Look::font(11));
  button->setFixedHeight(kButtonHeight);
  button->setProperty(kIdProperty, int(index));
  connect(button, &QPushButton::clicked, this, &PalletProcess::onButtonClicked);
  return button;
}

void PalletProcess::setConfig(int n, PalletPara* pallet) {
  n_ = n;
  pallet_ = pallet;
  setText(tr("Pallet [%1] Process").arg(n + 1));
}

PalletSettingsForm* PalletProcess::openSettings(bool wizard) {
  auto* settings = findViewController<PalletSettingsForm>();
  // A pallet that could not be read holds defaults, which must not become the working copy.
  if (!settings || !pallets_.readBeforeEdit(n_)) return nullptr;
  settings->setConfig(n_, pallet_, wizard);
  return settings;
}

void PalletProcess::onButtonClicked() {
  const int stage = sender() ? sender()->property(kIdProperty).toInt() : -1;
  if (stage < Base || stage > Layer) return;
  if (PalletSettingsForm* settings = openSettings(false)) {
    settings->updatePage(stage);
    push(settings);
  }
}

void PalletProcess::debug() {
  if (!pallet_ || pallet_->layerNum == 0) return system_.warn(tr("Please set first."));
  auto* page = findViewController<PalletDebugForm>();
  if (!page) return;
  page->setConfig(n_, pallet_);
  push(page);
}
