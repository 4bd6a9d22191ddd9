#include "pendant/iocomm/io/io_settings_form.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableWidget>

#include "pendant/iocomm/common/iocomm_widgets.h"
#include "pendant/kit/dialogs/combo.h"
#include "pendant/kit/widgets/num_edit.h"
#include "pendant/kit/widgets/table_widget.h"
#include "pendant/model/types.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/io.h"

namespace {

const char* const kSysDiNames[] = {
    QT_TRANSLATE_NOOP("IoSettingsForm", "TPU ESTOP1"),  QT_TRANSLATE_NOOP("IoSettingsForm", "TPU ENABLE1"),
    QT_TRANSLATE_NOOP("IoSettingsForm", "AUTO MODE1"),  QT_TRANSLATE_NOOP("IoSettingsForm", "CAB ESTOP1"),
    QT_TRANSLATE_NOOP("IoSettingsForm", "AUTO STOP1"),  QT_TRANSLATE_NOOP("IoSettingsForm", "EXT ESTOP1"),
    QT_TRANSLATE_NOOP("IoSettingsForm", "Remote Mode"), QT_TRANSLATE_NOOP("IoSettingsForm", "AUTO STOP2"),
};

const char* const kSysDoNames[] = {
    QT_TRANSLATE_NOOP("IoSettingsForm", "SYSTEM READY"), QT_TRANSLATE_NOOP("IoSettingsForm", "MOTOR BRAKE"),
    QT_TRANSLATE_NOOP("IoSettingsForm", "SYS ENABLE"),   QT_TRANSLATE_NOOP("IoSettingsForm", "SYS ALARM"),
    QT_TRANSLATE_NOOP("IoSettingsForm", "PROG RUN"),     QT_TRANSLATE_NOOP("IoSettingsForm", "PROG OPEN"),
    QT_TRANSLATE_NOOP("IoSettingsForm", "Servo STO1"),   QT_TRANSLATE_NOOP("IoSettingsForm", "N/A"),
};

enum BoardColumn { State, Number, Type, FirstRange };

/// Registers that a digital block of `count` points takes, a partly used one counting whole.
int digitalRegisters(int count) { return VUtils::ceil(count, 16); }

constexpr int kRegisterCount = 1024;

RecordStore<rpc_io_cfg> ioStore(const QString& readFailed, const QString& saveFailed) {
  return {
      .read = [](rpc_io_cfg& cfg) { return rpc_io_get_cfg(VSystem::instance().rpc, cfg); },
      .write = [](const rpc_io_cfg& cfg) { return bool(rpc_io_set_cfg(VSystem::instance().rpc, cfg)); },
      .right = Right::Edit,
      .texts = {.readFailed = readFailed, .saveFailed = saveFailed},
  };
}

QStringList serialPortNames(const rpc_io_cfg& cfg) {
  QStringList names;
  for (const rpc_io_serial_port& port : cfg.serial_ports) {
    names << QString("%1 %2").arg(toQString(port.serial), toQString(port.name));
  }
  return names;
}

}  // namespace

