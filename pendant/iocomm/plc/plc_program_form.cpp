#include "pendant/iocomm/plc/plc_program_form.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "pendant/iocomm/ladder/uild_view.h"
#include "pendant/kit/icons.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/num_edit.h"
#include "pendant/kit/widgets/side_menu.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/system.h"

namespace {

struct Symbol {
  const char* text;
  int code;
};

constexpr Symbol kSymbols[] = {
    {"| |", LadderType::OpenContact},    {"|/|", LadderType::ClosedContact}, {"|P|", LadderType::RisingContact},
    {"|F|", LadderType::FallingContact}, {"--", LadderType::Link},           {"|", LadderType::Connector},
    {"\\", LadderType::Inverter},        {"( )", LadderType::OutCoil},       {"SET", LadderType::SetCoil},
    {"RST", LadderType::ResetCoil},      {"TMR", LadderType::TimerCoil},     {"CNT", LadderType::CounterCoil},
};

/// The order of the element buttons.
constexpr int kEleButtons[] = {PlcEle::X, PlcEle::Y, PlcEle::SM, PlcEle::M, PlcEle::T, PlcEle::C};

const QString kLightbulb = ":/assets/icons/action/ic_lightbulb_outline_24px.svg";

}  // namespace

PlcProgramForm::PlcProgramForm(QWidget* parent)
    : ActionPage(tr("Ladder Logic"), parent),
      system_(VSystem::instance()),
      view_(new UILDView),
      sideMenu_(new UISideMenu),
      octal_(new QRegularExpressionValidator(QRegularExpression("[0-7]+"), this)),
      decimal_(new QRegularExpressionValidator(QRegularExpression("\\d+"), this)) {
  auto* body = new QWidget;
  auto* row = new QHBoxLayout(body);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  auto* column = new QVBoxLayout;
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(5);
  // The panel stands above the ladder, where the keyboard that opens under its fields leaves the page in place; its
  // room is kept while it is hidden, so that the ladder does not move under the finger that selects a cell.
  column->addWidget(createElePanel());
  column->addWidget(view_, 1);
  row->addLayout(column, 1);

  QStringList items;
  QList<int> codes;
  for (const Symbol& symbol : kSymbols) {
    items << symbol.text;
    codes << symbol.code;
  }
  sideMenu_->setItems(items);
  sideMenu_->setLayoutContentsMargins(2, 0, 2, 0);
  sideMenu_->setLayoutHorizontalSpacing(2);
  sideMenu_->adjustWidth(126);
  row->addWidget(sideMenu_);
  setBody(body);

  const Condition offline = [this] { return !view_->isOnline(); };
  rule(sideMenu_).needs(Right::Edit).enabledWhen(offline);
  rule(elePanel_).needs(Right::Edit).enabledWhen(offline);
  addCommand(tr("Clear"), [this] { clearBlock(); }).needs(Right::Edit).enabledWhen(offline);
  addCommand(tr("Insert Row"), [this] { insertRow(); }).needs(Right::Edit).enabledWhen(offline);
  addCommand(tr("Delete Row"), [this] { deleteRow(); }).needs(Right::Edit).enabledWhen(offline);
  Command& upload = addCommand(tr("Upload"), [this] {
    if (VUtils::confirm(this, tr("Upload from the controller"),
                        tr("Confirm to reload IL from the controller and override current ladder logic?"))) {
      this->upload();
    }
  });
  upload.icon = UIGlobal::createIcon(":/assets/icons/file/ic_file_upload_24px.svg");
  upload.needs(Right::Edit).enabledWhen(offline);
  Command& download = addCommand(tr("Download"), [this] {
    if (VUtils::confirm(this, tr("Download"), tr("Confirm to download to the controller?"))) buildAndDownload();
  });
  download.icon = UIGlobal::createIcon(":/assets/icons/file/ic_file_download_24px.svg");
  download.needs(Right::Edit).enabledWhen(offline);
  online_ = &addCommand(tr("Online"), [this] { toggleOnline(); });
  online_->icon = UIGlobal::createIcon(kLightbulb, QColor(255, 0, 0));

  connect(view_, &UILDView::currentBlockChanged, this, &PlcProgramForm::onCurrentBlockChanged);
  connect(sideMenu_, &UISideMenu::itemClicked, this, &PlcProgramForm::onSideMenuItemClicked);
}

