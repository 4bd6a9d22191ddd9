// How long the operator waits for the pendant to start and for a program to open, and how much of its period a status
// refresh takes.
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
constexpr double kOpenGoalMs = 300;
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

void refreshAndPaint(PendantCell& cell) {
  cell.form().refresh();
  QCoreApplication::processEvents();
}

/// With the robot jogging, so that the read-outs change; the painting is included.
double measureRefresh() {
  PendantCell cell(registerAllPages);
  cell.open(Tab::Jogging);
  cell.setServo(true);
  cell.press(platform::KeyCode::A1Plus);
  return medianMs(kRefreshes, [&cell] { refreshAndPaint(cell); });
}

/// Two programs of 1000 lines, opened in turn so that nothing is left on the screen to be reused. The last then runs,
/// and every refresh finds its pointer on another line.
bool measurePrograms() {
  PendantCell cell(registerAllPages, [](const PendantCell::Files& files) {
    for (const std::string name : {"1", "2"}) {
      std::string text;
      for (int block = 1; block <= 250; ++block) {
        const std::string n = std::to_string(block) + name;
        text += "IF (I[1]+" + n + ")<0 AND DI[1]=ON\nMOVL LP[1] V=" + n + " Z=5 ACC=50 NWAIT\nEND\nTIMER T=1\n";
      }
      files.write("prog/LONG" + name + ".prog", text);
    }
  });
  ScriptEngineProxy& engine = *cell.system().scriptEngineProxy;
  std::vector<double> opens;
  for (const char* name : {"LONG1", "LONG2", "LONG1"}) {
    if (engine.hasActiveProgram()) engine.closeProgram();
    ui::tap(&cell.open(Tab::Program), name);
    opens.push_back(medianMs(1, [&cell] { ui::tap(cell.screen(), "Open"); }));
    if (cell.page().text() != name) qFatal("The program did not open");
  }
  std::ranges::sort(opens);

  cell.setServo(true);
  engine.setRunMode(RunMode::Cycle);
  engine.start();
  const auto advance = [&] {
    const int before = engine.programPointer();
    while (engine.sync() && engine.programPointer() == before) {
      if (!engine.isRunning()) qFatal("The program does not run:\n%s", cell.controller().log().c_str());
    }
  };
  std::vector<double> refreshes;
  for (; std::ssize(refreshes) < kRefreshes; advance())
    refreshes.push_back(medianMs(1, [&cell] { refreshAndPaint(cell); }));
  std::ranges::sort(refreshes);

  const bool quick = report("opening of 1000 lines", opens[1], kOpenGoalMs);
  return report("refresh while following them", refreshes[kRefreshes / 2], kRefreshGoalMs) && quick;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const UIApplication application(argc, argv);
  const bool starts = report("start to connected and loaded", measureStart(), kStartGoalMs);
  const bool refreshes = report("status refresh", measureRefresh(), kRefreshGoalMs);
  return measurePrograms() && starts && refreshes ? 0 : 1;
}
