#include "pendant/frame/jogging/range_finder_view.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/table_widget.h"
#include "pendant/model/vsystem.h"

namespace {

enum Column { Name, Value };

}  // namespace

RangeFinderView::RangeFinderView(QWidget* parent)
    : QFrame(parent), status_(VUtils::createLabel(tr("Reference Point(Not Set)"))), table_(new UITableWidget) {
  table_->setColumns({{{}, 100}, {}});
  table_->verticalHeader()->setDefaultSectionSize(Look::kFieldHeight);
  const QStringList names{"X", "Y", "Z", tr("DIS")};
  table_->setRowCount(names.size());
  for (int row = 0; row < names.size(); ++row) table_->setValue(row, Name, names[row]);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(createTitleRow());
  layout->addWidget(createBody(), 1);
}

QWidget* RangeFinderView::createTitleRow() {
  QPushButton* back = VUtils::createButton({});
  back->setIcon(QIcon(":/assets/icons/hardware/ic_keyboard_arrow_left_24px.svg"));
  back->setFixedWidth(50);
  back->setFocusPolicy(Qt::NoFocus);
  connect(back, &QPushButton::clicked, this, &QWidget::hide);

  auto* row = new QWidget;
  row->setObjectName("titleRow");
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(5, 3, 5, 3);
  layout->setSpacing(10);
  layout->addWidget(back);
  layout->addWidget(VUtils::createLabel(tr("Range Finder")), 1);
  return row;
}

QWidget* RangeFinderView::createBody() {
  const auto createButton = [this](const QString& text, void (RangeFinderView::*action)()) {
    QPushButton* button = VUtils::createButton(text);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, action);
    return button;
  };
  auto* body = new QWidget;
  auto* grid = new QGridLayout(body);
  grid->setContentsMargins(6, 0, 6, 0);
  grid->setVerticalSpacing(0);
  grid->addWidget(status_, 0, 0, 1, 2);
  grid->addWidget(createButton(tr("Teach"), &RangeFinderView::teach), 1, 0);
  grid->addWidget(createButton(tr("Goto"), &RangeFinderView::goToReference), 1, 1);
  grid->addWidget(VUtils::createLabel(tr("Moving Distance(mm)")), 2, 0, 1, 2);
  grid->addWidget(table_, 3, 0, 1, 2);
  return body;
}

void RangeFinderView::teach() {
  VSystem& system = VSystem::instance();
  if (!system.syncFrameInfo()) return;
  system.getCurrentSePoint(reference_.emplace());
  status_->setText(tr("Reference Point"));
}

void RangeFinderView::goToReference() {
  if (!reference_) return VUtils::warningBox(this, tr("Please teach the reference point first"));
  VSystem::instance().jogProxy->movePoint(*reference_);
}

void RangeFinderView::updateView() {
  if (!reference_) return;
  rpc_se_point current{};
  VSystem::instance().getCurrentSePoint(current);
  const auto offset = [&](int axis) { return current.robot_values[axis] - reference_->robot_values[axis]; };
  int row = 0;
  for (const double value : {offset(0), offset(1), offset(2), std::hypot(offset(0), offset(1), offset(2))}) {
    table_->setValue(row++, Value, VUtils::populateDouble(value, 3));
  }
}
