#include "pendant/iocomm/registers/registers_form.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <limits>

#include "pendant/iocomm/common/iocomm_widgets.h"
#include "pendant/iocomm/fieldbus/register_store.h"
#include "pendant/kit/dialogs/combo_dialog.h"
#include "pendant/kit/forms/live_table.h"
#include "pendant/model/script_engine_proxy.h"
#include "pendant/model/types.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/system.h"

namespace {

constexpr int kBatchRows = 12;  ///< Of ten registers: one read brings 128.

/// The width of a column that shows `widest` whole in the table's cells, and at least `least`.
int columnWidthFor(QTableView& table, const QString& widest, int least) {
  table.ensurePolished();  // The style sheet may set the font.
  QStandardItemModel probe(1, 1);
  probe.setData(probe.index(0, 0), widest);
  QStyleOptionViewItem option;
  option.initFrom(&table);
  option.font = table.font();
  option.widget = &table;
  const int gridLine = table.showGrid() ? 1 : 0;
  return std::max(least, table.itemDelegate()->sizeHint(option, probe.index(0, 0)).width() + gridLine);
}

}  // namespace

const std::array<RegistersSettingsForm::Direction, 9> RegistersSettingsForm::kDirections = {{
    {"SR->R", rpc_mapping_type_enum::SrToR},
    {"R->SR", rpc_mapping_type_enum::RToSr},
    {"SR->3X", rpc_mapping_type_enum::SrToX3},
    {"B->R", rpc_mapping_type_enum::BToR},
    {"I->R", rpc_mapping_type_enum::IToR},
    {"D->R", rpc_mapping_type_enum::DToR},
    {"R->B", rpc_mapping_type_enum::RToB},
    {"R->I", rpc_mapping_type_enum::RToI},
    {"R->D", rpc_mapping_type_enum::RToD},
}};

RegistersForm::RegistersForm(QWidget* parent)
    : ActionPage(tr("Registers"), parent), list_(new QListWidget), stack_(new QStackedWidget) {
  for (const int bank : {System, User}) stack_->addWidget(tables_[std::size_t(bank)] = createTableView(bank));
  connect(list_, &QListWidget::currentRowChanged, this, &RegistersForm::onListIndexChanged);
  setBody(IocommWidgets::listBesideStack(list_, {tr("System Register(SR)"), tr("Register(R)")}, stack_));

  addCommand(tr("Write"), [this] {
    LiveTable* shown = table(User);
    if (shown->currentRow() < 0 || shown->currentColumn() < 0) {
      return void(VUtils::warningBox(this, tr("Warning"), tr("Please select a cell first")));
    }
    const int row = shown->currentRow();
    const int column = shown->currentColumn();
    shown->editCurrent(column, UIKeyboard::Digits,
                       [this, row, column](int, const QString& text) { write(row, column, text); });
  }).visibleWhen([this] {
      return list_->currentRow() == User;
    }).needs(Right::Edit);
  addCommand(tr("Data Format"), [this] {
    const QStringList formats{tr("Decimal"), tr("Hex"), tr("Binary")};
    if (const auto chosen = UIComboDialog::pick(formats, format_, this, tr("Choose data format"))) {
      setDataFormat(*chosen);
      for (LiveTable* each : tables_) {
        fitColumns(*each);
        each->refresh();
      }
    }
  });
  addCommand(tr("Settings"), [this] { push(new RegistersSettingsForm); });
}

LiveTable* RegistersForm::createTableView(int bank) {
  auto* table = new LiveTable;
  fitColumns(*table);
  table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setSelectionBehavior(QAbstractItemView::SelectItems);
  table->setRows(kRows, [this, bank](int row) {
    QStringList texts;
    for (int col = 0; col < kColumns; ++col) {
      const int n = row * kColumns + col;
      texts << (n < kRegisters ? format(values_[std::size_t(bank)][std::size_t(n)], base_) : QString());
    }
    return texts;
  });
  table->setFetch(kBatchRows, [this, bank](int first, int count) { return fetch(bank, first, count); });
  QStringList rowTitles;
  for (int row = 0; row < kRows; ++row) rowTitles << QString::number(row * kColumns);
  table->setVerticalHeaderLabels(rowTitles);
  table->verticalHeader()->show();
  table->verticalHeader()->setFixedWidth(45);
  return table;
}

