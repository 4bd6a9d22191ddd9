#include "pendant/kit/dialogs/dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>

#include "pendant/kit/vutils.h"

namespace {

constexpr QSize kDialogSize(400, 300);
constexpr int kButtonBarHeight = 56;
constexpr int kButtonWidth = 100;
constexpr QRgb kBorder = qRgb(127, 188, 248);

/// The window that is the pendant's screen. On a workstation it need not stand at the origin.
QWidget* screenWindow(const QWidget* parent) {
  if (parent && parent->window()->isVisible() && !qobject_cast<QDialog*>(parent->window())) return parent->window();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && qobject_cast<QMainWindow*>(window)) return window;
  }
  QWidget* active = QApplication::activeWindow();
  return qobject_cast<QDialog*>(active) ? nullptr : active;
}

}  // namespace

// A dialog is a child of its parent's window, not of the parent: it lives on the caller's stack, so it must survive a
// page that is deleted under it, and it must stay usable when that page is disabled.
UIDialog::UIDialog(QWidget* parent)
    : QDialog(parent ? parent->window() : nullptr, Qt::Popup | Qt::FramelessWindowHint | Qt::CustomizeWindowHint),
      column_(new QVBoxLayout(this)),
      titleLabel_(VUtils::createLabel({})) {
  setFixedSize(kDialogSize);
  titleLabel_->setIndent(10);
  titleLabel_->setFont(Look::headingFont());
  titleLabel_->setTextFormat(Qt::PlainText);
  column_->setSpacing(0);
  column_->setContentsMargins(1, 1, 1, 1);
  column_->addWidget(titleLabel_);
}

UIDialog::~UIDialog() { delete shade_; }

QString UIDialog::title() const { return titleLabel_->text(); }

void UIDialog::setTitle(const QString& title) { titleLabel_->setText(title); }

void UIDialog::setTitleVisible(bool visible) { titleLabel_->setVisible(visible); }

void UIDialog::setVisible(bool visible) {
  delete shade_;
  if (QWidget* screen = visible ? screenWindow(parentWidget()) : nullptr) {
    move(screen->mapToGlobal(QPoint(screen->width() - width(), screen->height() - height()) / 2));
    shade_ = new QWidget(screen);
    shade_->setObjectName("dialogShade");
    shade_->setAttribute(Qt::WA_TransparentForMouseEvents);
    shade_->setGeometry(screen->rect());
    shade_->show();
  }
  QDialog::setVisible(visible);
}

void UIDialog::addButtonBar(const QList<QPushButton*>& buttons) {
  auto* bar = new QWidget;
  bar->setObjectName("dialogButtonBar");
  bar->setFixedHeight(kButtonBarHeight);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins({});
  row->setSpacing(12);
  row->addStretch();
  for (QPushButton* button : buttons) {
    button->setFixedSize(kButtonWidth, Look::kFieldHeight);
    row->addWidget(button);
  }
  row->addStretch();
  column_->addWidget(bar);
}

void UIDialog::mousePressEvent(QMouseEvent* event) {
  setAttribute(Qt::WA_NoMouseReplay);  // The tap that closes the dialog must not also hit what lies under it.
  QDialog::mousePressEvent(event);
}

void UIDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QColor(kBorder));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
