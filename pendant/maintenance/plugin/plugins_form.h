// The page of the plug-in's tab: it shows the widget that the plug-in made for its last load.
#pragma once

#include <QPointer>

#include "pendant/kit/pages/view_controller.h"

class QVBoxLayout;

class PluginsForm : public UIViewController {
  Q_OBJECT

 public:
  explicit PluginsForm(QWidget* parent = nullptr);

  void viewWillAppear() override { showPlugin(); }

 private:
  void showPlugin();
  /// At once, not later: the widget's code is in the library that is about to go.
  void dropWidget();

  QVBoxLayout* layout_;
  QPointer<QWidget> widget_;
};
