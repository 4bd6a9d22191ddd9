// The pendant program jogging the controller program, and stopped and continued while it does, as a pendant that hangs
// for a while. Its keys come through a remote viewer; the robot is watched through a client of the test's own.
#include <gmock/gmock.h>

#include <QProcess>
#include <chrono>
#include <csignal>
#include <numbers>
#include <string>
#include <thread>

#include "pendant/rpc/client.h"
#include "pendant/rpc/motion_status.h"
#include "pendant/rpc/system.h"
#include "tests/support/pendant_cell/pendant_cell.h"
#include "tests/support/pendant_cell/remote_keyboard.h"

namespace {

using namespace std::chrono_literals;
using namespace tesmar::test;

constexpr std::uint16_t kViewerPort = 5918;
constexpr char kJ6Minus = 'y', kEnablingSwitch = 'g', kManual = 'm', kSpeedUp = 'v';
/// Farther than anything that a stale repeat would move, far less than a second of jogging at full speed.
constexpr double kMovedDegrees = 1;
/// "The jog was stopped because its repeats ceased", as the production log has it.
constexpr char kLapsed[] = " 107279 ";

class StalledJog : public testing::Test {
 protected:
  void SetUp() override {
    installPendant(cell);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", QString("vnc:size=1280x720:port=%1").arg(kViewerPort));
    pendant.setProcessEnvironment(environment);
    pendant.setProcessChannelMode(QProcess::MergedChannels);
    pendant.start(QString::fromStdString(cell.path("bin/kilvaren")), QStringList());
    ASSERT_TRUE(ui::waitFor([&] {
      said += pendant.readAll();
      return said.contains("Connected and loaded") || pendant.state() == QProcess::NotRunning;
    })) << said.toStdString();
    ASSERT_EQ(pendant.state(), QProcess::Running) << said.toStdString();
    ASSERT_TRUE(client.Connect("127.0.0.1", 5555));
    keyboard.emplace(kViewerPort);

    // Keys that come before the drawn keypad is shown are lost: the hand tries again until the pendant follows.
    ASSERT_TRUE(eventually([&] {
      tap(kManual);
      tap(kEnablingSwitch);
      return eventually([&] { return info().state >= rpc_mot_state_enum::Enable; }, 2);
    }));
    ASSERT_TRUE(eventually([&] {
      tap(kSpeedUp);
      return eventually([&] { return info().vel_scale == 1; }, 0.3);
    }));
  }

  void TearDown() override {
    if (pendant.state() == QProcess::Running) ::kill(static_cast<pid_t>(pendant.processId()), SIGCONT);
    pendant.terminate();
    pendant.waitForFinished();
  }

  rpc_mot_motion_info info() {
    rpc_mot_motion_info now;
    EXPECT_TRUE(rpc_mot_get_info(&client, now));
    return now;
  }
  double j6() { return info().axis_info[5].joint_pos * 180 / std::numbers::pi; }
  bool atRest() {
    return eventually([&] {
      const rpc_mot_motion_info now = info();
      return !now.busy && now.state != rpc_mot_state_enum::Move && now.state != rpc_mot_state_enum::Stop;
    });
  }

  void tap(char key) {
    keyboard->press(key);
    std::this_thread::sleep_for(100ms);
    keyboard->release(key);
    std::this_thread::sleep_for(200ms);
  }
  /// Presses J6- and answers once it has moved.
  [[nodiscard]] bool pressJ6() {
    const double from = j6();
    keyboard->press(kJ6Minus);
    return eventually([&] { return j6() < from - kMovedDegrees; }, 5);
  }
  void signal(int number) { ASSERT_EQ(::kill(static_cast<pid_t>(pendant.processId()), number), 0); }
  /// The production log, once all that the controller has logged so far is in it, up to the line before the marker
  /// that says so.
  std::string allLogged() {
    const std::string marker = "logged " + std::to_string(++markers);
    EXPECT_TRUE(
        rpc_sys_add_log(&client, {.level = rpc_sys_log_level_enum::Info, .code = 0, .text = std::string_view(marker)}));
    EXPECT_TRUE(eventually([&] { return controller.log().find(marker) != std::string::npos; }, 10));
    const std::string log = controller.log();
    const std::size_t line = log.rfind('\n', log.find(marker));
    return line == std::string::npos ? "" : log.substr(0, line + 1);
  }
  /// How often the controller has said so far that a jog lapsed, once all that it logged is in the production log.
  int lapsesLogged() {
    const std::string log = allLogged();
    int count = 0;
    for (std::size_t at = log.find(kLapsed); at != std::string::npos; at = log.find(kLapsed, at + 1)) ++count;
    return count;
  }

