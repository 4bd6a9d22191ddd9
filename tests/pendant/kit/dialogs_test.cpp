#include "pendant/kit/dialogs/file_dialog.h"
#include "pendant/kit/dialogs/progress_dialog.h"
#include "pendant/kit/dialogs/setnum_dialog.h"
#include "pendant/kit/vutils.h"
#include "tests/pendant/kit/kit_fixture.h"

namespace {

class Dialogs : public KitFixture {
 protected:
  static void tapOutside(QWidget& dialog) { QTest::mouseClick(&dialog, Qt::LeftButton, {}, {-20, -20}); }

  ui::Screen screen{new UIViewController("Backup"), Look::kScreenSize};
};

TEST_F(Dialogs, ABoxStandsMidScreenAndATapOutsideIsNoYes) {
  screen.move(70, 30);
  ui::answer([&](UIDialog& box) {
    EXPECT_EQ(screen.mapFromGlobal(box.pos()), QPoint(200, 150));
    EXPECT_LT(ui::findButton(&box, "Yes")->x(), ui::findButton(&box, "No")->x());
    ui::screenshot(&screen, "kit-question");
    tapOutside(box);
  });
  EXPECT_EQ(VUtils::questionBox(nullptr, "Backup", "Backup folder already exists, confirm to overwrite?"), 0);
  ui::answer("Yes");
  EXPECT_TRUE(VUtils::confirm(&screen, "Backup", "Sure?"));
}

TEST_F(Dialogs, ABoxGrowsForALongTextAndWorksOverADisabledPage) {
  screen.stack.setEnabled(false);
  ui::answer([](UIDialog& box) {
    EXPECT_EQ(ui::clippedTexts(&box), QStringList());
    ui::tap(&box, "Ok");
  });
  EXPECT_EQ(VUtils::warningBox(&screen.stack, "Warning", QString("A long story. ").repeated(50)), QMessageBox::Ok);
}

TEST_F(Dialogs, CancelOfTheNumberDialogErasesBeforeItCloses) {
  UISetnumDialog dialog("Go to line");
  ui::answer([&](UIDialog&) {
    for (const char* key : {"1", "0", "2", "Cancel"}) ui::tap(&dialog, key);
    ui::screenshot(&screen, "kit-setnum");
    ui::tap(&dialog, "Ok");
  });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(dialog.intValue(), 10);

  ui::answer([&](UIDialog&) {
    for (int taps = 0; taps < 3; ++taps) ui::tap(&dialog, "Cancel");
  });
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);

