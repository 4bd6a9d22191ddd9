#include "pendant/kit/dialogs/combo_dialog.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "pendant/kit/pages/select_view_controller.h"
#include "pendant/kit/vutils.h"

namespace {

constexpr int kSide = 400;

}  // namespace

UIComboDialog::UIComboDialog(QWidget* parent) : UIDialog(parent), list_(new UISelectViewController) {
  setTitleVisible(false);
  setFixedSize(kSide, kSide);
  list_->hideTitleBar();
  // A tap on the marked row is a choice too: the dialog closes as it does for any other row, so that no open pop-up
  // is left to swallow the operator's next tap.
  const auto chosen = [this] {
    if (isVisible()) accept();
  };
  connect(list_, &UISelectViewController::currentIndexChanged, this, chosen);
  connect(list_, &UISelectViewController::rowChosen, this, chosen);

  QPushButton* cancel = VUtils::createButton(tr("Cancel"), Look::kRowHeight);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(5, 5, 5, 5);
  bottom->addWidget(cancel);
  column()->addWidget(list_, 1);
  column()->addLayout(bottom);
}

std::optional<int> UIComboDialog::pick(const QStringList& items, int current, QWidget* parent, const QString& title) {
  UIComboDialog dialog(parent);
  dialog.setTitle(title);
  dialog.setTitleVisible(!title.isEmpty());
  dialog.setFixedHeight(std::min((items.size() + (title.isEmpty() ? 2 : 3)) * Look::kRowHeight, kSide));
  dialog.setItems(items);
  dialog.setSelectedIndex(current);
  return dialog.exec() == Accepted ? std::optional(dialog.selectedIndex()) : std::nullopt;
}

void UIComboDialog::setItems(const QStringList& items, const QList<int>& values) {
  if (!list_->items().isEmpty()) {
    qDebug("SelectViewController items is already setted.");
    return;
  }
  list_->setItems(items, values);
  list_->clear();
  list_->setup();
}

int UIComboDialog::selectedIndex() const { return list_->selectedIndex(); }

void UIComboDialog::setSelectedIndex(int index) { list_->setSelectedIndex(index); }

QString UIComboDialog::selectedText() const { return list_->selectedText(); }

void UIComboDialog::setSelectedText(const QString& text) { list_->setSelectedText(text); }

int UIComboDialog::value() const { return list_->value(); }

void UIComboDialog::setValue(int value) { list_->setValue(value); }

void UIComboDialog::showEvent(QShowEvent* event) {
  UIDialog::showEvent(event);
  // A list that scrolls shows whole rows only, so that none ends half under the button below it.
  const QWidget* viewport = list_->tableView()->viewport();
  const int cut = viewport->height() % Look::kRowHeight;
  if (list_->tableView()->verticalScrollBar()->maximum() > 0 && cut > 0) setFixedHeight(height() - cut);
  list_->scrollToCell(0, selectedIndex());
}
