#include "pendant/apps/pallet/pallet_settings_form.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <cmath>

#include "pendant/apps/pallet/pallet_assist_page.h"
#include "pendant/apps/pallet/pallet_choice.h"
#include "pendant/apps/pallet/pallet_layers.h"
#include "pendant/apps/pallet/pallet_pyramid.h"
#include "pendant/apps/pallet/pallet_style_form.h"
#include "pendant/frame/main_form.h"
#include "pendant/kit/dialogs/combo.h"
#include "pendant/kit/dialogs/combo_dialog.h"
#include "pendant/kit/icons.h"
#include "pendant/kit/keyboard/keyboard.h"
#include "pendant/kit/pages/navigation_controller.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/check_box.h"
#include "pendant/kit/widgets/num_edit.h"
#include "pendant/kit/widgets/table_widget.h"

using namespace PalletLayers;

namespace {

enum Action { Action0, Action1, Action2, Pre, Next, Cancel };
enum LayerColumn { LayerNumber, Height, Style, Transit };
enum Volume { Length, Width, HeightZ };

/// Tools and user frames are numbered from 1; 0 is none.
constexpr int kFrames = 64;
constexpr QSize kPictureSize(220, 170);
constexpr int kComboWidth = 140;

/// A row of widgets, with margins 0, 5, 5, 0 and, when asked, the rest of the room after them.
QWidget* row(const QList<QWidget*>& widgets, bool stretch = true) {
  auto* line = new QWidget;
  auto* layout = new QHBoxLayout(line);
  layout->setContentsMargins(0, 5, 5, 0);
  for (QWidget* widget : widgets) layout->addWidget(widget);
  if (stretch) layout->addStretch();
  return line;
}

QPushButton* button(const QString& text) {
  QPushButton* created = VUtils::createButton(text);
  created->setFixedSize(100, Look::kFieldHeight);
  return created;
}

UICombo* combo(const QStringList& items) {
  UICombo* created = VUtils::createCombo(items);
  created->setFixedWidth(kComboWidth);
  return created;
}

QString layerNumber(double value) { return QString::number(value, 'g', 6); }

/// A new style: custom, without stacks, its first stack taking the pallet's own approach and leave points.
pallet_Style newStyle() {
  pallet_Style style;
  style.firstStack.useAssist = 1;
  return style;
}

}  // namespace

PalletSettingsForm::PalletSettingsForm(QWidget* parent)
    : ActionPage(tr("Pallet Settings"), parent), pages_(new QStackedWidget) {
  assist_ = new PalletAssistPage;
  pages_->addWidget(createBasePage());
  pages_->addWidget(assist_);
  pages_->addWidget(createStylePage());
  pages_->addWidget(createLayerPage());
  auto* body = new QWidget;
  auto* layout = new QHBoxLayout(body);
  layout->setContentsMargins(5, 5, 5, 0);
  layout->addWidget(pages_);
  setBody(body);
  rule(pages_).needs(Right::Edit);

  const auto on = [this](std::vector<int> pages) {
    return [this, pages = std::move(pages)] { return std::ranges::find(pages, page_) != pages.end(); };
  };
  const auto command = [this](Action action, const QString& text) -> Command& {
    Command& added = addCommand(text, [this, action] { onActionClicked(action); });
    actions_[std::size_t(action)] = &added;
    return added;
  };
  command(Action0, tr("Detail")).needs(Right::Edit).visibleWhen(on({AssistPage, StylePage}));
  command(Action1, tr("Goto")).needs(Right::Edit).visibleWhen(on({AssistPage, StylePage}));
  command(Action2, tr("Edit")).needs(Right::Edit).visibleWhen(on({AssistPage, StylePage, LayerPage}));
  command(Pre, tr("Pre")).visibleWhen([this] { return wizard_; }).enabledWhen([this] { return page_ > BasePage; });
  command(Next, tr("Next")).needs(Right::Edit);
  command(Cancel, tr("Cancel"));
}

