#include "pendant/apps/pallet/pallet_style_form.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <algorithm>

#include "pendant/apps/pallet/pallet_choice.h"
#include "pendant/apps/pallet/pallet_layout.h"
#include "pendant/apps/pallet/pallet_preview.h"
#include "pendant/apps/pallet/pallet_stack_form.h"
#include "pendant/apps/pallet/pallet_table.h"
#include "pendant/kit/dialogs/combo.h"
#include "pendant/kit/keyboard/keyboard.h"
#include "pendant/kit/pages/view_controller.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/check_box.h"
#include "pendant/kit/widgets/form_widget.h"
#include "pendant/kit/widgets/num_edit.h"
#include "pendant/kit/widgets/table_widget.h"

namespace {

enum Page { CustomPage, ColRowPage, Point4Page };
enum CustomColumn { NumberColumn, XColumn, YColumn, ZColumn, ThetaColumn, AssistColumn };
enum CornerRow { TargetRow, ExtRow, BaseRow };
/// The values of a corner's pose, its external axes and its base axes, each in its row of the corner table.
constexpr int kCornerRowWidths[] = {6, 6, 3};
constexpr int kButtonWidth = 100;

template <class Corner>
auto cornerRow(Corner& corner, int row) {
  return row == TargetRow ? &corner.X : row == ExtRow ? &corner.EXTJ1 : &corner.BASEJ1;
}

double number(const UITableWidget* table, int row, int column) { return table->value(row, column).toDouble(); }

/// Cells are chosen one at a time, so that "Edit" knows its column. The first column numbers the rows, and the
/// `numbers` after it hold decimals.
UITableWidget* createTable(const QStringList& titles, int numbers) {
  auto* table = new UITableWidget;
  QList<UITableWidget::Column> columns;
  for (const QString& title : titles) columns.append({title});
  table->setColumns(columns);
  for (int column = 1; column <= numbers; ++column) table->holdNumbers(column, UINumEdit::Kind::Decimal);
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table->setSelectionBehavior(QAbstractItemView::SelectItems);
  return table;
}

QPushButton* createButton(const QString& text) {
  QPushButton* button = VUtils::createButton(text);
  button->setFixedWidth(kButtonWidth);
  return button;
}

/// The columns and rows of a grid, or what a negative or overlong count would overflow.
std::int64_t gridCount(const pallet_Style& style) { return std::int64_t(style.col) * style.row; }

std::int32_t clampedCount(std::int64_t count) {
  return std::int32_t(std::clamp<std::int64_t>(count, INT32_MIN, INT32_MAX));
}

}  // namespace

PalletStyleForm::PalletStyleForm(QWidget* parent)
    : QWidget(parent),
      type_(VUtils::createCombo({tr("Custom"), tr("ColRow"), tr("Point4")},
                                {kCustomStyle, kColRowStyle, kFourPointStyle})),
      preview_(createButton(tr("preView"))),
      pages_(new QStackedWidget) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 5, 5, 0);
  auto* head = new QHBoxLayout;
  head->addWidget(VUtils::createLabel(tr("Style type")));
  head->addWidget(type_);
  head->addWidget(preview_);
  head->addStretch();
  column->addLayout(head);
  pages_->addWidget(createCustomPage());
  pages_->addWidget(createColRowPage());
  pages_->addWidget(createPoint4Page());
  pages_->setCurrentIndex(ColRowPage);
  column->addWidget(pages_, 1);
  connect(type_, &UICombo::currentIndexChanged, this, [this] { onTypeChanged(type_->currentValue()); });
  connect(preview_, &QPushButton::clicked, this, &PalletStyleForm::onPreviewClicked);
}

