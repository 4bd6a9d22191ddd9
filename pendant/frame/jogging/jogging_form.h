// The Jogging tab: what the axis keys move and how fast, and the robot-side commands that go with jogging.
// It holds no state of its own; every control shows and changes `JogProxy`.
#pragma once

#include <functional>
#include <optional>

#include "pendant/kit/pages/view_controller.h"
#include "pendant/model/types.h"

class JogProxy;
class RangeFinderView;
class UIActionBar;
class UICombo;
class UISideMenu;
class VSystem;

class JoggingForm : public UIViewController {
  Q_OBJECT

 public:
  explicit JoggingForm(QWidget* parent = nullptr);

  void viewWillAppear() override;
  void refreshView() override { viewWillAppear(); }
  void updateView() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  enum Action { DragAndGo, ClearError, GotoZero, AutoEnable, ProgMode, More };
  enum SideItem { Guard, JointLimits, ResolveCollision, UnmountUdisk, GoHome, RangeFinder, Reboot };

  UICombo* createCombo(const char* name, const std::function<void(int)>& choose);
  QWidget* createSettingsWidget();
  QWidget* createSpeedWidget();
  Choices unitChoices() const;
  void onJogProxySynced();

  void onActionClicked(int action);
  void toggleSideMenu();
  void updateSideMenu();
  QString jointLimitsText() const;
  void placePanels();
  void onSideMenuItemClicked(int item);

  /// Asks which axes are to move, unless the robot's are the only ones. `texts`: robot, external, base, all.
  std::optional<AxisGroups> selectGroups(const QStringList& texts);
  void gotoZero();
  void goHome();
  void shiftLimit();
  void unmountUdisk();

  VSystem& system_;
  JogProxy& jog_;
  UICombo* unit_;
  UICombo* frame_;
  UICombo* axisCoord_;
  UICombo* tool_;
  UICombo* user_;
  UICombo* load_;
  UIActionBar* actionBar_;
  UISideMenu* sideMenu_;
  RangeFinderView* rangeFinder_;
};
