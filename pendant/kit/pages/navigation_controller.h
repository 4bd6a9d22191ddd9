// A stack of pages under one title bar with a back button.
#pragma once

#include <QVector>

#include "pendant/kit/pages/view_controller.h"

class QStackedWidget;

/// Shows its top page and hands the main form's hooks on to it. A page that leaves the stack is deleted unless it is
/// managed; the deletion is deferred, so a page may pop itself from one of its own slots.
class UINavigationController : public UIViewController {
  Q_OBJECT

 public:
  explicit UINavigationController(QWidget* parent = nullptr);

  /// Null when the stack is empty.
  UIViewController* topViewController() const;
  /// The page below the top, or null.
  UIViewController* lastViewController() const;
  /// Bottom first.
  QVector<UIViewController*> viewControllers() const;

  void pushViewController(UIViewController* page);
  /// Pushes the registered page of that class, if there is one.
  void pushViewController(const QString& className);
  void popViewController();
  void popToRootViewController();
  /// Pops until `page` is on top; empties the stack when it is not in it.
  void popToViewController(QWidget* page);
  /// Empties the stack without telling the pages and leaves the title bar to the push that follows.
  void clearViewControllers();

  void setUpdateAuthorityEnabled(bool enabled) override;
  void updateView() override;
  void refreshView() override;
  void wheelScroll(bool down) override;

 signals:
  void currentViewControllerChanged();

 protected:
  void onLeftButtonClicked() override { popViewController(); }

 private:
  UIViewController* pageAt(int index) const;
  void popDownTo(int count);
  void removeAbove(int count);
  void showTopPage();
  void updateTitleBar();

  QStackedWidget* stack_;
};