IoSettingsForm::IoSettingsForm(QWidget* parent) : SettingsPage(tr("I/O Settings"), parent) {
  store = ioStore(tr("Failed to get io settings"), tr("Failed to set io settings"));

  form.section(tr("General"));
  form.toggle(tr("System I/O Reuses User I/O"), FIELD(sys_io.enable));
  form.toggle(tr("Retain DO"), &rpc_io_cfg::retain_do);

  auto* pins = new QStackedWidget;
  pins->addWidget(createSysIoTable(0));
  pins->addWidget(createSysIoTable(1));
  auto* sides = new QListWidget;
  form.section(tr("System I/O"), IocommWidgets::listBesideStack(sides, {tr("Input"), tr("Output")}, pins));
  sides->setMaximumWidth(90);

  form.section(tr("I/O Boards"), createBoardsWidget());

  form.section(tr("Encoder Filter Level"));
  for (int k = 0; k < int(kRpcEncoders); ++k) form.number(tr("Encoder %1").arg(k + 1), FIELD(enc_flt[std::size_t(k)]));

  const Condition onBoards = [this] { return form.currentSection() == kBoardsSection; };
  const auto withRow = [this](std::function<void(int)> run) {
    return IocommWidgets::onSelectedRow(boards_, std::move(run));
  };
  addCommand(tr("Delete"), withRow([this](int row) {
               if (!VUtils::confirm(this, tr("Clear"), tr("Confirm to clear the selected io board?"))) return;
               copySource_ = -1;
               changeBoard(row, [row](rpc_io_cfg& cfg) { cfg.boards[std::size_t(row)] = {}; });
             }))
      .visibleWhen(onBoards)
      .needs(Right::Edit);
  addCommand(tr("Edit"), withRow([this](int row) {
               copySource_ = -1;
               push(new IoBoardEditForm(row));
             }))
      .visibleWhen(onBoards)
      .needs(Right::Edit);
  addCommand(tr("Copy"), withRow([this](int row) {
               copySource_ = row;
               applyRules();
             }))
      .visibleWhen(onBoards)
      .needs(Right::Edit);
  addCommand(tr("Paste"), withRow([this](int row) {
               const int source = copySource_;
               changeBoard(row, [row, source](rpc_io_cfg& cfg) {
                 cfg.boards[std::size_t(row)] = cfg.boards[std::size_t(source)];
               });
             }))
      .visibleWhen(onBoards)
      .enabledWhen([this] { return copySource_ >= 0; })
      .needs(Right::Edit);
  addSave(tr("Ok"), AfterSave::Leave);
  connect(&form, &FieldForm::currentSectionChanged, this, [this] { applyRules(); });
}

QTableWidget* IoSettingsForm::createSysIoTable(int kind) {
  QTableWidget* table = IocommWidgets::createRowTable(kSysPins, {"#", tr("Name"), tr("User IO Pin")});
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setColumnWidth(0, 70);
  table->setColumnWidth(1, 150);
  table->horizontalHeader()->setStretchLastSection(true);
  for (int row = 0; row < kSysPins; ++row) {
    const std::size_t k = std::size_t(row);
    table->setRowHeight(row, 36);
    table->item(row, 0)->setText(QString(kind == 0 ? "SDI_%1" : "SDO_%1").arg(row + 1));
    table->item(row, 1)->setText(tr(kind == 0 ? kSysDiNames[k] : kSysDoNames[k]));
    UINumEdit* pin = VUtils::createNumEdit(0, 34);
    pin->holdNumbers(UINumEdit::Kind::Whole);
    table->setCellWidget(row, 2, pin);
    const auto field = [ kind, k ](auto& cfg) -> auto& { return kind == 0 ? cfg.sys_io.di[k] : cfg.sys_io.dout[k]; };
    form.bind([pin, field](const rpc_io_cfg& cfg) { pin->setValue(field(cfg)); },
              [pin, field](rpc_io_cfg& cfg) { field(cfg) = pin->intValue(); });
  }
  return table;
}

QWidget* IoSettingsForm::createBoardsWidget() {
  // The kit's table, whose columns give back what they do not need, so that all seven fit beside the sections.
  auto* boards = new UITableWidget;
  boards->setColumns(
      {{"", 12}, {"#", 34}, {tr("Comm Type"), 124}, {tr("DI"), 66}, {tr("DO"), 66}, {tr("AI"), 66}, {tr("AO"), 66}});
  boards->setRowCount(int(kRpcIoBoards));
  for (int row = 0; row < int(kRpcIoBoards); ++row) {
    for (int col = 0; col < boards->columnCount(); ++col) boards->setItem(row, col, new QTableWidgetItem);
    boards->item(row, Number)->setText(QString::number(row + 1));
  }
  boards_ = boards;
  return boards_;
}

