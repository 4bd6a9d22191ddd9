#include "pendant/iocomm/io/io_form.h"

#include <QStackedWidget>
#include <cmath>

#include "pendant/kit/forms/live_table.h"
#include "pendant/kit/pages/table_view_cell.h"
#include "pendant/kit/vutils.h"
#include "pendant/model/authority.h"
#include "pendant/model/script_engine_proxy.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/io.h"

namespace {

struct KindRows {
  int rows;
  const char* prefix;
};

constexpr KindRows kKindRows[] = {{256, "DI_%1"}, {256, "DO_%1"}, {64, "AI_%1"}, {64, "AO_%1"},
                                  {8, "ENC_%1"},  {8, "SDI_%1"},  {8, "SDO_%1"}};

const char* const kSysDiCaptions[] = {
    QT_TRANSLATE_NOOP("IoForm", "TPU ESTOP(0:EStop, 1:Non-EStop)"),
    QT_TRANSLATE_NOOP("IoForm", "TPU ENABLE(0:Not Enabled, 0->1:Enabled)"),
    QT_TRANSLATE_NOOP("IoForm", "AUTO MODE(0:Manual, 1:Auto)"),
    QT_TRANSLATE_NOOP("IoForm", "CAB ESTOP(0:EStop, 1:Non-EStop)"),
    QT_TRANSLATE_NOOP("IoForm", "AUTO STOP(0:Auto Stop, 1:Non-Auto Stop)"),
    QT_TRANSLATE_NOOP("IoForm", "EXT ESTOP(0:EStop, 1:Non-EStop)"),
    QT_TRANSLATE_NOOP("IoForm", "Remote Mode(0:Not Remote, 1:Remote)"),
    QT_TRANSLATE_NOOP("IoForm", "AUTO STOP 2(0:Auto Stop, 1:Non-Auto Stop)"),
};

const char* const kSysDoCaptions[] = {
    QT_TRANSLATE_NOOP("IoForm", "SYSTEM READY(0:Not Ready, 1:Ready)"),
    QT_TRANSLATE_NOOP("IoForm", "MOTOR BRAKE(0:Brake, 1:Release)"),
    QT_TRANSLATE_NOOP("IoForm", "SYS ENABLED(0:Not Enabled, 1:Enabled))"),
    QT_TRANSLATE_NOOP("IoForm", "SYS ALARM(0:No Alarm, 1:Alarm)"),
    QT_TRANSLATE_NOOP("IoForm", "PROG RUN(0:Not Running, 1:Running)"),
    QT_TRANSLATE_NOOP("IoForm", "PROG OPEN(0:Not Open, 1:Open)"),
    QT_TRANSLATE_NOOP("IoForm", "Servo STO"),
    QT_TRANSLATE_NOOP("IoForm", "N/A"),
};

constexpr int kValueColumn = 1;
constexpr int kDescriptionColumn = 2;

bool isDigital(int kind) { return kind == IoForm::Di || kind == IoForm::Do; }
bool isUserPoint(int kind) { return kind <= IoForm::Encoder; }

}  // namespace

IoForm::IoForm(QWidget* parent)
    : ActionPage(tr("DI"), parent), system_(VSystem::instance()), stack_(new QStackedWidget) {
  for (int kind = 0; kind < kKinds; ++kind) stack_->addWidget(tables_[std::size_t(kind)] = createTableView(kind));
  setBody(stack_);

  const Condition userPoint = [this] { return isUserPoint(kind_); };
  const auto currentRow = [this] { return table(kind_)->currentRow(); };
  first_ = &addCommand(tr("Edit"), [this, currentRow] {
    const int row = currentRow();
    if (row < 0) return void(VUtils::warningBox(this, tr("Please select a row first")));
    isDigital(kind_) ? toggle(row) : editValue(row);
  });
  first_->visibleWhen(userPoint).enabledWhen([this] { return mayToggle() || Kit::allowed(Right::Edit); });
  addCommand(tr("Comment"),
             [this, currentRow] {
               const int row = currentRow();
               if (row < 0) return void(VUtils::warningBox(this, tr("Please select a row first")));
               editMemo(row);
             })
      .visibleWhen(userPoint)
      .needs(Right::Edit);
}

LiveTable* IoForm::createTableView(int kind) {
  auto* table = new LiveTable;
  table->setColumns({{"#", 80}, {tr("Value"), 100}, {tr("Description")}});
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setRows(kKindRows[kind].rows, [this, kind](int row) {
    return QStringList{QString(kKindRows[kind].prefix).arg(row + 1), valueText(kind, row), description(kind, row)};
  });
  // A count is preset whole; an analog value may be typed with decimals, which are cut off.
  if (kind == Encoder) table->holdNumbers(kValueColumn, UINumEdit::Kind::Long);
  if (kind == Ai || kind == Ao) table->holdNumbers(kValueColumn, UINumEdit::Kind::Cut);
  table->setCurrentCell(0, 0);
  return table;
}

QString IoForm::valueText(int kind, int row) const {
  switch (kind) {
    case Di: return QString::number(system_.getDi(row));
    case Do: return QString::number(system_.getDo(row));
    case Ai: return QString::number(system_.getAi(row));
    case Ao: return QString::number(system_.getAo(row));
    case Encoder: return QString::number(system_.getEncoder(row));
    case SysDi: return QString::number(system_.sysDiValues[std::size_t(row)]);
    default: return QString::number(system_.sysDoValues[std::size_t(row)]);
  }
}