  ui::answer([&](UIDialog&) {
    ui::tap(&dialog, "7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // From a real keyboard, as Ok.
  });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(dialog.intValue(), 7);
}

// From a real keyboard a number may come with decimals, which its whole number loses toward zero.
TEST_F(Dialogs, TheNumberDialogCutsTheDecimalsOfAWholeNumber) {
  UISetnumDialog dialog("Set Joint No.");
  ui::answer([&](UIDialog&) {
    QTest::keyClicks(QApplication::focusWidget(), "-2.5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(dialog.intValue(), -2);
}

TEST_F(Dialogs, AJobRunsToItsEndWhateverTheOperatorTaps) {
  SteppedProgressDialog dialog("Backup system");
  dialog.setSuccessText("System backup succeed");
  int polls = 0;
  dialog.addStep("Preparing backup folder...", [&] {
    tapOutside(dialog);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    ui::screenshot(&screen, "kit-progress");
    return dialog.isVisible();
  });
  dialog.addStep("Waiting...", [&] {
    if (++polls < 2) dialog.repeatStep();
    return dialog.text() == "Waiting...";
  });
  ui::answer([&](UIDialog&) { tapOutside(dialog); });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(polls, 2);
  EXPECT_EQ(ui::takeMessages(), QStringList{"System backup succeed"});
}

TEST_F(Dialogs, AJobStopsAtItsFirstFailure) {
  SteppedProgressDialog dialog("Backup system");
  dialog.setFailureText("Backup failed, please see the log window for details");
  dialog.addStep(
      "Copying...", [] { return false; }, "Failed to copy");
  dialog.addStep("Removing...", [this] { return log << "removed", true; });
  ui::answer([&](UIDialog&) {
    ui::screenshot(&screen, "kit-progress-failed");
    ui::tap(&dialog, "Ok");
  });
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_EQ(log, QStringList{"Failed to copy"});
}

TEST_F(Dialogs, TheBrowserListsOnlyMatchingFilesAndFolders) {
  for (const char* name : {"LIB.SO", "lib.so.1", "README.txt", "System Volume Information/x", "updates/notes.txt"}) {
    writeFile(QString("/mnt/udisk/") + name, QByteArray(1536, 'x'));
  }
  ui::answer([&](UIDialog& dialog) {
    using namespace testing;
    EXPECT_THAT(ui::texts(&dialog), IsSupersetOf({"/mnt/udisk", "LIB.SO", "1.500K", "updates"}));
    EXPECT_THAT(ui::texts(&dialog), Not(Contains(AnyOf("lib.so.1", "README.txt", "System Volume Information"))));
    ui::tap(&dialog, "updates");
    EXPECT_FALSE(ui::isEnabled(&dialog, "Ok"));
    ui::screenshot(&screen, "kit-files");
    ui::tap(&dialog, "Enter");
    // A folder that holds no file of the kind holds nothing to choose.
    EXPECT_THAT(ui::texts(&dialog), AllOf(Contains("This folder is empty"), Not(Contains("notes.txt"))));
    EXPECT_FALSE(ui::isEnabled(&dialog, "Enter") || ui::isEnabled(&dialog, "Ok"));
    for (const char* step : {"Parent Dir", "LIB.SO", "Ok"}) ui::tap(&dialog, step);
  });
  EXPECT_EQ(VUtils::getOpenFileName(&screen, "Plug-in", "/mnt/udisk/gone", "Libraries (*.so)"), "/mnt/udisk/LIB.SO");
}

TEST_F(Dialogs, ChoosingAFolderListsFoldersOnly) {
  for (const char* name : {"exports/Weld_1.prg", "exports/old/Weld_0.prg"})
    writeFile(QString("/mnt/udisk/") + name, "MOVJ\n");
  ui::answer([&](UIDialog& dialog) {
    using namespace testing;
    EXPECT_THAT(ui::texts(&dialog), AllOf(Contains("old"), Not(Contains("Weld_1.prg"))));
    ui::screenshot(&screen, "kit-files-folder");
    ui::tap(&dialog, "Ok");
  });
  EXPECT_EQ(VUtils::getExistingDirectory(&screen, "Export", "/mnt/udisk/exports"), "/mnt/udisk/exports");
}

TEST_F(Dialogs, TheBrowserNeverLeavesTheDisk) {
  writeFile("/mnt/udisk/a/b/file", "x");
  writeFile("/mnt/udisk2/secret", "x");
  const std::pair<const char*, const char*> starts[] = {{"/mnt/udisk/a/b/", "/mnt/udisk/a/b"},
                                                        {"/mnt/udisk/", "/mnt/udisk"},
                                                        {"/mnt/udisk/..", "/mnt/udisk"},
                                                        {"/mnt/udisk2", "/mnt/udisk"}};
  for (const auto& [start, shown] : starts) {
    ui::answer("Ok");
    EXPECT_EQ(VUtils::getExistingDirectory(&screen, "Backup", start), shown);
  }

  ui::answer([](UIDialog& dialog) {
    ui::tap(&dialog, "Parent Dir");
    ui::tap(&dialog, "Parent Dir");
    EXPECT_FALSE(ui::isEnabled(&dialog, "Parent Dir"));
    ui::tap(&dialog, "Cancel");
  });
  EXPECT_EQ(VUtils::getExistingDirectory(&screen, "Backup", "/mnt/udisk/a/b"), "");
}

}  // namespace