bool RegistersForm::fetch(int bank, int firstRow, int rows) {
  rpc_sys_register_block block{};
  const int first = firstRow * kColumns;
  Client* rpc = VSystem::instance().rpc;
  const bool read = bank == System ? rpc_sys_read_multi_sys_register(rpc, first, block)
                                   : rpc_sys_read_multi_user_register(rpc, first, block);
  if (!read) block = {};
  auto& values = values_[std::size_t(bank)];
  for (int i = 0; i < rows * kColumns && first + i < kRegisters; ++i)
    values[std::size_t(first) + std::size_t(i)] = block[std::size_t(i)];
  return true;
}

/// The widest register in any base is one of these two.
void RegistersForm::fitColumns(LiveTable& table) const {
  const int least = format_ == 2 ? 150 : 60;
  int width = 0;
  for (const std::int16_t value : {std::numeric_limits<std::int16_t>::min(), std::int16_t(-1)}) {
    width = std::max(width, columnWidthFor(table, format(value, base_), least));
  }
  // Centred, so that a column partly scrolled out of view still shows its number and most of its registers.
  QList<UITableWidget::Column> columns;
  for (int col = 0; col < kColumns; ++col) columns.append({QString::number(col), width, Qt::AlignHCenter});
  table.setColumns(columns);
}

void RegistersForm::setDataFormat(int index) {
  format_ = index;
  base_ = index == 1 ? 16 : index == 2 ? 2 : 10;
}

QString RegistersForm::format(std::int16_t value, int base) {
  if (base == 10) return QString::number(value);
  const QString digits = QString::number(std::uint16_t(value), base);
  return base == 16 ? "0x" + digits : digits + "b";
}

std::optional<std::int16_t> RegistersForm::parse(const QString& text, int base) {
  QString digits = text.trimmed();
  if (base == 16 && digits.startsWith("0x", Qt::CaseInsensitive)) digits.remove(0, 2);
  bool ok = false;
  const qlonglong value = digits.toLongLong(&ok, base);
  if (!ok) return std::nullopt;
  return std::int16_t(std::uint16_t(value & 0xFFFF));
}

void RegistersForm::write(int row, int column, const QString& text) {
  VSystem& system = VSystem::instance();
  const auto value = parse(text, base_);
  if (!value) return UINumEdit::warnIllegal();
  rpc_sys_write_user_register(system.rpc, row * kColumns + column, *value);
}

void RegistersForm::onListIndexChanged(int row) {
  if (row < 0) return;
  stack_->setCurrentIndex(row);
  table(row)->refresh();
  applyRules();
}

void RegistersForm::updateView() {
  if (list_->currentRow() >= 0) table(list_->currentRow())->refresh();
  ActionPage::updateView();
}

RegistersSettingsForm::RegistersSettingsForm(QWidget* parent)
    : SettingsPage(tr("Register Settings"), parent),
      programs_(createTable(kRpcRegisterPrograms, {"#", tr("Program")})),
      mappings_(
          createTable(kRpcRegisterMappings, {"#", tr("Source"), tr("Destination"), tr("Count"), tr("Direction")})) {
  store = registerStore(tr("Failed to get comm config"));
  form.section(tr("General"));
  form.choice(tr("Version"), &rpc_register_cfg_t::version, {tr("Standard"), tr("RevA")}, {0, 1});
  form.toggle(tr("Retain register"), &rpc_register_cfg_t::retain_mem);
  form.toggle(tr("Mapping Enabled"), &rpc_register_cfg_t::mappings_enabled);
  form.number(tr("Connect Timeout(ms)"), &rpc_register_cfg_t::timeout).cutsFraction();
  form.section(tr("Program List"), programs_);
  form.section(tr("Register Mapping"), mappings_);
  form.allFields().needs(Right::Edit);
  programs_->setColumnWidth(0, 50);
  const int widths[] = {40, 120, 100, 60};
  for (int col = 0; col < 4; ++col) mappings_->setColumnWidth(col, widths[col]);

  // An address or a count typed as no whole number is refused as a number edit refuses it: the one before stays.
  connect(mappings_, &QTableWidget::itemChanged, this, [](QTableWidgetItem* item) {
    if (item->column() < 1 || item->column() > 3) return;
    const QString typed = item->text().trimmed();
    if (UINumEdit::holdsNumber(typed, UINumEdit::Kind::Whole)) return item->setData(Qt::UserRole, typed);
    item->setText(item->data(Qt::UserRole).toString());
    UINumEdit::warnIllegal();
  });
  const auto on = [this](Section section) { return [this, section] { return form.currentSection() == section; }; };
  const auto withRow = IocommWidgets::onSelectedRow;
  addCommand(tr("Select Program"),
             withRow(programs_,
                     [this](int row) {
                       const QStringList names =
                           QStringList{""} + VSystem::instance().scriptEngineProxy->getProgramNames();
                       const int current = int(names.indexOf(programs_->item(row, 1)->text()));
                       if (const auto chosen = UIComboDialog::pick(names, current, this, tr("Select a program"))) {
                         programs_->item(row, 1)->setText(names[*chosen]);
                       }
                     }))
      .visibleWhen(on(Programs))
      .needs(Right::Edit);
  const QString editTexts[] = {tr("Edit SRC"), tr("Edit DST"), tr("Edit Count")};
  for (int column = 1; column <= 3; ++column) {
    addCommand(editTexts[column - 1], withRow(mappings_,
                                              [this, column](int row) {
                                                QTableWidgetItem* item = mappings_->item(row, column);
                                                mappings_->setCurrentItem(item);
                                                mappings_->editItem(item);
                                              }))
        .visibleWhen(on(Mappings))
        .needs(Right::Edit);
  }
  addCommand(tr("Select Dir"), withRow(mappings_,
                                       [this](int row) {
                                         QStringList texts;
                                         for (const Direction& direction : kDirections) texts << direction.text;
                                         const int current = int(texts.indexOf(mappings_->item(row, 4)->text()));
                                         if (const auto chosen = UIComboDialog::pick(texts, current, this,
                                                                                     tr("Select Mapping Direction"))) {
                                           mappings_->item(row, 4)->setText(texts[*chosen]);
                                         }
                                       }))
      .visibleWhen(on(Mappings))
      .needs(Right::Edit);
  addSave(tr("Ok"));
  addCancel();
  connect(&form, &FieldForm::currentSectionChanged, this, [this] { applyRules(); });
}

