#include "pendant/frame/output_view.h"

#include <QScrollBar>
#include <QToolButton>
#include <algorithm>

#include "pendant/kit/icons.h"
#include "pendant/kit/look.h"
#include "pendant/model/types.h"

namespace {

constexpr int kOpenHeight = 105;
constexpr int kFoldedHeight = 34;
constexpr int kRowHeight = 20;
constexpr QSize kIconSize(16, 16);
constexpr int kMaxRows = 200;
constexpr int kButtonSize = 24;
constexpr int kButtonGap = 5;
constexpr int kButtonsWidth = 2 * (kButtonSize + kButtonGap);
constexpr int kTextMargins = 14;
constexpr int kNarrowestText = 490;  ///< Stands in while the pane has not been laid out yet.

/// The newest row is always the selected one, and must not tint its icon.
QIcon createLevelIcon(const QString& path, int rgb = UIGlobal::kUntinted) {
  QIcon icon = UIGlobal::createIcon(path, rgb);
  icon.addPixmap(icon.pixmap(kIconSize), QIcon::Selected);
  return icon;
}

QString lineText(const rpc_sys_log_info& record) {
  const rpc_sys_date_time& time = record.time;
  QString text =
      QString::asprintf("%02d-%02d %02d:%02d:%02d ", time.month, time.day, time.hour, time.minute, time.second);
  if (record.code != 0) text += QString::asprintf("%06d ", record.code);
  return text + toQString(record.text);
}

}  // namespace

OutputView::OutputView(QWidget* parent)
    : QListWidget(parent),
      debugIcon_(createLevelIcon(":/assets/icons/action/ic_bug_report_24px.svg")),
      infoIcon_(createLevelIcon(":/assets/icons/action/ic_info_24px.svg", Look::kInformation)),
      warningIcon_(createLevelIcon(":/assets/icons/alert/ic_warning_24px.svg", Look::kWarning)),
      errorIcon_(createLevelIcon(":/assets/icons/alert/ic_error_24px.svg", Look::kCritical)),
      clearButton_(createButton("clearLog", ":/assets/icons/action/ic_delete_forever_24px.svg")),
      zoomButton_(createButton("foldLog", {})) {
  setFrameShape(QFrame::NoFrame);
  setFont(Look::font(10));
  setIconSize(kIconSize);
  setWordWrap(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Whole rows: scrolled by the pixel, the pane would show the top row cut, as 105 pixels hold five rows and a bit.
  setVerticalScrollMode(ScrollPerItem);
  setResizeMode(Adjust);
  setFolded(false);
  connect(clearButton_, &QToolButton::clicked, this, &QListWidget::clear);
  connect(zoomButton_, &QToolButton::clicked, this, [this] { setFolded(!folded_); });
}

QToolButton* OutputView::createButton(const QString& name, const QString& icon) {
  auto* button = new QToolButton(this);
  button->setObjectName(name);
  button->setIcon(QIcon(icon));
  button->setFixedSize(kButtonSize, kButtonSize);
  return button;
}

// Folded, the pane shows the newest row alone, between equal margins: the scroll bar would be squeezed to a stub.
// Each row then takes one line, a long one cut short with an ellipsis, so that a wrapped row does not show a sliver of
// its second line; open, the rows wrap again.
void OutputView::setFolded(bool folded) {
  folded_ = folded;
  setWordWrap(!folded);
  for (int row = 0; row < count(); ++row) setRowText(*item(row), item(row)->text());
  const int margin = folded ? (kFoldedHeight - kRowHeight) / 2 : 0;
  setViewportMargins(0, margin, kButtonsWidth, margin);
  setVerticalScrollBarPolicy(folded ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  setFixedHeight(folded ? kFoldedHeight : kOpenHeight);
  zoomButton_->setIcon(
      QIcon(folded ? ":/assets/icons/content/ic_add_24px.svg" : ":/assets/icons/content/ic_remove_24px.svg"));
  scrollToBottom();
}

QIcon OutputView::levelIcon(rpc_sys_log_level_enum level) const {
  switch (level) {
    case rpc_sys_log_level_enum::Error: return errorIcon_;
    case rpc_sys_log_level_enum::Warning: return warningIcon_;
    case rpc_sys_log_level_enum::Debug: return debugIcon_;
    default: return infoIcon_;
  }
}

void OutputView::print(const rpc_sys_log_info& record, int repeats) {
  const QString text = lineText(record);
  if (repeats > 0) {
    if (count() > 0) setRowText(*item(count() - 1), text + QString("(%1)").arg(repeats + 1));
    return;
  }
  setRowText(*new QListWidgetItem(levelIcon(record.level), {}, this), text);
  if (count() > kMaxRows) delete takeItem(0);
  setCurrentRow(count() - 1);
}

// A long message takes a second line. It is measured here, and again only when the pane's width changes, which spares
// the list from measuring all rows anew whenever one is added.
void OutputView::setRowText(QListWidgetItem& row, const QString& text) {
  row.setText(text);
  if (folded_) {
    row.setSizeHint({0, kRowHeight});
    return;
  }
  const int room = width() - kButtonsWidth - verticalScrollBar()->sizeHint().width() - kIconSize.width() - kTextMargins;
  const int height =
      fontMetrics().boundingRect(0, 0, room > 0 ? room : kNarrowestText, 0, Qt::TextWordWrap, text).height();
  row.setSizeHint({0, std::max(kRowHeight, height + 2)});
}

void OutputView::wheelScroll(bool down) {
  if (count() == 0) return;
  setCurrentRow(currentRow() < 0 ? 0 : std::clamp(currentRow() + (down ? 1 : -1), 0, count() - 1));
}

// This is the viewport's event, so it also comes when the scroll bar appears. The rows were measured for the width
// that the pane had, or for a stand-in before it was laid out: at a new width a row may wrap, or no longer need to.
void OutputView::resizeEvent(QResizeEvent* event) {
  QListWidget::resizeEvent(event);
  if (width() != measuredWidth_) {
    measuredWidth_ = width();
    for (int row = 0; row < count(); ++row) setRowText(*item(row), item(row)->text());
  }
  clearButton_->move(viewport()->width(), 2);
  zoomButton_->move(viewport()->width() + kButtonSize + kButtonGap, 2);
}