QWidget* PalletSettingsForm::createBasePage() {
  palletType_ = VUtils::createCombo({tr("Palletizing"), tr("Dismantling")});
  palletType_->setFixedWidth(kComboWidth);
  tool_ = VUtils::createNumEdit();
  user_ = VUtils::createNumEdit();
  tool_->holdNumbers(UINumEdit::Kind::Whole);
  user_->holdNumbers(UINumEdit::Kind::Whole);
  QPushButton* toolCalib = button(tr("Calib"));
  QPushButton* userCalib = button(tr("Calib"));
  connect(toolCalib, &QPushButton::clicked, this, &PalletSettingsForm::onToolCalibClicked);
  connect(userCalib, &QPushButton::clicked, this, &PalletSettingsForm::onUserCalibClicked);

  auto* form = new QWidget;
  auto* grid = new QGridLayout(form);
  grid->setContentsMargins(0, 0, 0, 0);
  const QList<std::pair<QString, QList<QWidget*>>> rows{
      {tr("Pallet type"), {palletType_}}, {tr("Tool"), {tool_, toolCalib}}, {tr("User"), {user_, userCalib}}};
  for (int r = 0; r < rows.size(); ++r) {
    grid->addWidget(VUtils::createLabel(rows[r].first), r, 0);
    for (int c = 0; c < rows[r].second.size(); ++c) grid->addWidget(rows[r].second[c], r, c + 1);
  }
  grid->setColumnStretch(3, 1);

  auto* picture = new QLabel;
  picture->setPixmap(UIGlobal::createPixmap(":/assets/images/pallet.svg", UIGlobal::kUntinted, kPictureSize));
  picture->setAlignment(Qt::AlignCenter);
  auto* volumes = new QHBoxLayout;
  volumes->setContentsMargins(0, 5, 0, 0);
  volumes->addWidget(createVolumeBox(tr("Plate"), plate_));
  volumes->addWidget(createVolumeBox(tr("Object"), object_));
  volumes->addWidget(picture, 1);

  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins({});
  column->addWidget(form);
  column->addLayout(volumes);
  column->addStretch();
  return page;
}

QGroupBox* PalletSettingsForm::createVolumeBox(const QString& title, std::array<UINumEdit*, 3>& edits) {
  auto* box = new QGroupBox(title);
  box->setFont(Look::font(11));
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(8, 4, 8, 4);
  const QStringList labels{tr("LengthY(mm)"), tr("WidthX(mm)"), tr("HeightZ(mm)")};
  for (int r = 0; r < 3; ++r) {
    edits[std::size_t(r)] = VUtils::createNumEdit();
    grid->addWidget(VUtils::createLabel(labels[r]), r, 0);
    grid->addWidget(edits[std::size_t(r)], r, 1);
  }
  return box;
}

QWidget* PalletSettingsForm::createStylePage() {
  styleNum_ = VUtils::createNumEdit();
  styleNum_->holdNumbers(UINumEdit::Kind::Whole);
  styleIndex_ = VUtils::createCombo({});
  styleIndex_->setFixedWidth(100);
  QPushButton* import = button(tr("Import"));
  QPushButton* templates = button(tr("Template"));
  connect(styleNum_, &UINumEdit::editingFinished, this, &PalletSettingsForm::onStyleNumChanged);
  connect(styleIndex_, &UICombo::currentIndexChanged, this, &PalletSettingsForm::onStyleIndexChanged);
  connect(import, &QPushButton::clicked, this, &PalletSettingsForm::onStyleImportClicked);
  connect(templates, &QPushButton::clicked, this, &PalletSettingsForm::onStyleTemplateClicked);

  styleForm_ = new PalletStyleForm;
  styleForm_->setViewController(this);
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(5, 5, 5, 0);
  column->setSpacing(0);
  column->addWidget(row({VUtils::createLabel(tr("Style num")), styleNum_, VUtils::createLabel(tr("Style No")),
                         styleIndex_, import, templates}));
  column->addWidget(styleForm_, 1);
  column->addStretch();
  return page;
}

