// The real main form, with its timers running, connected to the real controller program in a copy of the example cell.
// Work it with `ui::tap(cell.screen(), ...)` and its kin, and with the keys below.
//
//   PendantCell cell(registerSetupPages);
//   cell.logIn(Level::Administrator);
//   UIViewController& tools = cell.open("ToolsForm");
//   ui::tap(cell.screen(), "Edit");
//   cell.screenshot("tool");
//
// A motion error opens its dialog by itself, so a test that causes one says `ui::answer("Ignore")` beforehand.
#pragma once

#include <functional>
#include <memory>

#include "pendant/frame/main_form.h"
#include "pendant/frame/main_window.h"
#include "pendant/model/vsystem.h"
#include "pendant/platform/controls.h"
#include "tests/support/controller_process.h"
#include "tests/support/pendant/operator.h"
#include "tests/support/pendant_cell/rpc_tap.h"
#include "tests/support/temp_cell.h"

/// Copies the pendant program and the files beside it from the build into the cell, for whoever starts it as a process.
void installPendant(const tesmar::test::TempCell& cell);

class PendantCell {
 public:
  using KeyCode = platform::KeyCode;
  using Files = tesmar::test::TempCell;

  /// `registerPages` adds pages to the frame's own. `prepare` may change the cell's files before anything starts.
  /// Returns when the pendant is connected and has refreshed once. Throws when either program does not come up, as do
  /// the functions below when what they wait for does not happen.
  explicit PendantCell(const std::function<void(PageRegistry&)>& registerPages = {},
                       const std::function<void(const Files&)>& prepare = {});
  ~PendantCell();

  /// The USB disk is "root/mnt/udisk" in it, and the pendant's own folder "bin".
  const Files& files() const { return files_; }
  tesmar::test::ControllerProcess& controller() { return *controller_; }
  VSystem& system() { return *system_; }
  MainForm& form() { return *MainForm::instance(); }
  /// The first call reconnects the pendant through a tap.
  RpcTap& tap();
  QWidget* screen() { return window_.get(); }

  // Pages

  /// Goes to the page through its menu row or application button. An application needs its robot role set first.
  UIViewController& open(const QString& className);
  UIViewController& open(Tab tab);
  /// The innermost page on show.
  UIViewController& page();
  /// One status refresh at once, without waiting for the timer.
  void refresh();
  /// Refreshes until the condition holds. False after a generous while.
  [[nodiscard]] bool waitFor(const std::function<bool()>& condition);
  /// Waits for a row of the log pane that contains the text.
  [[nodiscard]] bool waitForLog(const QString& text);
  /// The text of a status bar cell: "status", "frame", "tool", "user", "load", "speed", "program" and so on.
  QString statusText(const char* cell = "status");
  /// Saves `screenshots/<name>.png` in the build folder.
  void screenshot(const QString& name);
  /// Keeps a picture of the page on show, all of whose texts must fit.
  void look(const QString& name);

  // The hardware. Each returns when the pendant has acted on it.

  /// Puts the drawn keypad beside the screen, as the pendant program does on a workstation, and answers the window to
  /// which its PC keys are sent: `QTest::keyClick(cell.keypad(), Qt::Key_K)` is a notch of the wheel.
  QWindow* keypad();

  void press(KeyCode key);
  void release(KeyCode key);
  void tapKey(KeyCode key);
  /// Positive notches are up.
  void turnWheel(int notches);
  /// Turns the key switch and waits for the controller to follow.
  void setMode(OperationMode mode);

  // Short cuts

  /// Sets the level without the password page.
  void logIn(Level level);
  /// With the enabling switch in manual mode, else with the servo key. Waits for the result.
  void setServo(bool on);
  /// Moves the robot's joints, given in degrees, and waits until it is there. The servo must be on in manual mode.
  void moveTo(const SeRobJoint& joints);
  /// Waits until the robot stands.
  void awaitRest();
  /// Ends the controller, starts it again and waits for the pendant to have reloaded.
  void restartController();

 private:
  void require(const std::function<bool()>& condition, const char* what);
  void pressEnablingSwitch();
  void setKey(KeyCode key, bool pressed);

  Files files_{Files::Content::Example};
  const QString earlierDirectory_;
  std::unique_ptr<tesmar::test::ControllerProcess> controller_;
  std::unique_ptr<RpcTap> tap_;
  std::unique_ptr<VSystem> system_;
  std::unique_ptr<MainWindow> window_;
  bool keypadShown_ = false;
};