QString IoForm::description(int kind, int row) const {
  if (kind == SysDi) return tr(kSysDiCaptions[row]);
  if (kind == SysDo) return tr(kSysDoCaptions[row]);
  const QString mapped = mappedName(kind, row);
  return mapped.isEmpty() ? system_.ioMemo(IoType(kind), row) : mapped;
}

QString IoForm::mappedName(int kind, int row) const {
  if (!isDigital(kind) || cfg_.sys_io.enable != 1) return {};
  const auto& pins = kind == Di ? cfg_.sys_io.di : cfg_.sys_io.dout;
  for (int j = int(pins.size()); j-- > 0;) {
    if (pins[std::size_t(j)] == row + 1) return QString(kind == Di ? "SDI_%1" : "SDO_%1").arg(j + 1);
  }
  return {};
}

bool IoForm::mayToggle() const { return isDigital(kind_) && system_.authority->isFactory(); }

void IoForm::setIoType(int kind, const QString& title) {
  kind_ = kind;
  setText(title);
  stack_->setCurrentIndex(kind);
  first_->text = firstCommandText();
  applyRules();
}

QString IoForm::firstCommandText() const {
  if (!isDigital(kind_)) return tr("Edit");
  const int row = table(kind_)->currentRow();
  const bool on = kind_ == Di ? system_.getDi(row) : system_.getDo(row);
  return on ? tr("OFF") : tr("ON");
}

void IoForm::viewWillAppear() {
  if (!rpc_io_get_cfg(system_.rpc, cfg_)) cfg_ = {};
  table(kind_)->refresh();
  ActionPage::viewWillAppear();
}

void IoForm::updateView() {
  table(kind_)->refresh();
  first_->text = firstCommandText();
  ActionPage::updateView();
}

void IoForm::toggle(int row) {
  const bool on = kind_ == Di ? system_.getDi(row) : system_.getDo(row);
  if (!(kind_ == Di ? system_.writeDi(row, !on) : system_.writeDo(row, !on))) return;
  table(kind_)->refresh();
  first_->text = firstCommandText();
  applyRules();
}

void IoForm::editValue(int row) {
  const int kind = kind_;
  table(kind)->editCurrent(kValueColumn, UIKeyboard::Digits, [this, kind, row](int, const QString& text) {
    if (system_.scriptEngineProxy->isRunning()) {
      return system_.warn(tr("The program is running and modifying parameters is not allowed"));
    }
    // The table took only a number of the column's kind.
    if (kind == Encoder) return void(system_.writeEncoder(row, text.trimmed().toLongLong()));
    const int whole = UINumEdit::cut<int>(text);
    kind == Ai ? system_.writeAi(row, whole) : system_.writeAo(row, whole);
  });
}

void IoForm::editMemo(int row) {
  const int kind = kind_;
  table(kind)->editCurrent(kDescriptionColumn, UIKeyboard::Letters, [this, kind, row](int, const QString& text) {
    if (system_.scriptEngineProxy->isRunning()) {
      return system_.warn(tr("The program is running and modifying parameters is not allowed"));
    }
    if (!system_.changeIoMemo(IoType(kind), row, text)) VUtils::warningBox(this, tr("Operation failed."));
    table(kind)->refresh();
  });
}

IoSplitForm::IoSplitForm(QWidget* parent) : UISplitViewController(parent) {
  setText(tr("I/O"));
  setDelegate(this);
  masterController->setup();
  masterController->setCurrentIndexPath(0, 0);
  connect(detailController, &UINavigationController::currentViewControllerChanged, this,
          &IoSplitForm::onDetailViewChanged);
}

QString IoSplitForm::kindText(int kind) {
  static const char* const kTexts[] = {
      QT_TRANSLATE_NOOP("IoSplitForm", "DI"),
      QT_TRANSLATE_NOOP("IoSplitForm", "DO"),
      QT_TRANSLATE_NOOP("IoSplitForm", "AI"),
      QT_TRANSLATE_NOOP("IoSplitForm", "AO"),
      QT_TRANSLATE_NOOP("IoSplitForm", "Encoder Input"),
      QT_TRANSLATE_NOOP("IoSplitForm", "System DI"),
      QT_TRANSLATE_NOOP("IoSplitForm", "System DO"),
  };
  return tr(kTexts[kind]);
}

QWidget* IoSplitForm::cellForRowAt(UITableView*, int, int row) {
  auto* cell = new UITableViewCell(kindText(row));
  cell->imageView->hide();
  return cell;
}

void IoSplitForm::didSelectRowAt(UITableView*, int, int row) {
  auto* page = UIViewController::findViewController<IoForm>();
  if (!page) return;
  detailController->clearViewControllers();
  detailController->showTitleBar();
  page->setIoType(row, kindText(row));
  detailController->pushViewController(page);
}

void IoSplitForm::onDetailViewChanged() {
  const int pages = int(detailController->viewControllers().size());
  if (pages == 1 || pages == 2) setMasterVisible(pages == 1);
}