QWidget* PalletStyleForm::createCustomPage() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 5, 0, 0);
  auto* row = new QHBoxLayout;
  row->addWidget(VUtils::createLabel(tr("Stack num")));
  stackNum_ = VUtils::createNumEdit();
  stackNum_->holdNumbers(UINumEdit::Kind::Whole);
  row->addWidget(stackNum_);
  QPushButton* path = createButton(tr("Set path"));
  connect(path, &QPushButton::clicked, this, &PalletStyleForm::onSetStackPathClicked);
  row->addWidget(path);
  const std::pair<QString, void (PalletStyleForm::*)()> operations[] = {
      {tr("Move up"), &PalletStyleForm::onMoveUpClicked},
      {tr("Move down"), &PalletStyleForm::onMoveDownClicked},
      {tr("Swap"), &PalletStyleForm::onSwapClicked}};
  for (const auto& [text, slot] : operations) {
    QPushButton* button = createButton(text);
    connect(button, &QPushButton::clicked, this, slot);
    listButtons_.append(button);
    row->addWidget(button);
  }
  row->addStretch();
  column->addLayout(row);
  connect(stackNum_, &UINumEdit::editingFinished, this, &PalletStyleForm::onStackNumChanged);

  stacks_ = createTable({"#", tr("X(mm)"), tr("Y(mm)"), tr("Z(mm)"), tr("theta(deg)"), tr("Use assit")}, 4);
  stacks_->horizontalHeader()->setSectionResizeMode(AssistColumn, QHeaderView::ResizeToContents);
  connect(stacks_->itemDelegate(), &QAbstractItemDelegate::commitData, this,
          &PalletStyleForm::onCustomItemEditFinished);
  column->addWidget(stacks_, 1);
  return page;
}

QWidget* PalletStyleForm::createColRowPage() {
  auto* form = new UIFormWidget;
  gridAssist_ = VUtils::createCheckBox(tr("Use assis"));
  QPushButton* path = createButton(tr("Set path"));
  connect(path, &QPushButton::clicked, this, &PalletStyleForm::onSetStackPathClicked);
  form->addRow({gridAssist_, path});
  const auto pair = [form](const QString& left, UINumEdit*& first, const QString& right, UINumEdit*& second) {
    first = VUtils::createNumEdit();
    second = VUtils::createNumEdit();
    form->addRow({VUtils::createLabel(left), first, VUtils::createLabel(right), second});
  };
  pair(tr("X number"), cols_, tr("Y number"), rows_);
  cols_->holdNumbers(UINumEdit::Kind::Whole);
  rows_->holdNumbers(UINumEdit::Kind::Whole);
  pair(tr("X space(mm)"), colSpacing_, tr("Y space(mm)"), rowSpacing_);
  pair(tr("First stack X(mm)"), firstX_, tr("Y(mm)"), firstY_);
  pair(tr("Z(mm)"), firstZ_, tr("First stack Theta(deg)"), firstTheta_);
  return form;
}

QWidget* PalletStyleForm::createPoint4Page() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins({});
  auto* form = new UIFormWidget;
  cornerAssist_ = VUtils::createCheckBox(tr("Use assis"));
  QPushButton* path = createButton(tr("Set path"));
  connect(path, &QPushButton::clicked, this, &PalletStyleForm::onSetStackPathClicked);
  form->addRow({cornerAssist_, path});
  cornerCols_ = VUtils::createNumEdit();
  cornerRows_ = VUtils::createNumEdit();
  cornerCols_->holdNumbers(UINumEdit::Kind::Whole);
  cornerRows_->holdNumbers(UINumEdit::Kind::Whole);
  form->addRow({VUtils::createLabel(tr("X number")), cornerCols_, VUtils::createLabel(tr("Y number")), cornerRows_});
  column->addWidget(form);

  auto* row = new QHBoxLayout;
  row->setContentsMargins({});
  row->setSpacing(0);
  corners_ = new QListWidget;
  corners_->setFixedWidth(70);
  corners_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (const char* name : {"00", "X0", "XY", "0Y"}) {
    auto* item = new QListWidgetItem(name, corners_);
    item->setSizeHint({70, 32});
  }
  corners_->setCurrentRow(0);
  connect(corners_, &QListWidget::currentRowChanged, this, &PalletStyleForm::p4ListRowChanged);
  row->addWidget(corners_);
  cornerTable_ =
      createTable({"#", tr("X(mm)"), tr("Y(mm)"), tr("Z(mm)"), tr("RX(deg)"), tr("RY(deg)"), tr("RZ(deg)")}, 6);
  row->addWidget(cornerTable_, 1);
  column->addLayout(row, 1);
  return page;
}

void PalletStyleForm::setViewController(UIViewController* page) { holder_ = page; }

void PalletStyleForm::setPalletSize(const rpc_Volume& plate, const rpc_Volume& object) {
  plate_ = plate;
  object_ = object;
}

void PalletStyleForm::setStyle(int, pallet_Style* style, PalletPara* para) {
  style_ = style;
  para_ = para;
  working_ = style ? *style : pallet_Style{};
  {
    const QSignalBlocker quiet(type_);
    type_->setCurrentValue(working_.styleType);
  }
  reference_ = para ? para->referenceP : std::array<double, 6>{};
  updatePage();
}

