// The pendant's own texts, each where the operator meets it, word for word: operators know them, and scripts that read
// the log match them.
#include <gmock/gmock.h>

#include "pendant/app/pages.h"
#include "pendant/maintenance/jobs/update_job.h"
#include "pendant/model/jog_proxy.h"
#include "tests/support/pendant_cell/pendant_cell.h"

namespace {

/// A place where the pendant shows one of its texts, and how the operator gets there.
struct Place {
  const char* where;
  /// What the pendant showed in boxes or as the page's title; empty for a text that it only logs.
  QStringList (*shown)(PendantCell& cell);
  const char* text;
};

void PrintTo(const Place& place, std::ostream* out) { *out << place.where; }

void go(PendantCell& cell, const QString& menuPage, const QStringList& taps) {
  cell.open(menuPage);
  for (const QString& text : taps) ui::tap(&cell.page(), text);
}

/// The boxes that the tap shows, each answered with Ok.
QStringList boxesOf(PendantCell& cell, const QString& text) { return ui::tapAndAnswer(&cell.page(), text, {"Ok"}); }

const Place kPlaces[] = {
    {"the box at the end of a backup",
     [](PendantCell& cell) {
       go(cell, "BackupAndRestoreForm", {"Backup"});
       ui::type(ui::findField(&cell.page(), "Backup folder"), "texts");
       return boxesOf(cell, "Backup");
     },
     "System backup succeed"},
    {"the log of an update whose controller program is empty",
     [](PendantCell& cell) {
       const QString program = UpdateJob::controllerProgram(cell.system().sysInfo.platform_id);
       cell.files().write("root/mnt/udisk/package/" + program.toStdString(), "");
       go(cell, "GeneralSettingsForm", {"System Update", "Update Software"});
       ui::findField(&cell.page(), "Software Folder")->setProperty("plainText", "/mnt/udisk/package");
       boxesOf(cell, "Update");
       return QStringList();
     },
     "does not exist or is corrunpted"},
    {"the box of a zero set for no axis",
     [](PendantCell& cell) {
       go(cell, "OriginsForm", {"Zero"});
       return boxesOf(cell, "Set Zero");
     },
     "Please select one axis at least"},
    {"the title of the inertia calculator",
     [](PendantCell& cell) {
       go(cell, "LoadsForm", {"3", "Edit", "Calc Inertia"});
       return QStringList{cell.page().text()};
     },
     "Calculate Intertia"},
    {"the box of a tool calibration without points",
     [](PendantCell& cell) {
       go(cell, "ToolsForm", {"5", "Calibrate"});
       return boxesOf(cell, "Ok");
     },
     "All the points should be teached first"},
    {"the log of a move home in automatic mode",
     [](PendantCell& cell) {
       cell.setMode(OperationMode::Automatic);
       cell.setServo(true);
       EXPECT_FALSE(cell.system().jogProxy->goHome(0));
       return QStringList();
     },
     "This operation cannot be performed because The system in Auto mode"},
};

class OwnTexts : public testing::TestWithParam<Place> {
 protected:
  OwnTexts() { cell.logIn(Level::Manufacturer); }

  PendantCell cell{registerAllPages};
};

TEST_P(OwnTexts, StandWhereTheOperatorMeetsThem) {
  const Place& place = GetParam();
  SCOPED_TRACE(place.where);
  const QStringList shown = place.shown(cell);
  if (shown.isEmpty()) {
    EXPECT_TRUE(cell.waitForLog(place.text));
  } else {
    EXPECT_THAT(shown, testing::Contains(QString(place.text)));
  }
}

INSTANTIATE_TEST_SUITE_P(, OwnTexts, testing::ValuesIn(kPlaces));

}  // namespace
