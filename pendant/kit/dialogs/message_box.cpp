#include "pendant/kit/dialogs/message_box.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "pendant/kit/icons.h"
#include "pendant/kit/vutils.h"

namespace {

constexpr int kIconSize = 40;

struct ButtonLabel {
  QMessageBox::StandardButton code;
  const char* label;
};

/// In the order in which they stand on the screen.
constexpr ButtonLabel kButtons[] = {
    {QMessageBox::Ok, QT_TRANSLATE_NOOP("UIMessageBox", "Ok")},
    {QMessageBox::Save, QT_TRANSLATE_NOOP("UIMessageBox", "Save")},
    {QMessageBox::SaveAll, QT_TRANSLATE_NOOP("UIMessageBox", "Save All")},
    {QMessageBox::Open, QT_TRANSLATE_NOOP("UIMessageBox", "Open")},
    {QMessageBox::Yes, QT_TRANSLATE_NOOP("UIMessageBox", "Yes")},
    {QMessageBox::YesToAll, QT_TRANSLATE_NOOP("UIMessageBox", "Yes To All")},
    {QMessageBox::No, QT_TRANSLATE_NOOP("UIMessageBox", "No")},
    {QMessageBox::NoToAll, QT_TRANSLATE_NOOP("UIMessageBox", "No To All")},
    {QMessageBox::Abort, QT_TRANSLATE_NOOP("UIMessageBox", "Abort")},
    {QMessageBox::Retry, QT_TRANSLATE_NOOP("UIMessageBox", "Retry")},
    {QMessageBox::Ignore, QT_TRANSLATE_NOOP("UIMessageBox", "Ignore")},
    {QMessageBox::Close, QT_TRANSLATE_NOOP("UIMessageBox", "Close")},
    {QMessageBox::Cancel, QT_TRANSLATE_NOOP("UIMessageBox", "Cancel")},
};

struct IconLook {
  QMessageBox::Icon icon;
  const char* path;
  QRgb color;
};

constexpr IconLook kIcons[] = {
    {QMessageBox::Information, ":/assets/icons/action/ic_info_24px.svg", Look::kInformation},
    {QMessageBox::Warning, ":/assets/icons/alert/ic_warning_24px.svg", Look::kWarning},
    {QMessageBox::Critical, ":/assets/icons/alert/ic_error_24px.svg", Look::kCritical},
    {QMessageBox::Question, ":/assets/icons/action/ic_help_24px.svg", Look::kWarning},
};

}  // namespace

UIMessageBox::UIMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                           QMessageBox::StandardButtons buttons, QWidget* parent)
    : UIDialog(parent), text_(text) {
  setTitle(title);

  auto* iconLabel = new QLabel;
  iconLabel->setFixedWidth(kIconSize);
  iconLabel->setAlignment(Qt::AlignTop);
  iconLabel->setPixmap(iconPixmap(icon, kIconSize));

  auto* textLabel = new QLabel(text);
  textLabel->setTextFormat(Qt::PlainText);
  textLabel->setWordWrap(true);

  auto* message = new QHBoxLayout;
  message->setContentsMargins(15, 15, 15, 10);
  message->setSpacing(12);
  message->addWidget(iconLabel);
  message->addWidget(textLabel, 1);
  column()->addLayout(message);
  column()->addStretch();

  QList<QPushButton*> shown;
  for (const auto& [code, label] : kButtons) {
    if (!buttons.testFlag(code)) continue;
    shown << VUtils::createButton(tr(label));
    connect(shown.back(), &QPushButton::clicked, this, [this, result = code] { done(result); });
  }
  addButtonBar(shown);

  // A long text makes the box higher rather than lose its last lines.
  setFixedHeight(std::clamp(column()->totalHeightForWidth(width()), height(), Look::kScreenSize.height()));
}

QPixmap UIMessageBox::iconPixmap(QMessageBox::Icon icon, int size) {
  for (const IconLook& look : kIcons) {
    if (look.icon == icon) return UIGlobal::createPixmap(look.path, QColor(look.color), {size, size});
  }
  return {};
}