  const TempCell cell{TempCell::Content::Example};
  const ControllerProcess controller{cell};
  QProcess pendant;
  QByteArray said;
  Client client;
  std::optional<RemoteKeyboard> keyboard;
  int markers = 0;
};

// Key held through the stall, or let go while the pendant stood: the key's news reaches the pendant only once it runs.
// The repeat that the pendant owes when it runs again has the controller say once why the jog stopped, also when the
// robot still brakes from it.
TEST_F(StalledJog, NothingMovesAfterTheControllerStoppedItAndItSaysWhyOnceUntilANewPressWhichJogs) {
  struct Case {
    bool letGoWhileStalled;
    std::chrono::milliseconds stall;  ///< Long enough for the controller to stop the jog, as in the hangs seen.
    /// When the pendant runs again; unless the test itself was held up longer than the stall, and it stands already.
    bool braking;
  };
  for (const auto& [letGoWhileStalled, stall, braking] :
       {Case{false, 2200ms, false}, Case{true, 5000ms, false}, Case{false, 500ms, true}}) {
    SCOPED_TRACE(testing::Message() << (letGoWhileStalled ? "let go while the pendant stood, " : "held, ")
                                    << stall.count() << " ms");
    const int lapses = lapsesLogged();
    ASSERT_TRUE(pressJ6());
    signal(SIGSTOP);
    if (letGoWhileStalled) keyboard->release(kJ6Minus);
    std::this_thread::sleep_for(stall);
    const rpc_mot_motion_info stalled = info();
    signal(SIGCONT);
    ASSERT_TRUE(atRest());
    const double stopped = j6();
    if (!braking) {
      EXPECT_NE(stalled.state, rpc_mot_state_enum::Stop);
      EXPECT_NEAR(stopped, stalled.axis_info[5].joint_pos * 180 / std::numbers::pi, 1e-6) << "it stood already";
    }
    std::this_thread::sleep_for(1s);
    EXPECT_NEAR(j6(), stopped, 1e-6);
    if (!letGoWhileStalled) keyboard->release(kJ6Minus);
    std::this_thread::sleep_for(500ms);
    EXPECT_NEAR(j6(), stopped, 1e-6);
    const int told = lapsesLogged();
    EXPECT_EQ(told - lapses, 1) << controller.log();

    EXPECT_TRUE(pressJ6()) << "a new press jogs";
    keyboard->release(kJ6Minus);
    ASSERT_TRUE(atRest());
    EXPECT_EQ(lapsesLogged(), told) << "a new press is no late repeat";
  }
}

// A finger that lifts and presses again at once: the press comes while the pendant still waits for the robot to stand
// from the release. Each press jogs anew, and neither program has anything to say about it.
TEST_F(StalledJog, AKeyLetGoAndPressedAgainAtOnceJogsAtEachPressAndLogsNothing) {
  const auto state = [&] { return info().state; };
  const std::string before = allLogged();
  said += pendant.readAll();
  const qsizetype saidBefore = said.size();
  ASSERT_TRUE(pressJ6());
  for (int press = 0; press < 20; ++press) {
    SCOPED_TRACE(press);
    keyboard->release(kJ6Minus);
    // The pendant has taken the release once it has stopped the robot.
    ASSERT_TRUE(
        eventually([&] { return state() == rpc_mot_state_enum::Stop || state() == rpc_mot_state_enum::Enable; }));
    keyboard->press(kJ6Minus);
    ASSERT_TRUE(eventually([&] { return state() == rpc_mot_state_enum::Move; }, 5)) << "a new press jogs";
    const double from = j6();
    EXPECT_TRUE(eventually([&] { return j6() < from - kMovedDegrees; }, 5)) << "and moves J6";
  }
  keyboard->release(kJ6Minus);
  ASSERT_TRUE(atRest());
  const std::string log = allLogged();
  // All but the marker line that ends what was logged before.
  const std::string since = log.substr(before.size());
  EXPECT_EQ(since.substr(since.find('\n') + 1), "") << "the controller";
  said += pendant.readAll();
  EXPECT_EQ(said.mid(saidBefore).toStdString(), "") << "the pendant";
}

TEST_F(StalledJog, PressesWithShortPausesBetweenThemEachJog) {
  for (int press = 0; press < 4; ++press) {
    SCOPED_TRACE(press);
    EXPECT_TRUE(pressJ6());
    keyboard->release(kJ6Minus);
    std::this_thread::sleep_for(150ms);
  }
}

}  // namespace