void PalletStyleForm::readPage(int type) {
  if (type < 0) type = working_.styleType;
  if (type == kColRowStyle) {
    working_.col = cols_->intValue();
    working_.row = rows_->intValue();
    working_.colSpacing = colSpacing_->doubleValue();
    working_.rowSpacing = rowSpacing_->doubleValue();
    working_.firstStack.objP = {firstX_->doubleValue(), firstY_->doubleValue(), firstZ_->doubleValue(),
                                firstTheta_->doubleValue()};
    working_.firstStack.useAssist = gridAssist_->isChecked() ? 1 : 0;
  } else if (type == kFourPointStyle) {
    working_.col = cornerCols_->intValue();
    working_.row = cornerRows_->intValue();
    working_.firstStack.objP = {};
    working_.firstStack.useAssist = cornerAssist_->isChecked() ? 1 : 0;
    if (!hasCorner()) return;
    rpc_PalletP& corner = working_.point4[std::size_t(corner_)];
    for (int row : {TargetRow, ExtRow, BaseRow}) {
      for (int value = 0; value < kCornerRowWidths[row]; ++value) {
        cornerRow(corner, row)[value] = number(cornerTable_, row, value + 1);
      }
    }
  } else {
    working_.objNum = stackNum_->intValue();
    const int count = std::min(int(stacks_->rowCount()), int(working_.paras.size()));
    for (int row = 0; row < count; ++row) {
      rpc_Stack& stack = working_.paras[row];
      stack.objP = {number(stacks_, row, XColumn), number(stacks_, row, YColumn), number(stacks_, row, ZColumn),
                    number(stacks_, row, ThetaColumn)};
      const QTableWidgetItem* tick = stacks_->item(row, AssistColumn);
      stack.useAssist = tick && tick->checkState() == Qt::Checked ? 1 : 0;
    }
  }
}

void PalletStyleForm::resetPara() {
  switch (working_.styleType) {
    case kColRowStyle:
      working_.objNum = clampedCount(gridCount(working_));
      working_.paras.clear();
      working_.point4 = {};
      break;
    case kFourPointStyle:
      working_.colSpacing = working_.rowSpacing = 0;
      working_.objNum = clampedCount(gridCount(working_));
      working_.paras.clear();
      break;
    default:
      working_.col = working_.row = 0;
      working_.colSpacing = working_.rowSpacing = 0;
      working_.firstStack = {.useAssist = 1};
      working_.point4 = {};
  }
  if (style_) *style_ = working_;
}

void PalletStyleForm::updatePage() {
  const int type = working_.styleType;
  pages_->setCurrentIndex(type == kColRowStyle ? ColRowPage : type == kFourPointStyle ? Point4Page : CustomPage);
  if (type == kColRowStyle) {
    cols_->setValue(working_.col);
    rows_->setValue(working_.row);
    colSpacing_->setValue(working_.colSpacing);
    rowSpacing_->setValue(working_.rowSpacing);
    const rpc_StackP& first = working_.firstStack.objP;
    firstX_->setValue(first.X);
    firstY_->setValue(first.Y);
    firstZ_->setValue(first.Z);
    firstTheta_->setValue(first.RZ);
    gridAssist_->setChecked(working_.firstStack.useAssist != 0);
  } else if (type == kFourPointStyle) {
    cornerCols_->setValue(working_.col);
    cornerRows_->setValue(working_.row);
    cornerAssist_->setChecked(working_.firstStack.useAssist != 0);
    const int shown = hasCorner() ? corner_ : 0;
    const rpc_PalletP& corner = working_.point4[std::size_t(shown)];
    const QString names[] = {tr("target"), tr("ext"), tr("base")};
    cornerTable_->setRowCount(3);
    for (int row : {TargetRow, ExtRow, BaseRow}) {
      setTableItem(cornerTable_, row, 0, names[row], false, false);
      for (int value = 0; value < 6; ++value) {
        const bool shows = value < kCornerRowWidths[row];
        setTableItem(cornerTable_, row, value + 1, shows ? VUtils::number(cornerRow(corner, row)[value]) : QString(),
                     shows, false);
      }
    }
  } else {
    showStackNum();
    stacks_->setRowCount(int(working_.paras.size()));
    for (int row = 0; row < working_.paras.size(); ++row) {
      const rpc_Stack& stack = working_.paras[row];
      setTableItem(stacks_, row, NumberColumn, QString::number(row + 1), false, false);
      const double values[] = {stack.objP.X, stack.objP.Y, stack.objP.Z, stack.objP.RZ};
      for (int column = XColumn; column <= ThetaColumn; ++column) {
        setTableItem(stacks_, row, column, VUtils::number(values[column - XColumn]), true, false);
      }
      setTableItem(stacks_, row, AssistColumn, tr("Use"), false, true);
      stacks_->item(row, AssistColumn)->setCheckState(stack.useAssist != 0 ? Qt::Checked : Qt::Unchecked);
    }
  }
}

