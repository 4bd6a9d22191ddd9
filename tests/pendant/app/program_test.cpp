// The pendant program itself, started in a cell with only the files that the build puts beside it.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <QProcess>
#include <QTest>

#include "pendant/rpc/client.h"
#include "pendant/rpc/files.h"
#include "tests/support/pendant_cell/pendant_cell.h"
#include "tests/support/pendant_cell/remote_keyboard.h"

namespace {

using namespace tesmar::test;

TEST(Program, TakesItsAddressAndFindsAControllerThatStartsLater) {
  const TempCell cell(TempCell::Content::Example);
  installPendant(cell);

  QProcess pendant;
  pendant.start(QString::fromStdString(cell.path("bin/kilvaren")), QStringList());
  ASSERT_TRUE(eventually([&] { return cell.exists("root/pendant_commands.log"); }));
  const ControllerProcess controller(cell);
  EXPECT_TRUE(eventually([&] { return cell.exists("bin/plc_prg.lst"); }));
  EXPECT_EQ(cell.read("root/pendant_commands.log"), "ifconfig eth0 192.168.1.245\n");

  EXPECT_FALSE(pendant.waitForFinished(0)) << pendant.readAllStandardError().toStdString();
  pendant.terminate();
  pendant.waitForFinished();
}

struct stat statusOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status;
}

// A client may put any file in the program's place. The reboot that a touch screen calibration ends with starts the
// program that runs again, and only notes the update that a board would run.
TEST(Program, ItsRebootRunsTheProgramThatWasStartedAndNeverAFileThatAClientWrote) {
  constexpr std::uint16_t kViewerPort = 5917;
  const TempCell cell(TempCell::Content::Example);
  installPendant(cell);
  const ControllerProcess controller(cell);
  const std::string program = cell.path("bin/kilvaren");
  const struct stat started = statusOf(program);

  QProcess pendant;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", QString("vnc:size=1280x720:port=%1").arg(kViewerPort));
  pendant.setProcessEnvironment(environment);
  pendant.setProcessChannelMode(QProcess::MergedChannels);
  pendant.start(QString::fromStdString(program), QStringList());
  QByteArray said;
  const auto waitToSay = [&](const char* text) {
    return ui::waitFor([&] {
      said += pendant.readAll();
      return said.count(text) > 0 || pendant.state() == QProcess::NotRunning;
    });
  };
  ASSERT_TRUE(waitToSay("Connected and loaded"));
  said.clear();
  const qint64 pid = pendant.processId();
  RemoteKeyboard keyboard(kViewerPort);

  // As a client may: a script in the program's place, which would leave its mark were it ever run.
  const std::string ran = cell.path("ran");
  Client client;
  ASSERT_TRUE(client.Connect("127.0.0.1", 5555));
  ASSERT_TRUE(rpc_sys_download_file(&client, rpc_sys_folder_enum::Bin, "kilvaren", "#!/bin/sh\nid > " + ran + "\n"));
  ASSERT_NE(statusOf(program).st_ino, started.st_ino);
  EXPECT_EQ(statusOf(program).st_mode & 07777, 0755U);

  // A1- with A6+ ask for the calibration; once they are let go, A2+ confirms it. Keys that come before the drawn keypad
  // is shown are lost, so the hand tries again until the pendant is seen to reboot.
  const auto rebooted = [&] { return cell.read("root/pendant_commands.log").find("reboot") != std::string::npos; };
  for (int attempt = 0; attempt < 30 && !rebooted(); ++attempt) {
    keyboard.press('q');
    keyboard.press('6');
    QTest::qWait(300);
    keyboard.release('q');
    keyboard.release('6');
    QTest::qWait(300);
    keyboard.press('2');
    keyboard.release('2');
    QTest::qWait(500);
  }

  ASSERT_TRUE(waitToSay("Connected and loaded")) << said.toStdString() << cell.read("root/pendant_commands.log");
  EXPECT_EQ(pendant.state(), QProcess::Running) << said.toStdString();
  EXPECT_EQ(pendant.processId(), pid);
  const struct stat running = statusOf("/proc/" + std::to_string(pid) + "/exe");
  EXPECT_EQ(running.st_dev, started.st_dev);
  EXPECT_EQ(running.st_ino, started.st_ino);
  EXPECT_FALSE(cell.exists("ran"));
  // The pendant that came back found its cell again: it gave its address anew.
  EXPECT_EQ(cell.read("root/pendant_commands.log"),
            "ifconfig eth0 192.168.1.245\nts_calibrate\nupdate " + program + "\nreboot\nifconfig eth0 192.168.1.245\n");
  pendant.terminate();
  pendant.waitForFinished();
}

}  // namespace