QTableWidget* RegistersSettingsForm::createTable(int rows, const QStringList& titles) {
  QTableWidget* table = IocommWidgets::createRowTable(rows, titles);
  table->horizontalHeader()->setStretchLastSection(true);
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < titles.size(); ++col) {
      // Only the number columns of a mapping are typed into; the rest are chosen.
      QTableWidgetItem* item = table->item(row, col);
      if (col == 0 || col == 4 || titles.size() == 2) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    }
    table->item(row, 0)->setText(QString::number(row + 1));
  }
  return table;
}

bool RegistersSettingsForm::load() {
  const bool loaded = SettingsPage::load();
  rpc_register_cfg_t cfg{};
  if (loaded && store.read(cfg)) showTables(cfg);
  return loaded;
}

void RegistersSettingsForm::showTables(const rpc_register_cfg_t& cfg) {
  for (int row = 0; row < int(kRpcRegisterPrograms); ++row) {
    programs_->item(row, 1)->setText(toQString(cfg.progs[std::size_t(row)].prog));
  }
  for (int row = 0; row < int(kRpcRegisterMappings); ++row) {
    const rpc_register_mapping& mapping = cfg.mappings[std::size_t(row)];
    mappings_->item(row, 1)->setText(QString::number(mapping.source));
    mappings_->item(row, 2)->setText(QString::number(mapping.destination));
    mappings_->item(row, 3)->setText(QString::number(mapping.count));
    const auto* direction = std::ranges::find(kDirections, mapping.type, &Direction::value);
    if (direction != kDirections.end()) mappings_->item(row, 4)->setText(direction->text);
  }
}

void RegistersSettingsForm::readTables(rpc_register_cfg_t& cfg) const {
  for (int row = 0; row < int(kRpcRegisterPrograms); ++row) {
    cfg.progs[std::size_t(row)].prog = rpc_text<80>(programs_->item(row, 1)->text().toStdString());
  }
  for (int row = 0; row < int(kRpcRegisterMappings); ++row) {
    rpc_register_mapping& mapping = cfg.mappings[std::size_t(row)];
    mapping.source = mappings_->item(row, 1)->text().toInt();
    mapping.destination = mappings_->item(row, 2)->text().toInt();
    mapping.count = mappings_->item(row, 3)->text().toInt();
    const QString text = mappings_->item(row, 4)->text();
    const auto* direction = std::ranges::find_if(kDirections, [&](const Direction& each) { return text == each.text; });
    if (direction != kDirections.end()) mapping.type = direction->value;
  }
}

bool RegistersSettingsForm::save() {
  return readChangeWrite(store, [this](rpc_register_cfg_t& cfg) {
    form.readInto(cfg);
    readTables(cfg);
  });
}