void IoSettingsForm::viewWillAppear() {
  copySource_ = -1;
  VSystem& system = VSystem::instance();
  if (rpc_io_get_cfg(system.rpc, cfg_)) rpc_io_get_board_states(system.rpc, states_);
  updateBoards();
  SettingsPage::viewWillAppear();
}

void IoSettingsForm::updateView() {
  if (rpc_io_get_board_states(VSystem::instance().rpc, states_)) updateBoards();
  SettingsPage::updateView();
}

void IoSettingsForm::updateBoards() {
  const QStringList kinds = VSystem::ioBoardKindNames();
  std::array<int, 4> first = {1, 1, 1, 1};
  for (int row = 0; row < int(kRpcIoBoards); ++row) {
    const rpc_io_board& board = cfg_.boards[std::size_t(row)];
    const std::array<int, 4> counts = {board.dic, board.doc, board.aic, board.aoc};
    const bool configured = board.comm_type >= 1 && board.comm_type <= 4;
    const bool online = states_.boards[std::size_t(row)].online == 1;
    boards_->item(row, State)
        ->setBackground(!configured ? QColor(Qt::transparent)
                        : online    ? QColor(64, 217, 125)
                                    : QColor(200, 0, 0));
    boards_->item(row, Type)->setText(configured ? kinds.value(board.comm_type) : QString());
    for (std::size_t kind = 0; kind < 4; ++kind) {
      const bool shown = configured && counts[kind] >= 1;
      boards_->item(row, FirstRange + int(kind))
          ->setText(shown ? QString("[%1-%2]").arg(first[kind]).arg(first[kind] + counts[kind] - 1) : QString());
      if (configured) first[kind] += counts[kind];
    }
  }
}

void IoSettingsForm::changeBoard(int row, const std::function<void(rpc_io_cfg&)>& change) {
  RecordStore<rpc_io_cfg> quiet = store;
  quiet.texts = {.readFailed = store.texts.readFailed};
  rpc_io_cfg sent{};
  const bool written = readChangeWrite(quiet, [&](rpc_io_cfg& cfg) {
    change(cfg);
    sent = cfg;
  });
  if (!written) return;
  cfg_ = sent;
  updateBoards();
  boards_->selectRow(row);
}

IoBoardEditForm::IoBoardEditForm(int index, QWidget* parent)
    : SettingsPage(tr("I/O Deivce Edit"), parent), index_(index) {
  store = ioStore(tr("Failed to get IO config"), tr("Failed to set IO config"));
  store.refusal = [index](const rpc_io_cfg& cfg) { return validateBoard(cfg.boards[std::size_t(index)]); };
  const std::size_t i = std::size_t(index);

  form.bind([this, i](const rpc_io_cfg& cfg) { slot_ = cfg.boards[i]; }, [](rpc_io_cfg&) {});
  Field<UICombo> type =
      form.choice(tr("Comm Type"), FIELD(boards[i].comm_type), VSystem::ioBoardKindNames(), {0, 1, 2, 3, 4})
          .onChange([this] { restoreCommFields(); });
  const auto typeIs = [combo = static_cast<UICombo*>(type)](std::initializer_list<int> types) {
    return [combo, types = std::vector<int>(types)] { return std::ranges::count(types, combo->currentValue()) > 0; };
  };
  form.text(tr("Host"), FIELD(boards[i].host), 15).visibleWhen(typeIs({3}));
  form.number(tr("Port"), FIELD(boards[i].port)).visibleWhen(typeIs({3}));
  serialPorts_ =
      form.choice(tr("Serial Port"), FIELD(boards[i].serial_port), QStringList{"", "", "", "", "", "", "", ""})
          .visibleWhen(typeIs({4}));
  form.number(tr("Slave Id"), FIELD(boards[i].slave)).visibleWhen(typeIs({4}));
  form.number(tr("Scan Rate(ms)"), FIELD(boards[i].scan_rate)).visibleWhen(typeIs({3, 4}));

  const Condition addressed = typeIs({2, 3, 4});
  // Under the way to the board, where there is room, so that the page holds it and the points without scrolling.
  auto* note =
      new QLabel(tr("16 digital signals corresponds to a register;Each analog signal corresponds to a register."));
  note->setWordWrap(true);
  // It wraps within the width of the fields above it, rather than widening them.
  QSizePolicy wrapping(QSizePolicy::Ignored, QSizePolicy::Preferred);
  wrapping.setHeightForWidth(true);
  note->setSizePolicy(wrapping);
  form.wide(note).visibleWhen(addressed);
  form.column();
  form.number(tr("DI Count"), FIELD(boards[i].dic));
  form.number(tr("DI Addr"), FIELD(boards[i].dia)).visibleWhen(addressed);
  form.number(tr("DO Count"), FIELD(boards[i].doc));
  form.number(tr("DO Addr"), FIELD(boards[i].doa)).visibleWhen(addressed);
  form.number(tr("AI Count"), FIELD(boards[i].aic));
  form.number(tr("AI Addr"), FIELD(boards[i].aia)).visibleWhen(addressed);
  form.number(tr("AO Count"), FIELD(boards[i].aoc));
  form.number(tr("AO Addr"), FIELD(boards[i].aoa)).visibleWhen(addressed);
  addOkCancel();
}

