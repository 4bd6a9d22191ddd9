// The main function of every pendant test: the pendant's application object, off screen, in a temporary cell.

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "pendant/kit/look.h"
#include "pendant/platform/sim/sim.h"
#include "tests/support/pendant/operator.h"

namespace {

/// Keeps one test's dialogs and answers away from the next.
class DialogListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { ui::beginTest(); }
  void OnTestEnd(const testing::TestInfo&) override { ui::endTest(); }
};

/// The offscreen platform remarks on every window feature that it lacks.
void printMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (!text.startsWith("This plugin does not support")) fprintf(stderr, "%s\n", qPrintable(text));
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  const QTemporaryDir cell;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(cell.path()));
  qInstallMessageHandler(printMessage);
  ui::installAssets(cell.filePath("bin"));
  platform::sim::setApplicationDirectory(cell.filePath("bin"));

  const UIApplication application(argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new DialogListener);
  return RUN_ALL_TESTS();
}
