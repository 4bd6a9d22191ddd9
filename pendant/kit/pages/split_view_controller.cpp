#include "pendant/kit/pages/split_view_controller.h"

#include <QBoxLayout>

UISplitViewController::UISplitViewController(QWidget* parent)
    : UIViewController(parent),
      masterController(new UITableViewController),
      detailController(new UINavigationController),
      splitLine_(new QFrame) {
  constexpr int kMasterWidth = 150;
  masterController->setFixedWidth(kMasterWidth);
  masterController->setClearsSelectionOnViewWillAppear(false);
  masterController->setTitleStyle(TitleStyleSimple);
  splitLine_->setFrameStyle(QFrame::VLine | int{QFrame::Sunken});

  auto* content = new QWidget;
  auto* layout = new QHBoxLayout(content);
  layout->setContentsMargins({});
  layout->setSpacing(0);
  layout->addWidget(masterController);
  layout->addWidget(splitLine_);
  layout->addWidget(detailController, 1);
  setContentView(content);
  hideTitleBar();
}

void UISplitViewController::setMasterVisible(bool visible) {
  masterController->setVisible(visible);
  splitLine_->setVisible(visible);
}

void UISplitViewController::setText(const QString& text) {
  UIViewController::setText(text);
  masterController->setText(text);
}

void UISplitViewController::setUpdateAuthorityEnabled(bool enabled) {
  UIViewController::setUpdateAuthorityEnabled(enabled);
  detailController->setUpdateAuthorityEnabled(enabled);
}
