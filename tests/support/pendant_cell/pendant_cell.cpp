#include "tests/support/pendant_cell/pendant_cell.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <stdexcept>

#include "pendant/frame/output_view.h"
#include "pendant/frame/pendant_keys.h"
#include "pendant/kit/pages/split_view_controller.h"
#include "pendant/platform/platform.h"
#include "pendant/platform/sim/keypad_window.h"
#include "pendant/platform/sim/sim.h"

namespace sim = platform::sim;

void installPendant(const tesmar::test::TempCell& cell) {
  QStringList arguments{"-r", "-t", QString::fromStdString(cell.path("bin"))};
  for (const char* name : {"kilvaren", "assets", "locales", "settings.ini"}) {
    arguments << QString::fromStdString(tesmar::test::build_path("bin/") + name);
  }
  if (QProcess::execute("cp", arguments) != 0) throw std::runtime_error("The pendant is not built");
}

PendantCell::PendantCell(const std::function<void(PageRegistry&)>& registerPages,
                         const std::function<void(const Files&)>& prepare)
    : earlierDirectory_(platform::applicationDirectory()) {
  files_.write("bin/settings.ini", "[General]\nlocale=en\n");
  if (prepare) prepare(files_);
  controller_ = std::make_unique<tesmar::test::ControllerProcess>(files_);
  if (!controller_->await_ready()) throw std::runtime_error("The controller did not start:\n" + controller_->log());

  const QString bin = QString::fromStdString(files_.path("bin"));
  ui::installAssets(bin);
  sim::setApplicationDirectory(bin);
  system_ = std::make_unique<VSystem>();
  PageRegistry pages;
  if (registerPages) registerPages(pages);
  window_ = std::make_unique<MainWindow>(std::move(pages));
  window_->show();
  window_->activateWindow();
  if (!ui::waitFor([this] { return system_->isConnected(); })) throw std::runtime_error("The pendant did not connect");
  form().startPolling();
  require([this] { return system_->isEcatReady(); }, "the bus to be ready");
  refresh();
}

PendantCell::~PendantCell() {
  window_.reset();
  ui::settle();
  system_.reset();
  sim::setApplicationDirectory(earlierDirectory_);
}

RpcTap& PendantCell::tap() {
  if (!tap_) {
    tap_ = std::make_unique<RpcTap>();
    system_->setHost(RpcTap::kHost);
    if (!system_->connectToRc()) throw std::runtime_error("The pendant did not connect to the tap");
  }
  return *tap_;
}

UIViewController& PendantCell::open(const QString& className) {
  if (!form().showPage(className)) throw std::runtime_error("No menu leads to " + className.toStdString());
  refresh();
  return page();
}

UIViewController& PendantCell::open(Tab tab) {
  form().showTab(tab);
  refresh();
  return page();
}

UIViewController& PendantCell::page() {
  UIViewController* page = form().currentPage();
  while (true) {
    UIViewController* inner = nullptr;
    if (auto* split = qobject_cast<UISplitViewController*>(page)) inner = split->detailController;
    if (auto* stack = qobject_cast<UINavigationController*>(page)) inner = stack->topViewController();
    if (!inner) return *page;
    page = inner;
  }
}

void PendantCell::refresh() {
  form().refresh();
  ui::settle();
}

bool PendantCell::waitFor(const std::function<bool()>& condition) {
  return ui::waitFor([&] {
    form().refresh();
    return condition();
  });
}

void PendantCell::require(const std::function<bool()>& condition, const char* what) {
  if (!waitFor(condition))
    throw std::runtime_error(std::string("Waited in vain for ") + what + '\n' + controller_->log());
}

bool PendantCell::waitForLog(const QString& text) {
  const auto* pane = form().findChild<OutputView*>();
  return waitFor([&] { return !pane->findItems(text, Qt::MatchContains | Qt::MatchCaseSensitive).isEmpty(); });
}

QString PendantCell::statusText(const char* cell) {
  return form().findChild<QWidget*>("statusBar")->findChild<QLabel*>(cell)->text();
}

