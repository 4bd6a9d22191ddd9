// How long the operator waits for the pendant to start, and how much of its period a status refresh takes.
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>

#include "pendant/app/pages.h"
#include "pendant/kit/look.h"
#include "tests/support/pendant_cell/pendant_cell.h"

namespace {

constexpr int kStarts = 5;
constexpr int kRefreshes = 200;
constexpr double kStartGoalMs = 2000;
constexpr double kRefreshGoalMs = 0.05 * 200;

double medianMs(int samples, const std::function<void()>& work) {
  std::vector<double> times;
  for (QElapsedTimer timer; std::ssize(times) < samples; times.push_back(timer.nsecsElapsed() / 1e6)) {
    timer.start();
    work();
  }
  std::ranges::nth_element(times, times.begin() + samples / 2);
  return times[samples / 2];
}

bool report(const char* what, double milliseconds, double goal) {
  const bool met = milliseconds <= goal;
  std::printf("median %s: %.1f ms (goal: at most %.0f)%s\n", what, milliseconds, goal, met ? "" : "   MISSED");
  return met;
}

/// From the start of the real program to its line that says it has loaded everything.
double measureStart() {
  const tesmar::test::TempCell cell(tesmar::test::TempCell::Content::Example);
  tesmar::test::ControllerProcess controller(cell);
  const QString bin = QString::fromStdString(cell.path("bin"));
  if (!controller.await_ready()) qFatal("The controller did not start");
  installPendant(cell);

  return medianMs(kStarts, [&bin] {
    QProcess pendant;
    pendant.setReadChannel(QProcess::StandardError);
    pendant.start(bin + "/kilvaren", QStringList());
    for (QByteArray output; !output.contains("Connected and loaded"); output += pendant.readAll()) {
      if (!pendant.waitForReadyRead()) qFatal("The pendant did not connect:\n%s", output.constData());
    }
    pendant.kill();
    pendant.waitForFinished();
  });
}

/// With the robot jogging, so that the read-outs change; the painting is included.
double measureRefresh() {
  PendantCell cell(registerAllPages);
  cell.open(Tab::Jogging);
  cell.setServo(true);
  cell.press(platform::KeyCode::A1Plus);
  return medianMs(kRefreshes, [&cell] {
    cell.form().refresh();
    QCoreApplication::processEvents();
  });
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const UIApplication application(argc, argv);
  const bool starts = report("start to connected and loaded", measureStart(), kStartGoalMs);
  const bool refreshes = report("status refresh", measureRefresh(), kRefreshGoalMs);
  return starts && refreshes ? 0 : 1;
}