void PalletStyleForm::showStackNum() {
  const QSignalBlocker quiet(stackNum_);
  stackNum_->setValue(working_.objNum);
}

bool PalletStyleForm::checkPara(QString& message) const {
  if (working_.styleType == kCustomStyle) {
    if (working_.objNum < 1) return message = tr("Stack num should bigger than 0."), false;
    if (working_.objNum != working_.paras.size()) return message = tr("Stack num not match."), false;
    return true;
  }
  if (working_.col < 1) return message = tr("Col should bigger than 0."), false;
  if (working_.row < 1) return message = tr("Row should bigger than 0."), false;
  // A layer holds no more stacks as a grid than as a list.
  if (gridCount(working_) > kPalletMaxStacks) {
    return message = tr("Stack num should between %1 and %2.").arg(1).arg(kPalletMaxStacks), false;
  }
  return true;
}

void PalletStyleForm::updateView() { applyRights(); }

void PalletStyleForm::viewWillAppear() { applyRights(); }

void PalletStyleForm::applyRights() {
  const bool editable = Kit::allowed(Right::Edit);
  QList<QWidget*> editors{type_,   stackNum_, gridAssist_, cols_,       rows_,         colSpacing_, rowSpacing_,
                          firstX_, firstY_,   firstZ_,     firstTheta_, cornerAssist_, cornerCols_, cornerRows_};
  for (QPushButton* button : listButtons_) editors.append(button);
  for (QWidget* editor : editors) editor->setEnabled(editable);
}

rpc_Stack* PalletStyleForm::currentStack() {
  const int row = stacks_->currentRow();
  return row >= 0 && row < working_.paras.size() ? &working_.paras[row] : nullptr;
}

rpc_Stack* PalletStyleForm::chosenStack() {
  return working_.styleType == kCustomStyle ? currentStack() : &working_.firstStack;
}

void PalletStyleForm::gotoPoint() {
  readPage(-1);
  if (!para_) return;
  const bool corner = working_.styleType == kFourPointStyle;
  if (corner ? !hasCorner() : !chosenStack()) return;
  const std::optional<PalletGoal> goal = PalletMoves::pickGoal(this);
  if (!goal) return;
  if (corner) return moves().gotoCorner(working_.point4[std::size_t(corner_)], working_.firstStack, *goal);
  moves().gotoStack(*chosenStack(), *goal);
}