QWidget* PalletSettingsForm::createLayerPage() {
  layerNum_ = VUtils::createNumEdit();
  layerNum_->holdNumbers(UINumEdit::Kind::Whole);
  heightType_ = combo({tr("Custom(Total)"), tr("Custom(Add)")});
  styleType_ = combo({tr("Custom"), tr("Odd")});
  transitType_ = combo({tr("Same as Layer"), tr("Fixed"), tr("Custom(Total)"), tr("Custom(Add)")});
  higher_ = VUtils::createCheckBox(tr("Higher than assist"));
  sameSequence_ = VUtils::createCheckBox(tr("Dismantling same as Palletizing"));
  connect(layerNum_, &UINumEdit::editingFinished, this, &PalletSettingsForm::onLayerNumChanged);
  connect(heightType_, &UICombo::currentIndexChanged, this, &PalletSettingsForm::onHeightTypeChanged);
  connect(styleType_, &UICombo::currentIndexChanged, this, &PalletSettingsForm::onStyleTypeChanged);
  connect(transitType_, &UICombo::currentIndexChanged, this, &PalletSettingsForm::onTransitTypeChanged);

  auto* controls = new QWidget;
  auto* grid = new QGridLayout(controls);
  grid->setContentsMargins(0, 0, 5, 0);
  const QList<std::pair<QString, QWidget*>> rows{{tr("layerNum"), layerNum_},
                                                 {tr("Height type"), heightType_},
                                                 {tr("Style type"), styleType_},
                                                 {tr("Transit type"), transitType_}};
  for (int r = 0; r < rows.size(); ++r) {
    grid->addWidget(VUtils::createLabel(rows[r].first), r, 0);
    grid->addWidget(rows[r].second, r, 1, Qt::AlignLeft);
  }
  grid->addWidget(higher_, int(rows.size()), 0, 1, 2);
  grid->addWidget(sameSequence_, int(rows.size()) + 1, 0, 1, 2);
  grid->setRowStretch(int(rows.size()) + 2, 1);

  layers_ = new UITableWidget;
  layers_->setColumns({{tr("Layer"), 60}, {tr("Height(mm)")}, {tr("Style")}, {tr("Transit(mm)")}});
  layers_->holdNumbers(Height, UINumEdit::Kind::Decimal);
  layers_->holdNumbers(Style, UINumEdit::Kind::Whole);
  layers_->holdNumbers(Transit, UINumEdit::Kind::Decimal);
  layers_->setSelectionBehavior(QAbstractItemView::SelectItems);
  layers_->setFont(Look::font(11));
  layers_->horizontalHeader()->setFont(Look::font(11));
  connect(layers_->itemDelegate(), &QAbstractItemDelegate::commitData, this,
          &PalletSettingsForm::onLayerItemEditFinished);

  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);
  layout->setContentsMargins({});
  layout->addWidget(controls, 1);
  layout->addWidget(layers_, 2);
  return page;
}

void PalletSettingsForm::viewWillAppear() {
  styleForm_->viewWillAppear();
  ActionPage::viewWillAppear();
}

void PalletSettingsForm::updateView() {
  styleForm_->updateView();
  ActionPage::updateView();
}

void PalletSettingsForm::setConfig(int n, PalletPara* pallet, bool wizard) {
  n_ = n;
  pallet_ = pallet;
  wizard_ = wizard;
  shownStyle_ = -1;
  working_ = pallet ? *pallet : PalletPara{};
  updatePage(BasePage);
}

void PalletSettingsForm::updatePage(int i) {
  if (i >= 0 && i < kPages) page_ = i;
  pages_->setCurrentIndex(page_);
  static const std::array titles{QT_TR_NOOP("Pallet [%1] Base Settings"), QT_TR_NOOP("Pallet [%1] Assist Settings"),
                                 QT_TR_NOOP("Pallet [%1] Style Settings"), QT_TR_NOOP("Pallet [%1] Layer Settings")};
  const QString title = tr(titles[std::size_t(page_)]).arg(n_ + 1);
  setText(title);
  if (UINavigationController* stack = navigationController()) stack->setText(title);
  switch (PageIndex(page_)) {
    case BasePage: fillBasePage(); break;
    case AssistPage: assist_->fill(working_); break;
    case StylePage: fillStylePage(); break;
    case LayerPage: fillLayerPage(); break;
  }
  updateActionBtn();
}

void PalletSettingsForm::updateActionBtn() {
  static const std::array<std::array<const char*, 3>, kPages> texts{
      {{"", "", ""},
       {QT_TR_NOOP("Teach"), QT_TR_NOOP("Goto"), QT_TR_NOOP("Detail")},
       {QT_TR_NOOP("Teach"), QT_TR_NOOP("Goto"), QT_TR_NOOP("Edit")},
       {"", "", QT_TR_NOOP("Edit")}}};
  for (int action = Action0; action <= Action2; ++action) {
    const char* text = texts[std::size_t(page_)][std::size_t(action)];
    if (*text) actions_[std::size_t(action)]->text = tr(text);
  }
  actions_[Next]->text = wizard_ && page_ < LayerPage ? tr("Next") : tr("OK");
  applyRules();
}

