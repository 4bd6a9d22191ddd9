#include "pendant/apps/pallet/pallet_stack_form.h"

#include <QBoxLayout>
#include <QHeaderView>

#include "pendant/kit/keyboard/keyboard.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/table_widget.h"

namespace {

enum Row { PreRow, LevRow };

}  // namespace

PalletStackForm::PalletStackForm(QWidget* parent)
    : ActionPage(tr("Stack Settings"), parent), table_(new UITableWidget) {
  table_->setColumns({{tr("Name")}, {tr("X(mm)")}, {tr("Y(mm)")}, {tr("Z(mm)")}});
  for (int column = 1; column <= 3; ++column) table_->holdNumbers(column, UINumEdit::Kind::Decimal);
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table_->setSelectionBehavior(QAbstractItemView::SelectItems);
  table_->setRowCount(2);
  const QString names[] = {tr("Pre point"), tr("Lev point")};
  for (int row : {PreRow, LevRow}) {
    table_->setValue(row, 0, names[row]);
    table_->item(row, 0)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  }
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(5, 5, 5, 0);
  column->addWidget(table_);
  setBody(body);
  rule(table_).needs(Right::Edit);

  addCommand(tr("Set to all"), [this] { setToAll(); }).needs(Right::Edit);
  addCommand(tr("Edit"), [this] {
    if (table_->currentRow() < 0 || table_->currentColumn() < 1) return;
    UIKeyboard::setKeyboardType(UIKeyboard::Digits);
    table_->openEditor(table_->currentRow(), table_->currentColumn());
  }).needs(Right::Edit);
  addCommand(tr("Teach"), [this] { teach(); }).needs(Right::Edit);
  addCommand(tr("OK"), [this] {
    readPage();
    emit setParaFinish();
    pop();
  }).needs(Right::Edit);
  addCancel();
}

void PalletStackForm::setStack(const QString& title, rpc_Stack* stack, double x, double y, double z) {
  setText(title);
  stack_ = stack;
  working_ = stack ? *stack : rpc_Stack{};
  reference_ = {x, y, z};
  updatePage();
}

void PalletStackForm::updatePage() {
  for (const auto& [row, point] : {std::pair(PreRow, &working_.preP), std::pair(LevRow, &working_.levP)}) {
    table_->setValue(row, 1, VUtils::number(point->X));
    table_->setValue(row, 2, VUtils::number(point->Y));
    table_->setValue(row, 3, VUtils::number(point->Z));
  }
}

void PalletStackForm::readPage() {
  for (const auto& [row, point] : {std::pair(PreRow, &working_.preP), std::pair(LevRow, &working_.levP)}) {
    point->X = table_->value(row, 1).toDouble();
    point->Y = table_->value(row, 2).toDouble();
    point->Z = table_->value(row, 3).toDouble();
  }
  if (!stack_) return;
  for (const auto& [from, to] : {std::pair(&working_.preP, &stack_->preP), std::pair(&working_.levP, &stack_->levP)}) {
    to->X = from->X;
    to->Y = from->Y;
    to->Z = from->Z;
  }
}

void PalletStackForm::teachStackP(rpc_StackP& point) {
  // The position cached by the refresh may be old: the offset is taken where the robot is now.
  if (!system_.syncFrameInfo()) return system_.warn(tr("Failed to get the current position"));
  const rpc_se_frame& now = system_.curSeFrame;
  const rpc_StackP& object = working_.objP;
  point.X = now.x - reference_[0] - object.X;
  point.Y = now.y - reference_[1] - object.Y;
  point.Z = now.z - reference_[2] - object.Z;
  point.RZ = 0;
}

void PalletStackForm::setToAll() {
  readPage();
  if (!VUtils::confirm(this, tr("Set to all"),
                       tr("Confirm to set pre point and lev point to all the stacks in style?"))) {
    return;
  }
  emit toUsePrePoint(&working_.preP);
  emit toUseLevPoint(&working_.levP);
}

void PalletStackForm::teach() {
  const int row = table_->currentRow();
  if (row != PreRow && row != LevRow) return;
  teachStackP(row == PreRow ? working_.preP : working_.levP);
  updatePage();
}
