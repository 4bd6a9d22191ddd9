// The column of tabs at the left edge of the screen.
#pragma once

#include <QListWidget>

#include "pendant/frame/page_registry.h"

class TabBar : public QListWidget {
  Q_OBJECT

 public:
  explicit TabBar(QWidget* parent = nullptr);

  /// Rebuilds the rows. `Tab::Plugin` gets one only with a `plugin` caption. The current tab stays if it is still
  /// there.
  void updateTabs(const QList<Tab>& tabs, const std::optional<Caption>& plugin);

  /// `Tab::Program` while no row is current.
  Tab currentTab() const;

  /// Does nothing for a tab without a row.
  void setCurrentTab(Tab tab);

 private:
  static Caption caption(Tab tab);
  static QWidget* createTab(const Caption& caption);
  void addTab(Tab tab, const Caption& caption);
};
