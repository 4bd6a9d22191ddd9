// The pendant's one main screen: status bar, tabs, the current page above the log pane, shortcuts and positions.
//
// It drives everything else from two timers: every 200 ms it refreshes the model and the page on show, and every 10 ms
// it reads the keys and jogs. GUI thread only.
#pragma once

#include <QMap>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "pendant/frame/page_registry.h"

class OutputView;
class PendantKeys;
class PositionColumn;
class QStackedWidget;
class ShortcutColumn;
class StatusBar;
class TabBar;
class UIKeyboard;
class VSystem;

class MainForm : public QWidget {
  Q_OBJECT

 public:
  /// Builds the frame's own pages and all of `pages`.
  explicit MainForm(PageRegistry pages, QWidget* parent = nullptr);
  ~MainForm() override;

  /// Null while there is none. The constructors of pages may already use it to connect to its signals.
  static MainForm* instance() { return _instance; }

  const PageRegistry& pages() const { return pages_; }
  PendantKeys& keys() const { return *keys_; }

  void showTab(Tab tab);
  /// Goes to the menu row or application button that opens the page of that class. False when none does.
  bool showPage(const QString& className);
  /// The root page of the tab on show.
  UIViewController* currentPage() const;

  /// To be called when a plug-in has come or gone.
  void updateTabBar();
  void setOutputViewVisible(bool visible);

  void showInputPanel(QWidget* target);
  void hideInputPanel();
  bool isInputPanelVisible() const;

  /// Starts the two timers. Left alone, the form does so itself two seconds after it was built.
  void startPolling();
  /// One status refresh.
  void refresh();

 signals:
  /// The step key has come up after it started a step; the program page then moves its cursor along.
  void stepKeyReleased();
  /// The logo picture was tapped and there is an "about" picture to show.
  void aboutRequested();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  /// What the operator's rights depend on, besides the level.
  struct RightsBasis {
    OperationMode mode;
    bool servoOn;
    bool running;
    bool operator==(const RightsBasis&) const = default;
  };

  void buildPages();
  void buildLayout();
  void connectSignals();

  void updateAuthority();
  void updateViews();
  void updateShortcutWidget();
  void setShortcutsOpen(bool open);
  void placeKeyboard();

  void onHostConnected();
  void onErrorStateTriggled();
  void onFocusChanged(QWidget* current);
  void onWheel(bool down);

  static MainForm* _instance;

  VSystem& system_;
  PageRegistry pages_;
  PendantKeys* keys_;
  UIKeyboard* keyboard_;
  StatusBar* statusBar_;
  TabBar* tabBar_;
  QStackedWidget* stack_;
  OutputView* outputView_;
  QWidget* shortcutLine_;
  ShortcutColumn* shortcuts_;
  PositionColumn* positions_;
  QWidget* mainRow_;
  QMap<Tab, UIViewController*> tabRoots_;

  QTimer statusTimer_;
  QTimer keyTimer_;
  std::optional<RightsBasis> lastRightsBasis_;
  std::optional<RobotRole> lastRole_;
};
