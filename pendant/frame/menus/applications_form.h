// The App tab: a grid of large buttons, one for each application that the robot's role has.
#pragma once

#include <optional>

#include "pendant/frame/menus/menu.h"
#include "pendant/kit/pages/navigation_controller.h"

class QGridLayout;

class ApplicationsForm : public UIViewController {
  Q_OBJECT

 public:
  explicit ApplicationsForm(const PageRegistry& pages);

  void viewWillAppear() override;
  void refreshView() override { viewWillAppear(); }

 private:
  QWidget* createItem(QString text, const QString& icon, const QString& className);

  const PageRegistry& pages_;
  QGridLayout* grid_;
  std::optional<RobotRole> builtFor_;
};

class ApplicationsNaviForm : public UINavigationController, public Menu {
  Q_OBJECT

 public:
  explicit ApplicationsNaviForm(const PageRegistry& pages);

  /// True when no role has any application.
  bool isEmpty() const;
  bool offers(const QString& className) const override;
  void choose(const QString& className) override;

 protected:
  /// The record page of record and replay is left only by closing its record, and never in remote mode.
  void onLeftButtonClicked() override;

 private:
  const PageRegistry& pages_;
};
