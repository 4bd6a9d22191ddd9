#include "pendant/iocomm/plc/plc_form.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableWidget>

#include "pendant/iocomm/common/iocomm_widgets.h"
#include "pendant/kit/look.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/system.h"

namespace {

struct Area {
  const char* text;
  int firstWord;
  int bits;
  int rows;
  int columns;
  int labelBase;
};

constexpr Area kAreas[] = {
    {QT_TRANSLATE_NOOP("PlcForm", "Input Relay(X)"), 0, 256, 32, 8, 8},
    {QT_TRANSLATE_NOOP("PlcForm", "Output Relay(Y)"), 8, 256, 32, 8, 8},
    {QT_TRANSLATE_NOOP("PlcForm", "Timer(T)"), 16, 60, 6, 10, 10},
    {QT_TRANSLATE_NOOP("PlcForm", "Counter(C)"), 18, 60, 6, 10, 10},
    {QT_TRANSLATE_NOOP("PlcForm", "System Auxiliary Relay(SM)"), 20, 512, 52, 10, 10},
    {QT_TRANSLATE_NOOP("PlcForm", "Auxiliary Relay(M)"), 36, 512, 52, 10, 10},
};

}  // namespace

PlcForm::PlcForm(QWidget* parent)
    : ActionPage(tr("SoftPLC"), parent), list_(new QListWidget), tables_(new QStackedWidget) {
  QStringList texts;
  for (const Area& area : kAreas) {
    texts << tr(area.text);
    tables_->addWidget(createTableView(area.rows, area.columns, area.labelBase));
  }
  connect(list_, &QListWidget::currentRowChanged, this, &PlcForm::onListIndexChanged);
  setBody(IocommWidgets::listBesideStack(list_, texts, tables_));
  addCommand(tr("Ladder Logic"), [this] { push("PlcProgramForm"); });
}

QTableWidget* PlcForm::createTableView(int rows, int columns, int base) {
  auto* table = new QTableWidget(rows, columns);
  table->setFrameShape(QFrame::NoFrame);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QStringList columnTitles;
  for (int col = 0; col < columns; ++col) {
    columnTitles << QString::number(col);
    table->setColumnWidth(col, 40);
  }
  table->setHorizontalHeaderLabels(columnTitles);
  QStringList rowTitles;
  for (int row = 0; row < rows; ++row) rowTitles << QString("%1").arg(row * columns, 0, base);
  table->setVerticalHeaderLabels(rowTitles);
  table->verticalHeader()->setFixedWidth(50);
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < columns; ++col) {
      auto* item = new QTableWidgetItem;
      item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      table->setItem(row, col, item);
    }
  }
  return table;
}

void PlcForm::onListIndexChanged(int index) {
  if (index >= 0) tables_->setCurrentIndex(index);
}

void PlcForm::updateView() {
  rpc_sys_plc_image image{};
  if (!rpc_sys_get_plc_probe(VSystem::instance().rpc, image)) image = {};
  const int index = list_->currentRow();
  if (index >= 0 && index < int(std::size(kAreas))) {
    const Area& area = kAreas[index];
    auto* table = static_cast<QTableWidget*>(tables_->widget(index));
    QWidget* viewport = table->viewport();
    const int top = std::max(table->rowAt(0), 0);
    const int bottom = table->rowAt(viewport->height() - 1);
    const int end = std::min(bottom < 0 ? 1000 : (bottom + 1) * area.columns, area.bits);
    table->setUpdatesEnabled(false);
    for (int i = top * area.columns; i < end; ++i) {
      const bool on = image[std::size_t(area.firstWord) + std::size_t(i / 32)] >> (i % 32) & 1;
      table->item(i / area.columns, i % area.columns)->setText(on ? "1" : "0");
    }
    table->setUpdatesEnabled(true);
  }
  ActionPage::updateView();
}