void PendantCell::screenshot(const QString& name) {
  refresh();
  ui::screenshot(screen(), name);
}

void PendantCell::look(const QString& name) {
  screenshot(name);
  EXPECT_EQ(ui::clippedTexts(&page()), QStringList()) << name.toStdString();
}

void PendantCell::setKey(KeyCode key, bool pressed) {
  sim::setKey(key, pressed);
  ui::settle();          // The driver reads the record,
  form().keys().poll();  // and the tick acts on it.
  ui::settle();
}

QWindow* PendantCell::keypad() {
  if (!std::exchange(keypadShown_, true)) {
    (new sim::KeypadWindow(*screen(), safetyWiring(*system_)))->show();
    window_->activateWindow();
    ui::settle();
  }
  return screen()->windowHandle();
}

void PendantCell::press(KeyCode key) { setKey(key, true); }

void PendantCell::release(KeyCode key) { setKey(key, false); }

void PendantCell::tapKey(KeyCode key) {
  press(key);
  release(key);
}

void PendantCell::turnWheel(int notches) {
  for (int notch = 0; notch < std::abs(notches); ++notch) {
    sim::sendButton(notches > 0 ? platform::Button::WheelUp : platform::Button::WheelDown);
    ui::settle();
  }
}

void PendantCell::setMode(OperationMode mode) {
  using enum platform::Button;
  sim::sendButton(mode == OperationMode::Manual ? Manual : mode == OperationMode::Automatic ? Automatic : Remote);
  require([&] { return system_->reportedMode() == mode; }, "the operation mode");
}

void PendantCell::logIn(Level level) {
  if (!system_->authority->setRole(level)) throw std::runtime_error("The controller refused the level");
  form().currentPage()->setUpdateAuthorityEnabled(true);
  refresh();
}

void PendantCell::setServo(bool on) {
  refresh();
  if (system_->reportedMode() != OperationMode::Manual) {
    if (system_->isPowered() != on) tapKey(KeyCode::Servo);
  } else if (system_->isPowered() != on) {
    on ? pressEnablingSwitch() : system_->toggleGuard();
  }
  require([&] { return on ? system_->motionState() >= MotionState::Enable : !system_->isServoOn(); }, "the servo");
}

void PendantCell::pressEnablingSwitch() {
  // The controller acts on the switch's edge, and looks at the switch once a cycle: a release and a press that both
  // fall between two of its looks are no edge. So the switch is let go and pressed again until the drives start. A
  // repeat that comes while they start may stop them, and the next one starts them again: a slow cycle costs repeats,
  // never the result.
  constexpr int kRepeatMs = 2000;
  QElapsedTimer waited;
  waited.start();
  do {
    if (system_->getSysDi(SysDi::EnablingSwitch)) system_->toggleGuard();
    system_->toggleGuard();
    if (ui::waitFor(
            [this] {
              form().refresh();
              return system_->motionState() >= MotionState::Enabling;
            },
            kRepeatMs))
      return;
  } while (!waited.hasExpired(ui::kPatienceMs));
}

void PendantCell::moveTo(const SeRobJoint& joints) {
  refresh();
  rpc_se_point point{.is_joint = 1};
  system_->getCurrentSePoint(point);
  point.robot_values = joints;
  if (!system_->jogProxy->movePoint(point)) throw std::runtime_error("The move was refused\n" + controller_->log());
  const auto near = [](double actual, double wanted) { return std::abs(actual - wanted) < 1e-3; };
  require([&] { return std::ranges::equal(system_->curSeRobJoint, joints, near); }, "the robot to arrive");
  awaitRest();
}

void PendantCell::awaitRest() {
  require(
      [this] {
        const MotionState state = system_->motionState();
        return state != MotionState::Move && state != MotionState::Stop && !system_->motionInfo.busy;
      },
      "the robot to stand");
  refresh();
}

void PendantCell::restartController() {
  controller_->stop();
  refresh();
  controller_->start();
  if (!controller_->await_ready()) throw std::runtime_error("The controller did not start:\n" + controller_->log());
  require([this] { return system_->isConnected() && system_->isEcatReady(); }, "the pendant to reconnect");
}