QWidget* PlcProgramForm::createElePanel() {
  elePanel_ = new QWidget;
  elePanel_->setFixedHeight(40);
  auto* layout = new QHBoxLayout(elePanel_);
  layout->setContentsMargins(0, 0, 5, 0);
  layout->setSpacing(5);
  layout->addStretch();
  for (const int type : kEleButtons) {
    auto* button = new QPushButton(PlcParser::getEleName(type));
    button->setCheckable(true);
    button->setFixedSize(36, 36);
    button->setProperty("cid", type);
    connect(button, &QPushButton::clicked, this, &PlcProgramForm::onEleButtonClicked);
    eleButtons_ << button;
    layout->addWidget(button);
  }
  numberEdit_ = VUtils::createNumEdit(60, 36);
  numberEdit_->setNumberBase(8);
  numberEdit_->holdNumbers(UINumEdit::Kind::Whole);
  connect(numberEdit_, &QLineEdit::editingFinished, this, &PlcProgramForm::onEleValChanged);
  layout->addWidget(numberEdit_);
  kLabel_ = new QLabel(tr("  K"));
  layout->addWidget(kLabel_);
  kEdit_ = VUtils::createNumEdit(60, 36);
  kEdit_->setValidator(decimal_);
  kEdit_->holdNumbers(UINumEdit::Kind::Whole);
  connect(kEdit_, &QLineEdit::editingFinished, this, &PlcProgramForm::onKValueChanged);
  layout->addWidget(kEdit_);
  QSizePolicy keepsRoom = elePanel_->sizePolicy();
  keepsRoom.setRetainSizeWhenHidden(true);
  elePanel_->setSizePolicy(keepsRoom);
  elePanel_->hide();
  return elePanel_;
}

bool PlcProgramForm::editable() const { return Kit::allowed(Right::Edit) && !view_->isOnline(); }

void PlcProgramForm::viewWillAppear() {
  if (!loaded_ && loadIL()) loaded_ = true;
  ActionPage::viewWillAppear();
}

void PlcProgramForm::updateView() {
  if (view_->isOnline()) {
    rpc_sys_plc_image image{};
    if (!rpc_sys_get_plc_probe(system_.rpc, image)) image = {};
    view_->updateView(image);
  }
  ActionPage::updateView();
}

bool PlcProgramForm::loadIL() {
  const bool loaded = view_->loadIL(VSystem::plcProgramFile());
  if (!loaded) system_.warn(view_->error());
  return loaded;
}

void PlcProgramForm::setDirty(bool dirty) {
  if (dirty == dirty_) return;
  dirty_ = dirty;
  setText(dirty ? tr("Ladder Logic") + "*" : tr("Ladder Logic"));
}

void PlcProgramForm::followEleType(int eleType) {
  const bool octal = eleType == PlcEle::X || eleType == PlcEle::Y;
  numberEdit_->setNumberBase(octal ? 8 : 10);
  numberEdit_->setValidator(octal ? octal_ : decimal_);
}

void PlcProgramForm::markEleType(int eleType) {
  for (QPushButton* button : eleButtons_) button->setChecked(button->property("cid").toInt() == eleType);
}

void PlcProgramForm::onCurrentBlockChanged(UILDBlock* block) {
  if (!block || !(block->cell().isContact() || block->cell().isCoil())) {
    markEleType(PlcEle::None);
    elePanel_->hide();
    return;
  }
  const LadderCell& cell = block->cell();
  markEleType(cell.ins.ele.type);
  followEleType(cell.ins.ele.type);
  numberEdit_->setValue(cell.ins.ele.number);
  const bool constant = cell.type == LadderType::TimerCoil || cell.type == LadderType::CounterCoil;
  kLabel_->setVisible(constant);
  kEdit_->setVisible(constant);
  kEdit_->setValue(cell.ins.k);
  elePanel_->show();
}

// A tap checks the button by itself: whatever becomes of it, the buttons show the element that the cell then holds.
void PlcProgramForm::onEleButtonClicked() {
  UILDBlock* block = view_->selectedBlock();
  auto* clicked = qobject_cast<QPushButton*>(sender());
  if (block && clicked && editable()) {
    const int type = clicked->property("cid").toInt();
    followEleType(type);
    view_->changeBlock(block, [type](LadderCell& cell) { cell.setEleType(type); });
    numberEdit_->setValue(block->cell().ins.ele.number);
    setDirty(true);
  }
  markEleType(block ? block->cell().ins.ele.type : PlcEle::None);
}

