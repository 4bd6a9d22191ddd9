// Holds the main row of the screen without a layout, so that the row can slide up while the keyboard is open.
#pragma once

#include <QWidget>

class MainWrapperWidget : public QWidget {
 public:
  explicit MainWrapperWidget(QWidget* mainWidget) : mainWidget_(mainWidget) { mainWidget->setParent(this); }

  QWidget* mainWidget() const { return mainWidget_; }

 protected:
  void resizeEvent(QResizeEvent*) override { mainWidget_->resize(size()); }

 private:
  QWidget* const mainWidget_;
};
