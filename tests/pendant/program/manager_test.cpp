#include <QHeaderView>
#include <QTableWidget>

#include "pendant/model/program_info.h"
#include "pendant/rpc/script_run.h"
#include "tests/pendant/program/program_fixture.h"

namespace {

class Manager : public ProgramFixture {
 protected:
  /// Keeps three of the example cell's programs.
  Manager() {
    for (const QString& name : engine.getProgramNames()) {
      if (!QStringList{"DEMO", "DEMO_BEAD", "DEMO_LAMP"}.contains(name)) engine.removeProgram(name);
    }
    cell.open(Tab::Program);
  }

  QTableWidget& table() { return *cell.page().findChild<QTableWidget*>(); }

  QStringList names() {
    QStringList texts;
    for (int row = 0; row < table().rowCount(); ++row) texts << table().item(row, 0)->text();
    return texts;
  }

  void sortBy(int column) {
    QHeaderView* header = table().horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, {header->sectionPosition(column) + 20, 5});
  }

  void chooseOnUsbDisk(const QString& file) {
    ui::answer([file](UIDialog& dialog) {
      if (!file.isEmpty()) ui::tap(&dialog, file);
      ui::tap(&dialog, "Ok");
    });
  }
};

TEST_F(Manager, NamesAreCheckedForNewCopiedAndRenamedPrograms) {
  tap("New");
  for (const QString& name : {QString("a b"), QString(14, u'焊'), QString("DEMO")}) {
    ui::fill(cell.screen(), "Program Name", name);
    ui::answer("Ok");
    tap("OK");
  }
  EXPECT_THAT(ui::takeMessages().join('|').toStdString(),
              testing::MatchesRegex("File names can only.*\\|The filename length.*\\|File name already exists"));
  ui::fill(cell.screen(), "Program Name", QString(13, u'焊'));
  cell.screenshot("program_new");
  QWidget* description = ui::findField(cell.screen(), "Description");
  ui::tap(description);
  ASSERT_TRUE(cell.form().isInputPanelVisible());
  QTest::keyClick(description, Qt::Key_Return);  // From a real keyboard.
  ui::settle();
  EXPECT_FALSE(cell.form().isInputPanelVisible());
  tap({"OK", "Rename"});
  ui::enter("DEMO");
  EXPECT_TRUE(cell.waitForLog("File name already exists"));
  tap("Rename");
  ui::enter("A");
  tap("Comment");
  ui::enter("first");
  tap("More");
  cell.screenshot("program_manager");
  tap("Save As");
  ui::fill(cell.screen(), "New Name", "b");
  cell.screenshot("program_save_as");
  tap("Save");

  sortBy(0);  // Names are told apart without regard to case, and so sorted.
  EXPECT_EQ(names(), QStringList({"A", "b", "DEMO", "DEMO_BEAD", "DEMO_LAMP"}));
  sortBy(0);
  tapAndConfirm("Delete");  // The selection has gone along with b.
  EXPECT_EQ(names(), QStringList({"DEMO_LAMP", "DEMO_BEAD", "DEMO", "A"}));
  EXPECT_TRUE(shows("first"));

  cell.logIn(Level::Operator);
  EXPECT_TRUE(shows("Open") && !shows("New") && !shows("More"));
}

// The controller's names ignore case, and so does the check: the page stays with what was typed on it.
TEST_F(Manager, ANameThatDiffersOnlyInCaseIsTaken) {
  tap("New");
  ui::fill(cell.screen(), "Program Name", "demo");
  ui::fill(cell.screen(), "Description", "welds the left seam");
  ui::answer([&](UIDialog& dialog) {
    cell.screenshot("program_new_case");
    ui::tap(&dialog, "Ok");
  });
  tap("OK");
  cell.refresh();
  cell.screenshot("program_new_case_kept");
  EXPECT_EQ(ui::takeMessages(), QStringList{"File name already exists"});
  EXPECT_EQ(cell.page().text(), "New Program");
  EXPECT_EQ(ui::fieldText(cell.screen(), "Description"), "welds the left seam");
  tap("Cancel");

  ui::tapRow(&table(), int(names().indexOf("DEMO_BEAD")));
  tap("Rename");
  ui::enter("Demo");
  EXPECT_TRUE(cell.waitForLog("File name already exists"));
  cell.screenshot("program_rename_case");
  EXPECT_EQ(names(), QStringList({"DEMO", "DEMO_BEAD", "DEMO_LAMP"}));
  EXPECT_FALSE(ui::texts(cell.screen()).join('|').contains("Operation failed"));
}

