#include "pendant/apps/pallet/pallet_debug_form.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <limits>

#include "pendant/apps/pallet/pallet_layout.h"
#include "pendant/apps/pallet/pallet_moves.h"
#include "pendant/apps/pallet/pallet_preview.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/form_widget.h"
#include "pendant/kit/widgets/num_edit.h"

namespace {

constexpr int kButtonWidth = 100;

QPushButton* button(const QString& text) {
  QPushButton* button = VUtils::createButton(text);
  button->setFixedWidth(kButtonWidth);
  return button;
}

QString total(int count) { return QString("/%1").arg(count); }

}  // namespace

PalletDebugForm::PalletDebugForm(QWidget* parent)
    : ActionPage(tr("Debug"), parent),
      layerEdit_(VUtils::createNumEdit()),
      layerTotal_(VUtils::createLabel(total(10))),
      stackEdit_(VUtils::createNumEdit()),
      stackTotal_(VUtils::createLabel(total(10))),
      preview_(new PalletPreView) {
  layerEdit_->holdNumbers(UINumEdit::Kind::Whole);
  stackEdit_->holdNumbers(UINumEdit::Kind::Whole);
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(5, 5, 5, 0);
  QPushButton* downLayer = button(tr("down layer"));
  QPushButton* upLayer = button(tr("up layer"));
  QPushButton* preStack = button(tr("Pre stack"));
  QPushButton* nextStack = button(tr("Next stack"));
  auto* choice = new UIFormWidget;
  choice->addRow({VUtils::createLabel(tr("Current layer")), layerEdit_, layerTotal_, downLayer, upLayer});
  choice->addRow({VUtils::createLabel(tr("Current stack")), stackEdit_, stackTotal_, preStack, nextStack});
  column->addWidget(choice);
  column->addWidget(preview_, 1);
  setBody(body);

  connect(layerEdit_, &UINumEdit::editingFinished, this, &PalletDebugForm::onCurrentLayerChanged);
  connect(stackEdit_, &UINumEdit::editingFinished, this, &PalletDebugForm::onCurrentStackChanged);
  connect(downLayer, &QPushButton::clicked, this, &PalletDebugForm::onPreLayerClicked);
  connect(upLayer, &QPushButton::clicked, this, &PalletDebugForm::onNextLayerClicked);
  connect(preStack, &QPushButton::clicked, this, &PalletDebugForm::onPreStackClicked);
  connect(nextStack, &QPushButton::clicked, this, &PalletDebugForm::onNextStackClicked);

  addCommand(tr("Goto transit"), [this] { goStack(Transit); }).needs(Right::Edit);
  addCommand(tr("Goto pre"), [this] { goStack(Approach); }).needs(Right::Edit);
  addCommand(tr("Goto put"), [this] { goStack(Put); }).needs(Right::Edit);
  addCommand(tr("Goto leave"), [this] { goStack(Leave); }).needs(Right::Edit);
  addCommand(tr("Back"), [this] { pop(); });
}

void PalletDebugForm::setConfig(int index, PalletPara* para) {
  setText(tr("Pallet [%1] Debug").arg(index + 1));
  index_ = index;
  para_ = para;
  layer_ = stack_ = 0;
  updatePage();
}

const pallet_Style* PalletDebugForm::getStyle(int layer) const {
  if (para_ == nullptr || layer < 0 || layer >= para_->layerStyle.size()) return nullptr;
  const unsigned style = para_->layerStyle[layer];
  return style < unsigned(para_->styles.size()) ? &para_->styles[int(style)] : nullptr;
}

int PalletDebugForm::getStackNumOnLayer(int layer) const {
  const pallet_Style* style = getStyle(layer);
  if (style == nullptr) return 0;
  if (style->styleType == kCustomStyle) return std::max(style->objNum, 0);
  if (style->col < 1 || style->row < 1) return 0;
  return int(std::min<std::int64_t>(std::int64_t(style->col) * style->row, std::numeric_limits<int>::max()));
}

void PalletDebugForm::updatePage() {
  const int layers = para_ ? para_->layerNum : 0;
  layerEdit_->setValue(layer_ + 1);
  layerTotal_->setText(total(layers));
  stackEdit_->setValue(stack_ + 1);
  preview_->clearItems();
  const pallet_Style* style = getStyle(layer_);
  if (style == nullptr) {
    stackTotal_->setText(total(0));
    preview_->setPlateSize(0, 0);
  } else {
    stackTotal_->setText(total(getStackNumOnLayer(layer_)));
    preview_->setPlateSize(int(para_->plate.width), int(para_->plate.lenght));
    const int w = int(para_->object.width), h = int(para_->object.lenght);
    for (const PalletBox& box : palletLayerBoxes(*style)) {
      preview_->addDrawItem(box.x, box.y, w, h, box.angle);
    }
    preview_->setCurrentIndex(stack_);
  }
  preview_->repaint();
  preview_->raise();
}

void PalletDebugForm::clampStack() {
  // On a layer without stacks this stays at the first place, which no goto reaches.
  stack_ = std::max(0, std::min(stack_, getStackNumOnLayer(layer_) - 1));
}

void PalletDebugForm::onCurrentLayerChanged() {
  const int layers = para_ ? para_->layerNum : 0;
  layer_ = std::max(0, std::min(std::max(layerEdit_->intValue(), 1), layers) - 1);
  clampStack();
  updatePage();
}

void PalletDebugForm::onPreLayerClicked() {
  if (layer_ > 0) --layer_;
  clampStack();
  updatePage();
}

void PalletDebugForm::onNextLayerClicked() {
  if (para_ && layer_ < para_->layerNum - 1) ++layer_;
  clampStack();
  updatePage();
}

void PalletDebugForm::onCurrentStackChanged() {
  stack_ = std::max(1, stackEdit_->intValue()) - 1;
  clampStack();
  updatePage();
}

void PalletDebugForm::onPreStackClicked() {
  if (stack_ > 0) --stack_;
  updatePage();
}

void PalletDebugForm::onNextStackClicked() {
  if (stack_ < getStackNumOnLayer(layer_) - 1) ++stack_;
  updatePage();
}

void PalletDebugForm::goStack(int which) {
  if (para_ == nullptr) return;
  // The controller counts the stacks of all layers in one row; a layer without stacks has none to go to.
  std::int64_t overall = stack_;
  for (int layer = 0; layer < layer_; ++layer) overall += getStackNumOnLayer(layer);
  int tool = 0, user = 0;
  std::array<rpc_PalletP, 4> points{};
  if (stack_ >= getStackNumOnLayer(layer_) || overall > std::numeric_limits<int>::max() ||
      !rpc_pallet_get_points(system_.rpc, index_, int(overall), tool, user, points[Transit], points[Approach],
                             points[Put], points[Leave])) {
    return system_.warn(tr("Get point failed, please retry."));
  }
  // Every value of the target comes from the point.
  const rpc_PalletP& point = points[std::size_t(which)];
  PalletMoves::move(system_, point, tool, user, point.CONFIG);
}