bool IoBoardEditForm::load() {
  loading_ = true;
  const bool loaded = SettingsPage::load();
  loading_ = false;
  return loaded;
}

void IoBoardEditForm::restoreCommFields() {
  if (loading_) return;
  rpc_io_cfg shown{};
  form.readInto(shown);
  rpc_io_board& board = shown.boards[std::size_t(index_)];
  board.host = slot_.host;
  board.port = slot_.port;
  board.serial_port = slot_.serial_port;
  board.slave = slot_.slave;
  board.scan_rate = slot_.scan_rate;
  loading_ = true;
  form.setRecord(shown);
  loading_ = false;
}

bool IoBoardEditForm::save() {
  RecordStore<rpc_io_cfg> worded = store;
  worded.texts = texts();
  return readChangeWrite(worded, [this](rpc_io_cfg& cfg) {
    rpc_io_board& board = cfg.boards[std::size_t(index_)];
    const rpc_io_board stored = board;
    form.readInto(cfg);
    // Only the fields of the chosen type are edited; the others stay as the controller has them.
    if (board.comm_type != 3) {
      board.host = stored.host;
      board.port = stored.port;
    }
    if (board.comm_type != 4) {
      board.serial_port = stored.serial_port;
      board.slave = stored.slave;
    }
    if (board.comm_type != 3 && board.comm_type != 4) board.scan_rate = stored.scan_rate;
  });
}

void IoBoardEditForm::viewWillAppear() {
  rpc_io_cfg cfg{};
  if (rpc_io_get_cfg(VSystem::instance().rpc, cfg)) serialPorts_->setItems(serialPortNames(cfg));
  SettingsPage::viewWillAppear();
}

QString IoBoardEditForm::validateBoard(const rpc_io_board& board) {
  if (board.comm_type != 2) return {};
  if (board.dic < 0 || board.doc < 0 || board.aic < 0 || board.aoc < 0) {
    return tr("All values must be greater than or equal to 0");
  }
  if (qint64{board.dia} + digitalRegisters(board.dic) > kRegisterCount) {
    return tr("DI configuration exceeded the register number limit");
  }
  if (qint64{board.doa} + digitalRegisters(board.doc) > kRegisterCount) {
    return tr("DO configuration exceeded the register number limit");
  }
  if (qint64{board.aia} + board.aic > kRegisterCount) return tr("AI configuration exceeded the register number limit");
  if (qint64{board.aoa} + board.aoc > kRegisterCount) return tr("AO configuration exceeded the register number limit");
  return {};
}