void PalletSettingsForm::fillBasePage() {
  palletType_->setCurrentIndex(working_.palletType == 1 ? 1 : 0);
  tool_->setValue(working_.tool);
  user_->setValue(working_.user);
  for (const auto& [edits, volume] : {std::pair(plate_, working_.plate), std::pair(object_, working_.object)}) {
    edits[Length]->setValue(volume.lenght);
    edits[Width]->setValue(volume.width);
    edits[HeightZ]->setValue(volume.height);
  }
}

void PalletSettingsForm::fillStylePage() {
  styleNum_->setValue(working_.styleNum);
  const int styles = int(working_.styles.size());
  {
    const QSignalBlocker quiet(styleIndex_);
    QStringList names;
    QList<int> values;
    for (int i = 0; i < styles; ++i) names << tr("Style%1").arg(i + 1), values << i;
    if (styles == 0) names << QString();
    styleIndex_->setItems(names, values);
    styleIndex_->setCurrentIndex(styles == 0 ? -1 : shownStyle_ >= 0 && shownStyle_ < styles ? shownStyle_ : 0);
  }
  onStyleIndexChanged(styleIndex_->currentIndex());
  styleForm_->setVisible(styles > 0);
}

void PalletSettingsForm::fillLayerPage() {
  layerNum_->setValue(working_.layerNum);
  {
    const QSignalBlocker quietHeight(heightType_), quietStyle(styleType_), quietTransit(transitType_);
    heightType_->setCurrentIndex(working_.layerHeightType);
    styleType_->setCurrentIndex(working_.layerStyleType);
    transitType_->setCurrentIndex(working_.layerTransitType);
  }
  higher_->setChecked(working_.layerBoolTransitHigher != 0);
  sameSequence_->setChecked(working_.dismantlingSequence != 0);
  adjustLayer(working_);
  adjustLayerDefault(working_);
  writeLayerRows();
}

void PalletSettingsForm::writeLayerRows() {
  const int layers = int(working_.layerHeight.size());
  layers_->setRowCount(layers);
  for (int i = 0; i < layers; ++i) {
    layers_->setValue(i, LayerNumber, QString::number(i + 1));
    layers_->item(i, LayerNumber)->setFlags(Qt::ItemIsEnabled);
    layers_->setValue(i, Height, layerNumber(working_.layerHeight[i]));
    layers_->setValue(i, Style, QString::number(int(working_.layerStyle[i]) + 1));
    layers_->setValue(i, Transit, layerNumber(working_.transitHeight[i]));
    for (int column = Height; column <= Transit; ++column) {
      layers_->item(i, column)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    }
  }
}

void PalletSettingsForm::readPage(int i) {
  switch (PageIndex(i)) {
    case BasePage:
      working_.palletType = palletType_->currentIndex();
      working_.tool = tool_->intValue();
      working_.user = user_->intValue();
      for (auto [edits, volume] : {std::pair(plate_, &working_.plate), std::pair(object_, &working_.object)}) {
        volume->lenght = edits[Length]->doubleValue();
        volume->width = edits[Width]->doubleValue();
        volume->height = edits[HeightZ]->doubleValue();
      }
      break;
    case AssistPage: assist_->read(working_); break;
    case StylePage: {
      working_.styleNum = styleNum_->intValue();
      keepShownStyle();
      const int size = listSize(working_.styleNum, kMaxStyles);
      while (working_.styles.size() > size) working_.styles.removeLast();
      while (working_.styles.size() < size) working_.styles.append(newStyle());
      break;
    }
    case LayerPage: {
      working_.layerNum = layerNum_->intValue();
      working_.layerHeightType = heightType_->currentIndex();
      working_.layerStyleType = styleType_->currentIndex();
      working_.layerTransitType = transitType_->currentIndex();
      working_.layerBoolTransitHigher = higher_->isChecked() ? 1 : 0;
      working_.dismantlingSequence = sameSequence_->isChecked() ? 1 : 0;
      const int layers = listSize(working_.layerNum, kMaxLayers);
      working_.layerHeight.clear(), working_.layerStyle.clear(), working_.transitHeight.clear();
      for (int layer = 0; layer < layers; ++layer) {
        const bool shown = layer < layers_->rowCount();
        working_.layerHeight.append(shown ? layers_->value(layer, Height).trimmed().toDouble() : 0);
        working_.layerStyle.append(shown ? unsigned(layers_->value(layer, Style).trimmed().toInt() - 1) : 0);
        working_.transitHeight.append(shown ? layers_->value(layer, Transit).trimmed().toDouble() : 0);
      }
      break;
    }
  }
}

