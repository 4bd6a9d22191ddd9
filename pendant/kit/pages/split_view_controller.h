// A list on the left that chooses the pages shown on the right.
#pragma once

#include "pendant/kit/pages/navigation_controller.h"
#include "pendant/kit/pages/table_view_controller.h"

/// A subclass is its own UITableViewDelegate: it calls setDelegate(this), then setup() and usually
/// setCurrentIndexPath(0, 0) on the master, and fills the detail stack from didSelectRowAt().
class UISplitViewController : public UIViewController {
  Q_OBJECT

 public:
  explicit UISplitViewController(QWidget* parent = nullptr);

  UITableViewDelegate* delegate() const { return masterController->delegate(); }
  void setDelegate(UITableViewDelegate* delegate) { masterController->setDelegate(delegate); }
  /// Shows or hides the list with its line; the pages on the right then have the whole width.
  void setMasterVisible(bool visible);

  void setText(const QString& text) override;
  void setUpdateAuthorityEnabled(bool enabled) override;
  void updateView() override { detailController->updateView(); }
  void wheelScroll(bool down) override { detailController->wheelScroll(down); }

  UITableViewController* const masterController;
  UINavigationController* const detailController;

 private:
  QFrame* splitLine_;
};
