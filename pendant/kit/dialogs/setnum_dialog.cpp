#include "pendant/kit/dialogs/setnum_dialog.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>
#include <climits>
#include <cmath>

#include "pendant/kit/keyboard/keyboard.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/num_edit.h"

UISetnumDialog::UISetnumDialog(const QString& title, QWidget* parent)
    : UIDialog(parent), edit_(VUtils::createLineEdit()) {
  setFixedSize(240, 300);
  setTitle(title);
  edit_->setProperty(UIKeyboard::kNoKeyboardProperty, 1);
  connect(edit_, &QLineEdit::textChanged, this, &UISetnumDialog::onNumEditChanged);

  auto* keypad = new QGridLayout;
  keypad->setSpacing(6);
  const auto addKey = [keypad](const QString& label, int row, int column) {
    QPushButton* key = VUtils::createButton(label, Look::kRowHeight);
    key->setObjectName(label);
    key->setFocusPolicy(Qt::NoFocus);
    key->setAutoDefault(false);
    key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    keypad->addWidget(key, row, column);
    return key;
  };
  for (int digit = 0; digit <= 9; ++digit) {
    const QString label = QString::number(digit);
    const QPushButton* key = digit == 0 ? addKey(label, 3, 1) : addKey(label, (digit - 1) / 3, (digit - 1) % 3);
    connect(key, &QPushButton::clicked, this, [this, label] { edit_->setText(edit_->text() + label); });
  }
  connect(addKey(tr("Ok"), 3, 0), &QPushButton::clicked, this, &QDialog::accept);
  connect(edit_, &QLineEdit::returnPressed, this, &QDialog::accept);  // Return from a real keyboard.
  cancelButton_ = addKey(tr("Cancel"), 3, 2);
  cancelButton_->setIconSize({24, 24});
  connect(cancelButton_, &QPushButton::clicked, this, &UISetnumDialog::onCancelClicked);

  auto* content = new QVBoxLayout;
  content->setContentsMargins(10, 10, 10, 10);
  content->addWidget(edit_);
  content->addStretch();
  content->addLayout(keypad);
  column()->addLayout(content, 1);
  edit_->setFocus();
}

int UISetnumDialog::intValue() const { return UINumEdit::cut<int>(doubleValue()); }

double UISetnumDialog::doubleValue() const {
  const double value = edit_->text().toDouble();
  return std::isfinite(value) ? value : 0;
}

void UISetnumDialog::accept() {
  if (holdsNumber_ && !UINumEdit::holdsNumber(edit_->text().trimmed(), UINumEdit::Kind::Cut)) {
    edit_->clear();
    return UINumEdit::warnIllegal();
  }
  UIDialog::accept();
}

void UISetnumDialog::onNumEditChanged() {
  const bool empty = edit_->text().isEmpty();
  cancelButton_->setText(empty ? tr("Cancel") : QString());
  cancelButton_->setIcon(empty ? QIcon() : QIcon(":/assets/icons/content/ic_backspace_24px.svg"));
}

void UISetnumDialog::onCancelClicked() {
  if (edit_->text().isEmpty()) {
    reject();
  } else {
    edit_->setText(edit_->text().chopped(1));
  }
}