void PalletSettingsForm::keepShownStyle() {
  if (!styleForm_->isVisibleTo(this) || shownStyle_ < 0 || shownStyle_ >= working_.styles.size()) return;
  styleForm_->readPage(-1);
  styleForm_->resetPara();
}

bool PalletSettingsForm::checkPage(int i, QString& message) const {
  const auto fails = [&message](const QString& text) {
    message = text;
    return false;
  };
  const PalletPara& para = working_;
  switch (PageIndex(i)) {
    case BasePage:
      if (para.tool < 0 || para.tool > kFrames) return fails(tr("Tool should between %1 and %2.").arg(0).arg(kFrames));
      if (para.user < 0 || para.user > kFrames) return fails(tr("User should between %1 and %2.").arg(0).arg(kFrames));
      if (!(para.plate.lenght > 0)) return fails(tr("Plate length should bigger than 0."));
      if (!(para.plate.width > 0)) return fails(tr("Plate width should bigger than 0."));
      if (!(para.object.lenght > 0)) return fails(tr("Obj length should bigger than 0."));
      if (!(para.object.width > 0)) return fails(tr("Obj width should bigger than 0."));
      return true;
    case AssistPage: return true;
    case StylePage:
      if (para.styleNum < 1 || para.styleNum > kMaxStyles) {
        return fails(tr("Style num should between %1 and %2.").arg(1).arg(kMaxStyles));
      }
      for (int k = 1; k <= para.styles.size(); ++k) {
        const pallet_Style& style = para.styles[k - 1];
        if (style.styleType == kColRowStyle || style.styleType == kFourPointStyle) {
          if (style.col < 1) return fails(tr("Style %1 col should bigger than 0.").arg(k));
          if (style.row < 1) return fails(tr("Style %1 row should bigger than 0.").arg(k));
        } else {
          if (style.objNum < 1) return fails(tr("Style %1 stack num should bigger than 0.").arg(k));
          if (style.objNum != style.paras.size()) return fails(tr("Style %1 stack num not match.").arg(k));
        }
      }
      return true;
    case LayerPage: {
      if (para.layerNum < 1 || para.layerNum > kMaxLayers) {
        return fails(tr("Layer num should between %1 and %2.").arg(1).arg(kMaxLayers));
      }
      const int styles = int(para.styles.size());
      for (int k = 1; k <= para.layerNum; ++k) {
        bool number = false;
        const int style = k <= layers_->rowCount() ? layers_->value(k - 1, Style).trimmed().toInt(&number) : 0;
        if (!number || style < 1 || style > styles) {
          return fails(tr("layer %1 style id shoud between %2 and %3").arg(k).arg(1).arg(styles));
        }
      }
      return true;
    }
  }
  return true;
}

void PalletSettingsForm::onActionClicked(int i) {
  switch (Action(i)) {
    case Action0:
    case Action1:
    case Action2:
      if (page_ == AssistPage) {
        if (i == Action0) return assist_->teach(working_);
        if (i == Action1) return assist_->gotoSelected(working_);
        return assist_->detail(working_);
      }
      if (page_ == StylePage) {
        if (styleForm_->isVisibleTo(this)) styleForm_->onActionClicked(i + 1);
        return;
      }
      if (page_ == LayerPage && i == Action2) {
        const int column = layers_->currentColumn();
        if (layers_->currentRow() < 0 || column < Height || column > Transit) {
          return VUtils::warningBox(this, tr("Please select a cell first"));
        }
        UIKeyboard::setKeyboardType(UIKeyboard::Digits);
        layers_->openEditor(layers_->currentRow(), column);
      }
      return;
    case Pre:
      if (page_ > BasePage) updatePage(page_ - 1);
      return;
    case Next: return next();
    case Cancel: return pop();
  }
}

void PalletSettingsForm::next() {
  readPage(page_);
  if (QString message; !checkPage(page_, message)) return system_.warn(message);
  if (wizard_ && page_ < LayerPage) return updatePage(page_ + 1);
  save();
}

void PalletSettingsForm::save() {
  if (!pallet_) return;
  *pallet_ = working_;
  if (!pallets_.savePalletConfig(n_)) return;  // It has put the stored pallet back and said so.
  system_.info(tr("Save pallet config successfully"));
  pop();
}

