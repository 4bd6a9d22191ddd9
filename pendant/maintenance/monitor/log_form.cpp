#include "pendant/maintenance/monitor/log_form.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "pendant/kit/icons.h"
#include "pendant/kit/look.h"
#include "pendant/model/vsystem.h"

namespace {

enum Column { Icon, Time, Code, Message };

constexpr int kDetailHeight = 60;
constexpr int kDetailMargin = 4;

}  // namespace

LogForm::LogForm(QWidget* parent)
    : UIViewController(tr("Logs"), parent), table_(new QTableWidget(0, 4)), detail_(new QLabel) {
  icons_ = {UIGlobal::createIcon(":/assets/icons/alert/ic_error_24px.svg", QColor("#dc3545")),
            UIGlobal::createIcon(":/assets/icons/alert/ic_warning_24px.svg", QColor("#ffc107")),
            UIGlobal::createIcon(":/assets/icons/action/ic_info_24px.svg", QColor("#17a2b8")),
            QIcon(":/assets/icons/action/ic_bug_report_24px.svg")};
  createTableView();
  detail_->setWordWrap(true);
  detail_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  detail_->setMargin(kDetailMargin);  // Lines up with the text of the cells above it.
  detail_->setStyleSheet("background-color:#f8f9fa;");
  auto* scroll = new QScrollArea;
  scroll->setFixedHeight(kDetailHeight);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(detail_);

  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(table_, 1);
  column->addWidget(scroll);
  setContentView(content);
  connect(table_, &QTableWidget::currentCellChanged, this, &LogForm::onCurrentCellChanged);
  // Repeats included: one row for each record that the main form prints.
  connect(&VSystem::instance(), &VSystem::logPrinted, this, [this](const rpc_sys_log_info& record) { addLog(record); });
}

void LogForm::createTableView() {
  table_->setHorizontalHeaderLabels({{}, tr("Date and Time"), tr("Code"), tr("Message")});
  table_->horizontalHeader()->setFont(Look::font(11));
  table_->setFont(Look::font(10));
  table_->setColumnWidth(Icon, 30);
  // The titles keep the header's padding, in either language.
  table_->setColumnWidth(Time, std::max(110, table_->horizontalHeader()->sectionSizeHint(Time)));
  table_->setColumnWidth(Code, std::max(60, table_->horizontalHeader()->sectionSizeHint(Code)));
  table_->horizontalHeader()->setStretchLastSection(true);
  // As the other tables of the pendant: the selected row sets no header bold.
  table_->horizontalHeader()->setHighlightSections(false);
  table_->setFrameShape(QFrame::NoFrame);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->hide();
}

const QIcon& LogForm::iconOf(rpc_sys_log_level_enum level) const {
  switch (level) {
    case rpc_sys_log_level_enum::Error: return icons_[0];
    case rpc_sys_log_level_enum::Warning: return icons_[1];
    case rpc_sys_log_level_enum::Debug: return icons_[3];
    default: return icons_[2];
  }
}

void LogForm::addLog(const rpc_sys_log_info& record) {
  if (table_->rowCount() >= kMostRows) table_->removeRow(0);
  const int row = table_->rowCount();
  table_->insertRow(row);
  const rpc_sys_date_time& time = record.time;
  const auto add = [this, row](Column column, QTableWidgetItem* item) {
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    table_->setItem(row, column, item);
  };
  add(Icon, new QTableWidgetItem(iconOf(record.level), {}));
  add(Time, new QTableWidgetItem(QString::asprintf("%02d-%02d %02d:%02d:%02d ", time.month, time.day, time.hour,
                                                   time.minute, time.second)));
  add(Code, new QTableWidgetItem(QString::number(static_cast<std::uint32_t>(record.code))));
  add(Message, new QTableWidgetItem(toQString(record.text)));
  table_->setCurrentCell(row, Icon);
}

void LogForm::onCurrentCellChanged(int currentRow, int, int, int) {
  const QTableWidgetItem* message = currentRow >= 0 ? table_->item(currentRow, Message) : nullptr;
  detail_->setText(message ? message->text() : QString());
}
