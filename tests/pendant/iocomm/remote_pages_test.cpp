// Remote operation set up from the pendant, against the real controller.
#include <gmock/gmock.h>

#include <QListWidget>
#include <QTableWidget>

#include "pendant/iocomm/iocomm_pages.h"
#include "pendant/iocomm/remote/remote_forms.h"
#include "pendant/iocomm/remote/remote_proxy.h"
#include "pendant/kit/dialogs/dialog.h"
#include "pendant/rpc/remote.h"
#include "tests/support/pendant_cell/pendant_cell.h"

namespace {

using testing::ElementsAre;

class RemotePages : public testing::Test {
 protected:
  RemotePages() { cell.logIn(Level::Programmer); }

  QWidget* page() { return &cell.page(); }
  void tap(const QString& text) { ui::tap(page(), text); }

  rpc_remote_cfg stored() {
    rpc_remote_cfg cfg{};
    EXPECT_TRUE(rpc_remote_get_cfg(system.rpc, cfg));
    return cfg;
  }

  PendantCell cell{registerIocommPages};
  VSystem& system = cell.system();
};

TEST(RemoteJobs, CountTheRunsOfTheirExtraJob) {
  EXPECT_EQ(RemoteForm::extraJobText(0, 0), "?/0");
  QStringList shown;
  for (int count : {0, 1, 2, 3, 4, 6}) shown << RemoteForm::extraJobText(count, 3);
  EXPECT_EQ(shown, (QStringList{"0/3", "1/3", "2/3", "3/3", "1/3", "3/3"}));
}

TEST_F(RemotePages, AConfigurationThatCannotBeReadAfterAConnectionIsReported) {
  system.proxy<RemoteProxy>();
  cell.tap().refuse(kRpcRemoteGetCfg);
  ASSERT_TRUE(system.connectToRc());
  EXPECT_TRUE(cell.waitForLog("Failed to load remote config"));
}

TEST_F(RemotePages, AJobIsSetUpCheckedAndKeptAcrossARestart) {
  const QString program = system.scriptEngineProxy->getProgramNames().value(0);
  ASSERT_FALSE(program.isEmpty());
  cell.open("RemoteForm");
  cell.screenshot("remote");
  tap("Settings");
  ui::fill(page(), "Mode", "Job Scheduling Launch");
  ui::fill(page(), "Remote Mode Speed(%)", "50");
  cell.screenshot("remote-settings");
  ui::tapRow(page()->findChild<QListWidget*>(), RemoteSettingsForm::kJobsSection);  // Its name is also a mode's.
  ui::tapRow(page()->findChild<QTableWidget*>(), 0);
  tap("Edit");
  EXPECT_EQ(cell.page().text(), "Job[1] Edit");
  ui::fill(page(), "Enabled", "on");
  ui::fill(page(), "Program", program);
  ui::answer("Ok");
  tap("Ok");
  EXPECT_THAT(ui::takeMessages(), ElementsAre("Input signal must be greater than 0"));
  ui::fill(page(), "Input Signal", "20");
  ui::fill(page(), "Output Signal", "21");
  cell.screenshot("job-edit");
  tap("Ok");
  EXPECT_EQ(cell.page().text(), "Remote Settings");
  EXPECT_EQ(page()->findChild<QTableWidget*>()->item(0, 2)->text(), program);
  cell.screenshot("remote-jobs");
  ui::tapRow(page()->findChild<QListWidget*>(), 1);
  ui::answer([&](UIDialog& dialog) {
    EXPECT_EQ(dialog.size(), QSize(400, 600));
    ui::screenshot(cell.screen(), "remote-main-program");
    ui::tap(&dialog, program);
  });
  ui::tap(ui::findField(page(), "Main Program"));
  EXPECT_EQ(ui::fieldText(page(), "Main Program"), program);
  cell.screenshot("remote-main-program-launch");
  tap("Ok");
  EXPECT_TRUE(cell.waitForLog("Save remote config successfully"));
  // What was saved is what the jobs page shows, without another read.
  ASSERT_EQ(cell.page().text(), "Remote & Jobs");
  EXPECT_EQ(page()->findChild<QTableWidget*>()->model()->index(0, 1).data(), program);
  EXPECT_EQ(toQString(system.proxy<RemoteProxy>().remoteCfg.program), program);

  cell.restartController();
  const rpc_remote_cfg after = stored();
  EXPECT_EQ(after.mode, rpc_remote_mode_enum::Jobs);
  EXPECT_FLOAT_EQ(after.speed, 0.5f);
  EXPECT_EQ(after.task_enable[0], 1);
  EXPECT_EQ(toQString(after.task_program[0]), program);
  EXPECT_EQ(after.task_di[0], 20);
  EXPECT_EQ(after.task_do[0], 21);
  EXPECT_EQ(toQString(after.program), program);
  cell.open("RemoteForm");
  EXPECT_TRUE(cell.waitFor([&] { return page()->findChild<QTableWidget*>()->model()->index(0, 1).data() == program; }));
}

}  // namespace
