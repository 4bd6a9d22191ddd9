#include "pendant/kit/pages/navigation_controller.h"

#include <QPushButton>
#include <QStackedWidget>

UINavigationController::UINavigationController(QWidget* parent) : UIViewController(parent), stack_(new QStackedWidget) {
  stack_->setFrameShape(QFrame::NoFrame);
  // The screen has a fixed size: a page that wants more must not widen the frame around it.
  stack_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  setContentView(stack_);
}

UIViewController* UINavigationController::pageAt(int index) const {
  return static_cast<UIViewController*>(stack_->widget(index));
}

UIViewController* UINavigationController::topViewController() const { return pageAt(stack_->count() - 1); }

UIViewController* UINavigationController::lastViewController() const { return pageAt(stack_->count() - 2); }

QVector<UIViewController*> UINavigationController::viewControllers() const {
  QVector<UIViewController*> pages;
  for (int index = 0; index < stack_->count(); ++index) pages << pageAt(index);
  return pages;
}

void UINavigationController::pushViewController(UIViewController* page) {
  if (!page) {
    qDebug("pushViewController NULL.");
    return;
  }
  page->hideTitleBar();
  page->setNavigationController(this);
  connect(page, &UIViewController::textChanged, this, &UINavigationController::updateTitleBar, Qt::UniqueConnection);
  stack_->removeWidget(page);  // A registered page may still lie further down.
  stack_->addWidget(page);
  showTopPage();
}

void UINavigationController::pushViewController(const QString& className) {
  if (UIViewController* page = findViewController(className)) pushViewController(page);
}

void UINavigationController::popViewController() { popDownTo(stack_->count() - 1); }

void UINavigationController::popToRootViewController() { popDownTo(1); }

void UINavigationController::popToViewController(QWidget* page) { popDownTo(stack_->indexOf(page) + 1); }

void UINavigationController::clearViewControllers() {
  removeAbove(0);
  emit currentViewControllerChanged();
}

void UINavigationController::popDownTo(int count) {
  if (count < 0 || stack_->count() <= count) return;
  for (int index = stack_->count() - 1; index >= count; --index) {
    if (UIViewController* page = pageAt(index)) page->viewWillDisappear();
  }
  removeAbove(count);
  showTopPage();
}

void UINavigationController::removeAbove(int count) {
  // From the bottom up, so that no page on its way out is uncovered and told that it appears.
  while (UIViewController* page = pageAt(count)) {
    disconnect(page, &UIViewController::textChanged, this, nullptr);
    stack_->removeWidget(page);
    if (!page->managed()) page->deleteLater();
  }
}

void UINavigationController::showTopPage() {
  stack_->setCurrentIndex(stack_->count() - 1);
  emit currentViewControllerChanged();
  updateTitleBar();
}

void UINavigationController::updateTitleBar() {
  const UIViewController* below = lastViewController();
  if (below) backButton->setText(below->text().replace('&', "&&"));
  backButton->setVisible(below != nullptr);
  const UIViewController* top = topViewController();
  setText(top ? top->text() : QString());
}

void UINavigationController::setUpdateAuthorityEnabled(bool enabled) {
  if (UIViewController* top = topViewController()) top->setUpdateAuthorityEnabled(enabled);
}

void UINavigationController::updateView() {
  if (UIViewController* top = topViewController()) top->updateView();
}

void UINavigationController::refreshView() {
  if (UIViewController* top = topViewController()) top->refreshView();
}

void UINavigationController::wheelScroll(bool down) {
  if (UIViewController* top = topViewController()) top->wheelScroll(down);
}