void PlcProgramForm::onEleValChanged() {
  UILDBlock* block = view_->selectedBlock();
  if (!block || !editable()) return;
  const int number = numberEdit_->intValue();
  view_->changeBlock(block, [number](LadderCell& cell) { cell.ins.ele.number = number; });
  setDirty(true);
}

void PlcProgramForm::onKValueChanged() {
  UILDBlock* block = view_->selectedBlock();
  if (!block || !editable()) return;
  const int k = kEdit_->intValue();
  view_->changeBlock(block, [k](LadderCell& cell) { cell.ins.k = k; });
  setDirty(true);
}

void PlcProgramForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Delete) return ActionPage::keyPressEvent(event);
  UILDBlock* block = view_->selectedBlock();
  if (!block || !editable()) return;
  view_->changeBlock(block, [](LadderCell& cell) { cell.reset(); });
  onCurrentBlockChanged(block);
  setDirty(true);
}

void PlcProgramForm::onSideMenuItemClicked(int index) {
  if (index < 0 || index >= int(std::size(kSymbols)) || !editable()) return;
  UILDBlock* block = view_->selectedBlock();
  if (!block) return system_.warn(tr("Please select a block first"));
  if (block->row() == view_->rowCount() - 1) return system_.warn(tr("The last line cannot be edited"));
  UILDBlock* next = view_->setBlockByClick(block, kSymbols[index].code);
  if (!next) return system_.warn(view_->error());
  if (next->col() != LadderGrid::kLastColumn) {
    view_->setSelected(next->row(), next->col(), false);
    view_->setSelected(next->row(), next->col() + 1, true);
  } else if (next != block) {
    view_->setSelected(block->row(), block->col(), false);
    view_->setSelected(next->row(), next->col(), true);
  }
  onCurrentBlockChanged(view_->selectedBlock());
  setDirty(true);
}

void PlcProgramForm::clearBlock() {
  UILDBlock* block = view_->selectedBlock();
  if (!block) return system_.warn(tr("Please select a block first"));
  view_->changeBlock(block, [](LadderCell& cell) { cell.reset(); });
  onCurrentBlockChanged(block);
  setDirty(true);
}

void PlcProgramForm::insertRow() {
  if (view_->isEmpty()) {
    view_->insertRow(0);
    view_->setSelected(0, 0, true);
    return setDirty(true);
  }
  const int row = view_->selectedRow();
  if (row < 0) return void(VUtils::warningBox(this, tr("Please select a row first")));
  if (!view_->insertRow(row)) return system_.warn(tr("Cannot find valid row"));
  setDirty(true);
}

void PlcProgramForm::deleteRow() {
  const int row = view_->selectedRow();
  if (row < 0) return void(VUtils::warningBox(this, tr("Please select a row first")));
  if (row == view_->rowCount() - 1) return system_.warn(tr("Cannot delete last row"));
  view_->deleteRow(row);
  setDirty(true);
}

void PlcProgramForm::upload() {
  const QFileInfo copy(VSystem::plcProgramFile());
  if (!system_.copyFromRc(copy.path(), rpc_sys_folder_enum::Plc, copy.fileName())) {
    return system_.warn(tr("Cannot get IL from the controller"));
  }
  if (!loadIL()) return;
  system_.info(tr("Reload completed"));
  setDirty(false);
}

void PlcProgramForm::buildAndDownload() {
  const QFileInfo copy(VSystem::plcProgramFile());
  if (!view_->generateIL(copy.filePath())) {
    return system_.warn(view_->hasError() ? view_->error() : tr("Instruction list build failed"));
  }
  if (!loadIL()) return;
  if (!system_.copyToRc(rpc_sys_folder_enum::Plc, copy.path(), copy.fileName())) {
    return system_.warn(tr("Failed to download to the controller"));
  }
  if (rpc_sys_reopen_plc(system_.rpc).value != 1) return system_.warn(tr("The controller cannot reload IL"));
  system_.info(tr("Instruction list build completed and reloaded"));
  setDirty(false);
}

void PlcProgramForm::toggleOnline() {
  view_->toggleOnline();
  online_->icon = UIGlobal::createIcon(kLightbulb, view_->isOnline() ? QColor(0, 255, 0) : QColor(255, 0, 0));
  applyRules();
}