void PalletSettingsForm::onStyleNumChanged() {
  if (styleNum_->intValue() > kMaxStyles) styleNum_->setValue(kMaxStyles);
  readPage(StylePage);
  fillStylePage();
}

void PalletSettingsForm::onStyleIndexChanged(int i) {
  if (shownStyle_ != i) keepShownStyle();
  if (i >= 0 && i < working_.styles.size()) {
    styleForm_->setPalletSize(working_.plate, working_.object);
    styleForm_->setStyle(i, &working_.styles[i], &working_);
  }
  shownStyle_ = i;
}

void PalletSettingsForm::onStyleImportClicked() {
  if (system_.scriptEngineProxy->isRunning()) {
    return system_.warn(tr("The program is running and modifying config is not allowed."));
  }
  const int styles = int(working_.styles.size());
  const int shown = styleIndex_->currentIndex();
  if (styles == 0 || shown < 0 || shown >= styles) return;
  QStringList names;
  for (int i = 0; i < styles; ++i) names << tr("Style%1").arg(i + 1);
  const std::optional<int> chosen = pickAnother(names, shown, this);
  if (!chosen) return;
  if (!VUtils::confirm(this, tr("Warning"),
                       tr("Style%1 will replaced by Style%2, are you sure?").arg(shown + 1).arg(*chosen + 1))) {
    return;
  }
  working_.styles[shown] = working_.styles[*chosen];
  styleForm_->setPalletSize(working_.plate, working_.object);
  styleForm_->setStyle(shown, &working_.styles[shown], &working_);
}

void PalletSettingsForm::onStyleTemplateClicked() {
  const std::optional<int> chosen = UIComboDialog::pick({tr("Pyramid")}, -1, this);
  if (chosen != 0) return;
  auto* pyramid = findViewController<PalletPyramidSettings>();
  if (!pyramid) return;
  disconnect(pyramid, &PalletPyramidSettings::onEditFinished, this, nullptr);
  connect(pyramid, &PalletPyramidSettings::onEditFinished, this, &PalletSettingsForm::onTemplateFinished);
  pyramid->setConfig(n_, &working_);
  push(pyramid);
}

void PalletSettingsForm::onTemplateFinished(bool ok) {
  if (ok) shownStyle_ = -1;  // The editor's copy belongs to a style that the template has replaced.
  updatePage(page_);
}

void PalletSettingsForm::changeLayers(const std::function<void()>& change) {
  readPage(LayerPage);
  change();
  fillLayerPage();
}

void PalletSettingsForm::onLayerNumChanged() {
  changeLayers([] {});
}

void PalletSettingsForm::onHeightTypeChanged(int t) {
  changeLayers([this, t] { setHeightType(working_, t); });
}

void PalletSettingsForm::onStyleTypeChanged(int t) {
  changeLayers([this, t] { setStyleType(working_, t); });
}

void PalletSettingsForm::onTransitTypeChanged(int t) {
  changeLayers([this, t] { setTransitType(working_, t); });
}

void PalletSettingsForm::onLayerItemEditFinished(QWidget*) {
  const int row = layers_->currentRow(), column = layers_->currentColumn();
  if (column != Height && column != Style && column != Transit) return;
  // After Qt has closed the editor: the rows are written anew.
  QTimer::singleShot(0, this, [this, row, column] {
    changeLayers([this, row, column] {
      if (column == Style) spreadOddStyle(working_, row);
    });
  });
}

void PalletSettingsForm::onToolCalibClicked() {
  calibrate("ToolCalibrateForm", tool_->intValue(), tr("Tool 0 can not calib."),
            tr("Tool should between %1 and %2.").arg(0).arg(kFrames));
}

void PalletSettingsForm::onUserCalibClicked() {
  calibrate("UserCalibrateForm", user_->intValue(), tr("User 0 can not calib."),
            tr("User should between %1 and %2.").arg(0).arg(kFrames));
}

void PalletSettingsForm::calibrate(const char* page, int number, const QString& zero, const QString& range) {
  if (number == 0) return system_.warn(zero);
  if (number < 0 || number > kFrames) return system_.warn(range);
  const MainForm* form = MainForm::instance();
  if (UIViewController* calibration = form ? form->pages().openNumbered(page, number - 1) : nullptr) push(calibration);
}
