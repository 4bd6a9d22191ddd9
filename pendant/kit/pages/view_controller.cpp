#include "pendant/kit/pages/view_controller.h"

#include <QBoxLayout>
#include <QLabel>
#include <QTableWidget>
#include <algorithm>

#include "pendant/kit/icons.h"
#include "pendant/kit/pages/navigation_controller.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/button.h"

namespace {

constexpr int kContentPosition = 2;  // Below the title bar and its separator.
/// The least size of the back button. A longer title widens it, up to the widest below.
constexpr QSize kBackButtonSize(136, 36);
constexpr int kWidestBackButton = 240;

UIButton* createBackButton() {
  auto* button = new UIButton;
  button->setLeastSize(kBackButtonSize);
  return button;
}

QHBoxLayout* titleAreaLayout(QWidget* area) {
  auto* layout = new QHBoxLayout(area);
  layout->setContentsMargins(5, 0, 5, 0);
  return layout;
}

}  // namespace

QMap<QString, QPointer<UIViewController>> UIViewController::viewControllers;

UIViewController::UIViewController(QWidget* parent) : UIViewController(tr("Title"), parent) {}

UIViewController::UIViewController(const QString& title, QWidget* parent)
    : QWidget(parent),
      backButton(createBackButton()),
      rightButton(new UIButton),
      titleLabel(new QLabel(title)),
      titleBar(new QWidget),
      leftArea_(new QWidget),
      rightArea_(new QWidget),
      separator_(VUtils::createHorizontalLine()),
      layout_(new QVBoxLayout(this)) {
  buildTitleBar();
  layout_->setContentsMargins({});
  layout_->setSpacing(0);
  layout_->addWidget(titleBar);
  layout_->addWidget(separator_);
  setContentView(new QLabel("UIViewController"));
}

void UIViewController::buildTitleBar() {
  backButton->setObjectName("backButton");
  backButton->setIcon(UIGlobal::createIcon(":/assets/icons/hardware/ic_keyboard_arrow_left_24px.svg", Look::kAccent));
  backButton->setIconSize({24, 24});
  backButton->setMinimumSize(kBackButtonSize);
  backButton->setMaximumSize(kWidestBackButton, kBackButtonSize.height());
  backButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  backButton->setFocusPolicy(Qt::ClickFocus);
  connect(backButton, &QPushButton::clicked, this, &UIViewController::onLeftButtonClicked);
  leftArea_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);  // The title gives way to the back button.
  QHBoxLayout* left = titleAreaLayout(leftArea_);
  left->addWidget(backButton);
  left->addStretch();
  backButton->hide();

  QHBoxLayout* right = titleAreaLayout(rightArea_);
  right->addStretch();
  right->addWidget(rightButton);
  rightButton->hide();

  titleLabel->setFont(Look::headingFont());
  titleLabel->setAlignment(Qt::AlignCenter);
  titleLabel->setTextFormat(Qt::PlainText);

  titleBar->setMinimumHeight(Look::kRowHeight);
  auto* bar = new QHBoxLayout(titleBar);
  bar->setContentsMargins({});
  bar->setSpacing(0);
  for (QWidget* part : std::initializer_list<QWidget*>{leftArea_, titleLabel, rightArea_}) bar->addWidget(part, 1);
}

QString UIViewController::text() const { return titleLabel->text(); }

void UIViewController::setText(const QString& text) {
  if (text == titleLabel->text()) return;
  titleLabel->setText(text);
  emit textChanged();
}

void UIViewController::wheelScroll(bool down) {
  auto* table = qobject_cast<QTableWidget*>(window()->focusWidget());
  if (!table || table->rowCount() == 0) return;
  const int row = table->currentRow();
  table->selectRow(row < 0 ? 0 : std::clamp(row + (down ? 1 : -1), 0, table->rowCount() - 1));
}

void UIViewController::setContentView(QWidget* view) {
  if (view == contentView_) return;
  delete std::exchange(contentView_, view);
  if (view) layout_->insertWidget(kContentPosition, view, 1);
}

UINavigationController* UIViewController::navigationController() const {
  return static_cast<UINavigationController*>(navigationController_.data());
}

void UIViewController::setNavigationController(UINavigationController* controller) {
  navigationController_ = controller;
}

void UIViewController::push(UIViewController* page) {
  if (navigationController_) {
    navigationController()->pushViewController(page);
  } else if (page && !page->managed()) {
    page->deleteLater();
  }
}

void UIViewController::push(const QString& className) {
  if (navigationController_) navigationController()->pushViewController(className);
}

void UIViewController::pop() {
  if (navigationController_) navigationController()->popViewController();
}

void UIViewController::setTitleStyle(TitleStyle style) {
  titleStyle_ = style;
  leftArea_->setVisible(style == TitleStyleDefault);
  rightArea_->setVisible(style == TitleStyleDefault);
}

void UIViewController::hideTitleBar() {
  titleBar->hide();
  separator_->hide();
}

void UIViewController::showTitleBar() {
  titleBar->show();
  separator_->show();
}

bool UIViewController::cacheViewController(UIViewController* page) {
  const QString className = page->metaObject()->className();
  if (findViewController(className)) return false;
  page->setManaged(true);
  viewControllers.insert(className, page);
  return true;
}

UIViewController* UIViewController::findViewController(const QString& className) {
  return viewControllers.value(className);
}

void UIViewController::deleteViewControllers() {
  // A page may own another registered page, whose guarded pointer is then null by its turn.
  for (const QPointer<UIViewController>& page : std::exchange(viewControllers, {})) delete page.data();
}

void UIViewController::showEvent(QShowEvent*) {
  viewWillAppearInternal();
  viewWillAppear();
}