void PalletStyleForm::onActionClicked(int action) {
  if (action == 1) {
    readPage(-1);
    if (!para_) return;
    if (working_.styleType == kFourPointStyle) {
      if (hasCorner()) moves().teachCorner(working_.point4[std::size_t(corner_)]);
    } else if (rpc_Stack* stack = chosenStack()) {
      moves().teachStack(stack->objP);
    }
    updatePage();
  } else if (action == 2) {
    gotoPoint();
  } else if (action == 3) {
    const bool custom = working_.styleType == kCustomStyle;
    if (!custom && working_.styleType != kFourPointStyle) return;
    UITableWidget* table = custom ? stacks_ : cornerTable_;
    const int row = table->currentRow(), column = table->currentColumn();
    if (row < 0 || column < 0) return;
    if (custom && column == AssistColumn) {
      QTableWidgetItem* tick = stacks_->item(row, AssistColumn);
      if (!tick || row >= working_.paras.size()) return;
      tick->setCheckState(tick->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
      return readPage(-1);
    }
    UIKeyboard::setKeyboardType(UIKeyboard::Digits);
    table->openEditor(row, column);
  }
}

void PalletStyleForm::onTypeChanged(int type) {
  readPage(-1);  // What was typed on the page left stays with the working copy.
  if (type == kCustomStyle) working_.objNum = std::int32_t(working_.paras.size());
  working_.styleType = type;
  updatePage();
}

void PalletStyleForm::onStackNumChanged() {
  const int count = stackNum_->intValue();
  if (count < 1 || count > kPalletMaxStacks) {
    showStackNum();
    return system_.warn(tr("Stack num should between %1 and %2.").arg(1).arg(kPalletMaxStacks));
  }
  readPage(-1);
  while (working_.paras.size() > count) working_.paras.removeLast();
  while (working_.paras.size() < count) working_.paras.append({.useAssist = 1});
  working_.objNum = count;
  updatePage();
}

void PalletStyleForm::onCustomItemEditFinished(QWidget*) { readPage(-1); }

void PalletStyleForm::p4ListRowChanged(int row) {
  readPage(-1);  // The table's values belong to the corner shown until now.
  corner_ = row;
  updatePage();
}

void PalletStyleForm::onSetStackPathClicked() {
  readPage(-1);
  const bool custom = working_.styleType == kCustomStyle;
  rpc_Stack* stack = chosenStack();
  if (!stack) return;
  if (stack->useAssist != 0) return system_.warn(tr("Close use assit if want to set path."));
  auto* page = UIViewController::findViewController<PalletStackForm>();
  if (!page || !holder_) return;
  if (working_.styleType == kFourPointStyle) {
    const rpc_PalletP& origin = working_.point4[0];
    stack->objP.X = origin.X;
    stack->objP.Y = origin.Y;
    stack->objP.Z = origin.Z;
  }
  const QString title = custom ? tr("Stack [%1] Settings").arg(stacks_->currentRow() + 1) : tr("First stack Settings");
  page->setStack(title, stack, reference_[0], reference_[1], reference_[2]);
  disconnect(page, nullptr, this, nullptr);
  if (custom) {
    connect(page, &PalletStackForm::toUsePrePoint, this, &PalletStyleForm::allUsePre);
    connect(page, &PalletStackForm::toUseLevPoint, this, &PalletStyleForm::allUseLev);
  }
  holder_->push(page);
}

void PalletStyleForm::allUsePre(rpc_StackP* point) {
  working_.firstStack.preP = *point;
  for (rpc_Stack& stack : working_.paras) stack.preP = *point;
}

void PalletStyleForm::allUseLev(rpc_StackP* point) {
  working_.firstStack.levP = *point;
  for (rpc_Stack& stack : working_.paras) stack.levP = *point;
}

void PalletStyleForm::onPreviewClicked() {
  const auto tooSmall = [](double size) { return std::abs(size) < 1; };
  if (tooSmall(plate_.width) || tooSmall(plate_.lenght) || tooSmall(object_.lenght)) {
    return system_.warn(tr("Pallet or obj size should not too small."));
  }
  readPage(-1);
  if (working_.styleType != kCustomStyle && gridCount(working_) > kPalletMaxStacks) {
    return system_.warn(tr("Stack num should between %1 and %2.").arg(1).arg(kPalletMaxStacks));
  }
  PalletPreViewDialog dialog(this);
  dialog.cover(holder_ ? static_cast<QWidget*>(holder_) : this);
  dialog.setPlateSize(int(plate_.width), int(plate_.lenght));
  for (const PalletBox& box : palletLayerBoxes(working_)) {
    dialog.addDrawItem(box.x, box.y, int(object_.width), int(object_.lenght), box.angle);
  }
  dialog.exec();
}

void PalletStyleForm::showCurrentStack(int row) {
  const int column = std::max(stacks_->currentColumn(), 0);
  updatePage();
  stacks_->setCurrentCell(row, column);
}

void PalletStyleForm::onMoveUpClicked() {
  readPage(-1);
  const int row = stacks_->currentRow();
  if (working_.styleType != kCustomStyle || row < 1 || row >= working_.paras.size()) return;
  working_.paras.swapItemsAt(row - 1, row);
  showCurrentStack(row - 1);
}

void PalletStyleForm::onMoveDownClicked() {
  readPage(-1);
  const int row = stacks_->currentRow();
  if (working_.styleType != kCustomStyle || row < 0 || row + 1 >= working_.paras.size()) return;
  working_.paras.swapItemsAt(row, row + 1);
  showCurrentStack(row + 1);
}

void PalletStyleForm::onSwapClicked() {
  readPage(-1);
  const int row = stacks_->currentRow();
  if (working_.styleType != kCustomStyle || row < 0 || row >= working_.paras.size()) return;
  QStringList names;
  for (int stack = 1; stack <= working_.paras.size(); ++stack) names.append(tr("Stack%1").arg(stack));
  const std::optional<int> chosen = pickAnother(names, row, this);
  if (!chosen) return;
  working_.paras.swapItemsAt(row, *chosen);
  showCurrentStack(*chosen);
}