TEST_F(Manager, NewestComesFirstAcrossTheTurnOfTheYear) {
  const auto writtenAt = [this](const QString& name, const QDate& day) {
    QFile file(QString::fromStdString(cell.files().path("prog/" + name.toStdString() + ".prog")));
    ASSERT_TRUE(file.open(QIODevice::Append) && file.setFileTime(day.startOfDay(), QFile::FileModificationTime));
  };
  writtenAt("DEMO", {2024, 12, 31});
  writtenAt("DEMO_BEAD", {2025, 1, 1});
  writtenAt("DEMO_LAMP", {2024, 6, 1});
  cell.restartController();
  EXPECT_EQ(names(), QStringList({"DEMO_BEAD", "DEMO", "DEMO_LAMP"}));
}

TEST_F(Manager, ProgramsTravelByUsbDisk) {
  const std::string tooLong = std::string(40, 'n') + ".prog";
  cell.files().write("root/mnt/udisk/IN.PROG", "TIMER T=7\n");
  cell.files().write("root/mnt/udisk/" + tooLong, "RET\n");
  tap("More");
  chooseOnUsbDisk(QString::fromStdString(tooLong));
  tap("Import");
  EXPECT_TRUE(cell.waitForLog("The filename length must be less than 40"));
  EXPECT_FALSE(cell.files().exists("prog/" + tooLong));
  cell.files().write("root/mnt/udisk/README.txt", "Programs of line 2\n");
  cell.files().write("root/mnt/udisk/old/OUT.prog", "RET\n");
  ui::answer([&](UIDialog& dialog) {
    // What cannot be imported is not offered; a folder may hold what can.
    EXPECT_THAT(ui::texts(&dialog), testing::AllOf(testing::IsSupersetOf({"IN.PROG", "old"}),
                                                   testing::Not(testing::Contains("README.txt"))));
    cell.screenshot("program_import");
    ui::tap(&dialog, "IN.PROG");
    ui::tap(&dialog, "Ok");
  });
  tap("Import");
  EXPECT_TRUE(cell.waitForLog("The program file IN.PROG is successfully imported"));

  tap("Open");
  EXPECT_TRUE(hasLines({"TIMER T=7"}));
  add("Motion", "MOVDONE");
  tapAndConfirm("backButton");
  tap("More");
  chooseOnUsbDisk({});
  tap("Export");
  EXPECT_THAT(cell.files().read("root/mnt/udisk/IN.prog"), testing::HasSubstr("TIMER T=7\r\nMOVDONE\r\n"));

  chooseOnUsbDisk("IN.PROG");
  ui::answer("Yes");
  tap({"Import", "Open"});
  EXPECT_TRUE(hasLines({"TIMER T=7"}));
}

TEST_F(Manager, AProgramOpenedFromOutsideShowsUpAndStaysInRemoteMode) {
  cell.setMode(OperationMode::Remote);
  rpc_se_open_prog(system.rpc, "DEMO");
  cell.refresh();
  EXPECT_EQ(cell.page().text(), QString("DEMO"));
  cell.screenshot("program_demo");
  for (const InstructionInfo& line : engine.editingProgram().lines())
    EXPECT_FALSE(line.unparsed) << qPrintable(line.text);
  ui::answer("Ok");
  tap("backButton");
  EXPECT_EQ(ui::takeMessages(), QStringList("Closing the program in remote mode is not allowed"));
}

TEST_F(Manager, BackgroundTasksAreSetStartedAndStopped) {
  createProgram("BACK", {"*A", "TIMER T=10", "JUMP *A"});
  UIViewController& page = cell.open("BgProgForm");
  const auto stateBecomes = [&](const char* state) {
    return cell.waitFor([&] { return table().item(1, 3)->text() == state; });
  };
  ui::tapRow(&table(), 1);
  EXPECT_FALSE(ui::isEnabled(&page, "Start"));
  tap("Set");
  ui::fill(cell.screen(), "Program Name", "BACK");
  cell.screenshot("program_background_set");
  tap({"Ok", "Start"});
  EXPECT_TRUE(stateBecomes("Running"));
  cell.screenshot("program_background");
  ui::answer("Ok");
  tap({"Set", "Pause"});
  EXPECT_TRUE(stateBecomes("Paused"));
  tap("Resume");
  EXPECT_TRUE(stateBecomes("Running"));
  tap("Stop");
  EXPECT_TRUE(stateBecomes("Stopped"));

  ui::tap(&cell.open(Tab::Program), "BACK");
  ui::answer("Ok");
  tap("Delete");
  EXPECT_THAT(
      ui::takeMessages().join('|').toStdString(),
      testing::StartsWith("Please stop the background program first|The current program is a background program"));
}

}  // namespace
