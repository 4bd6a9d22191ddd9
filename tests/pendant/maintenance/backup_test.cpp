// Backup, factory reset and restore against the real controller, and what each does when it is cut short.
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QProcess>

#include "pendant/kit/vutils.h"
#include "pendant/rpc/files.h"
#include "pendant/rpc/script_programs.h"
#include "pendant/rpc/script_run.h"
#include "pendant/rpc/script_variables.h"
#include "rpc/script_variables.h"
#include "tests/pendant/maintenance/maintenance_fixture.h"
#include "tests/support/outside_folder.h"

namespace {

namespace sim = platform::sim;
using tesmar::test::OutsideFolder;
using tesmar::test::TreePicture;
using Folder = rpc_sys_folder_enum;

constexpr char kDisk[] = "root/mnt/udisk/";

/// The entries that are gone, new or not as they were, by their names.
std::vector<std::string> changed(const TreePicture& before, const TreePicture& after) {
  std::vector<std::string> names;
  for (const auto& [name, entry] : before) {
    if (!after.contains(name))
      names.push_back(name + " is gone");
    else if (after.at(name) != entry)
      names.push_back(name + " is changed");
  }
  for (const auto& [name, entry] : after) {
    if (!before.contains(name)) names.push_back(name + " is new");
  }
  return names;
}
const QString kBackupFailed = "Backup failed, please see the log window for details";
const QString kRestoreFailed = "Recovery failed, please see the log window for details";

class Backup : public MaintenanceTest {
 protected:
  using MaintenanceTest::MaintenanceTest;

  /// Backs the cell up into the folder of that name on the USB disk, through the pages.
  QStringList backUp(const QString& name, const QStringList& answers = {"Ok"}) {
    cell.open("BackupAndRestoreForm");
    tap("Backup");
    ui::type(ui::findField(page(), "Backup folder"), name);
    return tapAndAnswer("Backup", answers);
  }

  /// After a cut link, as the pendant's own watch would in time.
  void reconnect() {
    ASSERT_TRUE(cell.waitFor([this] { return system.connectToRc(); })) << cell.controller().log();
    cell.logIn(Level::Manufacturer);
  }

  void openRestore(const QString& folder) {
    cell.open("BackupAndRestoreForm");
    tap("Restore");
    setPath(folder);
  }

  QStringList restore(const QString& folder) {
    openRestore(folder);
    return tapAndAnswer("Restore", {"Ok"});
  }

  int globalInteger(int index) {
    rpc_se_block<std::int32_t> values{};
    EXPECT_TRUE(rpc_se_data_get_multi_gi(system.rpc, index, 1, values));
    return values[0];
  }

  rpc_se_tool tool(int index) {
    rpc_se_tool tool;
    EXPECT_TRUE(system.getTool(index, tool));
    return tool;
  }
};

TEST_F(Backup, AResetCellComesBackWhole) {
  ASSERT_TRUE(system.setGi(0, 1234));
  const rpc_se_tool torch{.pose = {0.01, 0.02, 0.3, 0, 0.5, 0}};
  ASSERT_TRUE(system.setTool(2, torch));
  const QByteArray program = read("prog/DEMO.prog");
  const QByteArray welding = read("config/aw.yml");
  ASSERT_FALSE(welding.isEmpty());

  cell.open("BackupAndRestoreForm");
  look("backup-menu");
  tap("Backup");
  EXPECT_EQ(field("Backup path"), "/mnt/udisk");
  EXPECT_THAT(field("Backup folder").toStdString(), testing::MatchesRegex(".*_bak_20[0-9]{6}_[0-9]{6}"));
  look("backup");
  ui::type(ui::findField(page(), "Backup path"), "/tmp");  // Chosen with "Browse...", never typed.
  EXPECT_EQ(field("Backup path"), "/mnt/udisk");
  ui::type(ui::findField(page(), "Backup folder"), "cell");
  ui::answer([this](UIDialog& done) {
    cell.screenshot("maintenance-backup-done");
    ui::tap(&done, "Ok");
  });
  tap("Backup");
  EXPECT_THAT(ui::takeMessages(), ElementsAre("System backup succeed"));
  EXPECT_EQ(pageName(), "BackupAndRestoreForm");
  EXPECT_EQ(read(QString(kDisk) + "cell/prog/DEMO.prog"), program);
  EXPECT_EQ(read(QString(kDisk) + "cell/config/aw.yml"), welding);
  EXPECT_THAT(filesIn(QString(kDisk) + "cell/temp"), Contains("ecat.log"));
  EXPECT_THAT(QDir(path(kDisk)).entryList(QDir::Dirs | QDir::NoDotAndDotDot), ElementsAre("cell"));

  tap("Factory Reset");
  look("factory-reset");
  EXPECT_THAT(tapAndAnswer("Clear", {"Yes", "Ok"}),
              ElementsAre("Confirm to clear the selected data?",
                          "Factory settings have been restored,\nclick OK to restart the system"));
  awaitRestart();
  EXPECT_FALSE(exists("prog/DEMO.prog") || exists("config/aw.yml"));
  EXPECT_EQ(globalInteger(0), 0);
  EXPECT_EQ(tool(2).pose.z, 0);
  EXPECT_TRUE(exists("config/motion.yml") && exists("config/motor_zero.conf"));

  openRestore("/mnt/udisk/cell");
  look("restore");
  EXPECT_THAT(tapAndAnswer("Restore", {"Ok"}),
              ElementsAre("The system recovery is successful,\nplease restart the system"));
  EXPECT_THAT(sim::recordedCommands(), Contains("reboot"));
  awaitRestart();
  EXPECT_EQ(read("prog/DEMO.prog"), program);
  EXPECT_EQ(read("config/aw.yml"), welding);
  EXPECT_EQ(globalInteger(0), 1234);
  EXPECT_EQ(tool(2).pose.z, 0.3);

  ASSERT_TRUE(system.scriptEngineProxy->openProgram("DEMO"));
  cell.setMode(OperationMode::Automatic);
  cell.setServo(true);
  const SeRobJoint start = system.curSeRobJoint;
  ASSERT_TRUE(rpc_se_start(system.rpc));
  EXPECT_TRUE(cell.waitFor([&] { return system.scriptEngineProxy->isRunning() && system.curSeRobJoint != start; }));
}

TEST_F(Backup, ATargetIsOneNameAndAskedForBeforeItIsReplaced) {
  write(QString(kDisk) + "kept/prog/OLD.prog", "old");
  for (const char* name : {"", "..", ".", "a/b"}) {
    SCOPED_TRACE(name);
    EXPECT_THAT(backUp(name, {"Ok"}), ElementsAre(QString(*name ? "The backup folder must be a name without \"/\", "
                                                                  "\".\" or \"..\""
                                                                : "Absolute path is empty!")));
  }
  EXPECT_THAT(backUp("kept", {"No"}), ElementsAre("Backup folder already exists, confirm to overwrite?"));
  EXPECT_EQ(read(QString(kDisk) + "kept/prog/OLD.prog"), "old");
  backUp("kept", {"Yes", "Ok"});
  EXPECT_FALSE(exists(QString(kDisk) + "kept/prog/OLD.prog"));
  EXPECT_TRUE(exists(QString(kDisk) + "kept/prog/DEMO.prog"));

  // Only the manufacturer may reset, and only an administrator or higher back up.
  cell.logIn(Level::Administrator);
  cell.open("BackupAndRestoreForm");
  EXPECT_THAT(ui::texts(page()), Not(Contains("Factory Reset")));
  EXPECT_THAT(ui::texts(page()), Contains("Backup"));
  cell.logIn(Level::Programmer);
  cell.refresh();
  tap("Backup");
  EXPECT_EQ(pageName(), "BackupAndRestoreForm");
  cell.logIn(Level::Manufacturer);

  cell.setServo(true);
  EXPECT_THAT(backUp("other", {"Ok"}), ElementsAre("Please disable the robot, then retry"));
  cell.setServo(false);
  QDir(path("root/mnt/udisk")).removeRecursively();
  EXPECT_THAT(backUp("other", {"Ok"}), ElementsAre("U disk does not exist!"));
}

// Every cut leaves the earlier backup as it was, and no half-made one beside it.
TEST_F(Backup, ACutBackupKeepsTheEarlierOne) {
  ASSERT_THAT(backUp("kept"), ElementsAre("System backup succeed"));
  const QByteArray earlier = read(QString(kDisk) + "kept/prog/DEMO.prog");
  RpcTap& wire = cell.tap();
  using Head = rpc_sys_file_head;
  const auto listing = [](Folder folder) {
    return [folder](const rpc_padded<Folder>& request) { return request.value == folder; };
  };
  const auto from = [](Folder folder) { return [folder](const Head& request) { return request.folder == folder; }; };
  // A file where the backup needs a folder refuses the write.
  const auto obstruct = [this](const char* name) { write(QString(kDisk) + name, "in the way"); };
  const std::pair<std::function<void()>, QString> kCuts[] = {
      {[&] { obstruct("kept.unfinished"); }, "Failed to create dir /mnt/udisk/kept.unfinished"},
      {[&] { wire.refuse(kRpcSysGetFileList); }, "Failed to get file list in 0"},
      {[&] { wire.breakLinkIf(kRpcSysUploadFile, from(Folder::Config)); }, "Failed to backup system files"},
      {[&] { wire.breakLinkIf(kRpcSysGetFileList, listing(Folder::Prog)); }, "Failed to get file list in 1"},
      {[&] { wire.refuseIf(kRpcSysUploadFile, from(Folder::Prog)); }, "Failed to backup program files"},
      {[&] { wire.refuseIf(kRpcSysGetFileSize, from(Folder::Prog)); }, "Failed to obtain file from controller"},
      {[&] { wire.refuseIf(kRpcSysGetFileList, listing(Folder::Plc)); }, "Failed to get file list in 4"},
      {[&] {
         for (int file = 0; file < 200; ++file) write(QString("plc/%1.lst").arg(file), "");
       },
       "Folder 4 holds 200 files or more, which a backup cannot take"},
      {[&] { wire.refuse(kRpcSysSaveEcatProbe); }, "Failed to save motion probe data"},
      {[&] { wire.breakLink(kRpcSysSavePlcProbe); }, "Failed to save plc probe data"},
      {[&] { wire.refuseIf(kRpcSysUploadFile, from(Folder::Temp)); }, "Failed to backup temp files"},
      {[&] { obstruct("kept.earlier"); }, "Failed to create dir /mnt/udisk/kept"},
  };
  for (const auto& [cut, logged] : kCuts) {
    SCOPED_TRACE(logged.toStdString());
    cut();
    EXPECT_THAT(backUp("kept", {"Yes", "Ok"}), ElementsAre(testing::_, kBackupFailed));
    EXPECT_TRUE(cell.waitForLog(logged));
    wire.relayAll();
    if (!system.isConnected()) reconnect();
    EXPECT_EQ(read(QString(kDisk) + "kept/prog/DEMO.prog"), earlier);
    EXPECT_THAT(QDir(path(kDisk)).entryList(QDir::Dirs | QDir::NoDotAndDotDot), ElementsAre("kept"));
    for (const char* obstacle : {"kept.unfinished", "kept.earlier"}) QFile::remove(path(QString(kDisk) + obstacle));
    for (int file = 0; file < 200; ++file) QFile::remove(path(QString("plc/%1.lst").arg(file)));
  }
}

TEST_F(Backup, DmesgIsOfferedAfterHoldingA1Plus) {
  cell.open("BackupAndRestoreForm");
  tap("Backup");
  EXPECT_EQ(ui::findButton(page(), "Dmesg"), nullptr);
  cell.press(platform::KeyCode::A1Plus);
  for (int refresh = 0; refresh < 11; ++refresh) cell.refresh();
  cell.release(platform::KeyCode::A1Plus);
  tap("Dmesg");
  EXPECT_TRUE(cell.waitForLog("Dmesg is complete: 0"));
}

/// Zeros and calibrations that the controller reads whole, told apart by their comments: a restore reads each file
/// that waits for the start as that start reads it, and refuses what it would set aside.
QByteArray zeros(const char* when) { return "---\n# zeros of " + QByteArray(when) + "\nJ5: -127.23450247038662\n"; }
QByteArray calibration(const char* what) { return "---\n# " + QByteArray(what) + "\ntype: 0\n"; }

class Restore : public Backup {
 protected:
  explicit Restore(const std::function<void(const PendantCell::Files&)>& prepare = {}) : Backup(prepare) {
    EXPECT_THAT(backUp("saved"), ElementsAre("System backup succeed"));
    QDir().mkpath(path(QString(kDisk) + "pristine"));
    EXPECT_EQ(QProcess::execute("cp", {"-r", path(QString(kDisk) + "saved/."), path(QString(kDisk) + "pristine")}), 0);
    write("prog/LATER.prog", "later");
  }

  /// The controller's programs and settings are those from before the restore.
  void expectUnchanged() {
    EXPECT_EQ(read("prog/LATER.prog"), "later");
    EXPECT_TRUE(exists("prog/DEMO.prog") && exists("config/aw.yml") && exists("config/motion.yml"));
  }

  /// Every entry of the folders that a restore replaces, and of the controller's safety copy, as it stands.
  TreePicture liveFolders(std::initializer_list<const char*> names = {"config", "prog", "plc", "backup"}) {
    TreePicture entries;
    for (const char* each : names) {
      const std::filesystem::path folder = path(each).toStdString();
      if (std::filesystem::exists(folder)) entries.merge(tesmar::test::picture_of(folder));
    }
    return entries;
  }

  /// Restores from the backup "saved" with the boxes tapped beside the three checked at first, and waits for the
  /// restart that follows its success.
  void restoreAndRestart(const QStringList& boxes) {
    openRestore("/mnt/udisk/saved");
    for (const QString& box : boxes) tap(box);
    ASSERT_THAT(tapAndAnswer("Restore", {"Ok"}), ElementsAre(Says("successful"))) << cell.controller().log();
    awaitRestart();
  }

  /// The last start named the file, and the enabling switch pressed in manual mode leaves the drives off.
  void expectNoRobot(const std::string& named) {
    const std::string log = cell.controller().log();
    const std::string start = log.substr(log.rfind("] 201059 "));  // Each start opens with the controller's type.
    EXPECT_THAT(start, testing::HasSubstr(named));
    system.toggleGuard();
    EXPECT_TRUE(cell.waitForLog("107020 Servo can't be enabled")) << start;
    EXPECT_FALSE(system.isServoOn());
    system.toggleGuard();
  }
};

TEST_F(Restore, ACutRestoreLeavesTheCellAsItWas) {
  const QString saved = QString(kDisk) + "saved/";
  write("config/motor_zero.conf", zeros("today"));
  write("config/robot_calib.conf", calibration("calibrated today"));
  write(saved + "config/motor_zero.conf", zeros("then"));
  ASSERT_EQ(QProcess::execute("cp", {path(saved + "config/motor_zero.conf"), path(QString(kDisk) + "pristine/config")}),
            0);
  RpcTap& wire = cell.tap();
  const auto to = [](Folder folder) {
    return [folder](const rpc_sys_download_chunk& request) { return request.folder == folder; };
  };
  const auto named = [](const char* name) {
    return [name](const rpc_sys_download_chunk& request) { return request.name.view() == name; };
  };
  // A folder where the backup should hold a file cannot be read.
  const auto unreadable = [&](const char* name) {
    QFile::remove(path(saved + name));
    QDir().mkpath(path(saved + name));
  };
  const QStringList kAll{"Zero Infomation", "Robot Calibration Data"};
  struct Cut {
    std::function<void()> cut;
    QString logged;
    QStringList alsoChecked;
  };
  const Cut kCuts[] = {
      {[&] { QFile::rename(path(saved + "config/motion.yml"), path(saved + "motion.yml")); },
       "File motion.yml does not exist"},
      {[&] { QFile::link("nowhere", path(saved + "prog/LOST.prog")); }, "LOST.prog is a link that leads to nothing"},
      {[&] { wire.refuse(kRpcSysBackupAllFiles); }, "Failed to backup files"},
      {[&] { wire.refuse(kRpcSysClearProgFolder); }, "Failed to clear program folder"},
      {[&] { wire.refuse(kRpcSysDownloadFile); }, "Failed to copy file "},
      {[&] { wire.refuse(kRpcSysClearPlcFolder); }, "Failed to clear plc folder"},
      {[&] { wire.breakLinkIf(kRpcSysDownloadFile, to(Folder::Plc)); }, "Failed to copy file "},
      {[&] { wire.refuse(kRpcSysClearConfigFolder); }, "Failed to clear config folder"},
      {[&] { wire.refuseIf(kRpcSysDownloadFile, named("aw.yml")); }, "Failed to copy file aw.yml"},
      {[&] { wire.refuseIf(kRpcSysDownloadFile, named("motor_zero.conf")); }, "Failed to copy file to controller",
       kAll},
      {[&] { unreadable("config/motor_zero.conf"); }, "motor_zero.conf is not a regular file", {"Zero Infomation"}},
      {[&] { wire.breakLinkIf(kRpcSysDownloadFile, named("robot_calib.conf")); }, "Failed to copy file to controller",
       kAll},
      {[&] { unreadable("config/robot_calib.conf"); }, "robot_calib.conf is not a regular file", kAll},
  };
  for (const auto& [cut, logged, alsoChecked] : kCuts) {
    SCOPED_TRACE(logged.toStdString());
    QDir(path(saved)).removeRecursively();
    QDir().mkpath(path(saved));
    ASSERT_EQ(QProcess::execute("cp", {"-r", path(QString(kDisk) + "pristine/."), path(saved)}), 0);
    cut();
    openRestore("/mnt/udisk/saved");
    for (const QString& box : alsoChecked) tap(box);
    EXPECT_THAT(tapAndAnswer("Restore", {"Ok"}), ElementsAre(kRestoreFailed));
    EXPECT_TRUE(cell.waitForLog(logged));
    wire.relayAll();
    if (!system.isConnected()) reconnect();
    expectUnchanged();
    EXPECT_EQ(read("config/motor_zero.conf"), zeros("today"));
    EXPECT_EQ(read("config/robot_calib.conf"), calibration("calibrated today"));
  }
  EXPECT_THAT(sim::recordedCommands(), Not(Contains("reboot")));
}

// A backup's file is taken only as itself: a link in it to the device's files, out of the cell or to a device refuses
// the restore before anything changes, and nothing that it leads to reaches the cell.
TEST_F(Restore, ALinkOutOfTheBackupRestoresNothing) {
  const OutsideFolder outside(cell.files());
  const TreePicture before = outside.picture();
  const QString prog = path(QString(kDisk) + "saved/prog");
  const QString outsideFile = QString::fromStdString(outside.path("x"));
  write("root/etc/passwd", "the device's own accounts");
  ASSERT_EQ(::mknod(QFile::encodeName(path(QString(kDisk) + "saved/null")).constData(), S_IFCHR | 0666, makedev(1, 3)),
            0);
  const std::tuple<const char*, QString, const char*> kLinks[] = {
      {"passwd.txt", "/etc/passwd", "leads out of its folder"},
      // Absolute, so below the device's root, where nothing is; and the same file from where the link lies.
      {"out.txt", outsideFile, "is a link that leads to nothing"},
      {"rel.txt", QDir(prog).relativeFilePath(outsideFile), "is a link that leads to nothing"},
      {"top.txt", "../../../../../../../../etc/passwd", "leads out of its folder"},
      {"dev.txt", "/dev/null", "is a link that leads to nothing"},
      {"null.txt", "../null", "is not a regular file"},
  };
  for (const auto& [name, target, logged] : kLinks) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(QFile::link(target, VUtils::filePath(prog, name)));
    EXPECT_THAT(restore("/mnt/udisk/saved"), ElementsAre(kRestoreFailed));
    EXPECT_TRUE(cell.waitForLog(QString("File /mnt/udisk/saved/prog/%1 %2").arg(name, logged)));
    expectUnchanged();
    EXPECT_FALSE(exists(QString("prog/") + name));
    QFile::remove(VUtils::filePath(prog, name));
  }
  ASSERT_EQ(::mkfifo(QFile::encodeName(VUtils::filePath(prog, "pipe.prog")).constData(), 0644), 0);
  EXPECT_THAT(restore("/mnt/udisk/saved"), ElementsAre(kRestoreFailed));
  EXPECT_TRUE(cell.waitForLog("File /mnt/udisk/saved/prog/pipe.prog is not a regular file"));
  expectUnchanged();
  EXPECT_EQ(outside.picture(), before);
  EXPECT_THAT(sim::recordedCommands(), Not(Contains("reboot")));

  // A link that stays in the backup is taken as the file that it leads to.
  QFile::remove(VUtils::filePath(prog, "pipe.prog"));
  ASSERT_TRUE(QFile::link("../config/aw.yml", VUtils::filePath(prog, "AW.prog")));
  EXPECT_THAT(restore("/mnt/udisk/saved"), ElementsAre(Says("successful")));
  awaitRestart();
  EXPECT_EQ(read("prog/AW.prog"), read(QString(kDisk) + "saved/config/aw.yml"));
  EXPECT_FALSE(exists("prog/LATER.prog"));
}

// A folder in a backup's config, prog or plc is no file to restore, nor is a link to one, to the device's own folders
// or to one of the backup; a link is judged where it would lead on the device. Either refuses the restore, named,
// before the safety copy is made.
TEST_F(Restore, AFolderOrALinkToOneRestoresNothing) {
  const auto before = liveFolders();
  const std::pair<const char*, const char*> kTargets[] = {
      {"/usr", "is a link that leads to nothing"},  // The cell's device has none, unlike the workstation.
      {"/mnt", "leads out of its folder"},
      {"../plc", "is not a regular file"},
      {nullptr, "is not a regular file"},  // A folder itself in the link's place.
  };
  for (const char* part : {"config", "prog", "plc"}) {
    for (const auto& [target, logged] : kTargets) {
      SCOPED_TRACE(std::string(part) + "/evil.yml -> " + (target ? target : "a folder"));
      const QString entry = path(QString(kDisk) + "saved/" + part + "/evil.yml");
      ASSERT_TRUE(target ? QFile::link(target, entry) : QDir().mkdir(entry));
      EXPECT_THAT(restore("/mnt/udisk/saved"), ElementsAre(kRestoreFailed));
      EXPECT_TRUE(cell.waitForLog(QString("File /mnt/udisk/saved/%1/evil.yml %2").arg(part, logged)));
      EXPECT_THAT(changed(before, liveFolders()), IsEmpty());
      target ? QFile::remove(entry) : QDir().rmdir(entry);
    }
  }
  EXPECT_THAT(sim::recordedCommands(), Not(Contains("reboot")));
}

// A backup's config that is a link by the device's own path to a folder of the backup is that folder, for its settings
// and for the robot's two files alike: the calibration in it is restored, not taken for missing and cleared.
TEST_F(Restore, ASubFolderLinkedByItsDevicePathIsRestored) {
  const QString saved = QString(kDisk) + "saved/";
  write(saved + "config/robot_calib.conf", calibration("calibrated then"));
  write(saved + "config/motor_zero.conf", zeros("then"));
  write("config/robot_calib.conf", calibration("calibrated today"));
  write("config/motor_zero.conf", zeros("today"));
  ASSERT_TRUE(QDir().rename(path(saved + "config"), path(saved + "settings")));
  ASSERT_TRUE(QFile::link("/mnt/udisk/saved/settings", path(saved + "config")));
  openRestore("/mnt/udisk/saved");
  for (const char* box : {"Zero Infomation", "Robot Calibration Data"}) tap(box);
  EXPECT_THAT(tapAndAnswer("Restore", {"Ok"}), ElementsAre(Says("successful")));
  awaitRestart();
  EXPECT_EQ(read("config/robot_calib.conf"), calibration("calibrated then"));
  EXPECT_EQ(read("config/motor_zero.conf"), zeros("then"));
  EXPECT_FALSE(exists("prog/LATER.prog"));
}

TEST_F(Restore, OnlyTheChosenContentIsRestored) {
  write(QString(kDisk) + "saved/config/robot_calib.conf", calibration("calibrated"));
  write("config/robot_calib.conf", calibration("recalibrated"));
  write("config/motor_zero.conf", zeros("today"));
  openRestore("/mnt/udisk/saved");
  for (const char* box : {"Programs", "SoftPLC Files", "System Settings"}) tap(box);
  EXPECT_THAT(tapAndAnswer("Restore", {"Ok"}), ElementsAre("Please select the type of files you need to recover!"));
  tap("Robot Calibration Data");
  EXPECT_THAT(tapAndAnswer("Restore", {"Ok"}), ElementsAre(Says("successful")));
  awaitRestart();
  EXPECT_EQ(read("config/robot_calib.conf"), calibration("calibrated"));
  EXPECT_EQ(read("config/motor_zero.conf"), zeros("today"));
  EXPECT_EQ(read("prog/LATER.prog"), "later");
}

// The example cell has no calibration, and so neither has its backup: restoring the calibration from it clears the
// controller's, alone or with everything else, and the next start reads it as none.
TEST_F(Restore, TheCalibrationOfABackupWithoutOneClearsTheControllers) {
  ASSERT_FALSE(exists(QString(kDisk) + "saved/config/robot_calib.conf"));
  // The boxes tapped: the first three are checked when the page opens.
  const std::pair<QStringList, bool> kChoices[] = {
      {{"Programs", "SoftPLC Files", "System Settings", "Robot Calibration Data"}, false},
      {{"Zero Infomation", "Robot Calibration Data"}, true},
  };
  for (const auto& [boxes, programs] : kChoices) {
    SCOPED_TRACE(boxes.join(", ").toStdString());
    write("prog/LATER.prog", "later");
    write("config/robot_calib.conf", "---\ntype: 601\nlength: {L1: 0.151}\n");
    openRestore("/mnt/udisk/saved");
    for (const QString& box : boxes) tap(box);
    EXPECT_THAT(tapAndAnswer("Restore", {"Ok"}),
                ElementsAre("The system recovery is successful,\nplease restart the system"));
    awaitRestart();
    EXPECT_EQ(read("config/robot_calib.conf"), "");
    EXPECT_FALSE(exists("config/robot_calib.conf.bad"));
    EXPECT_EQ(exists("prog/LATER.prog"), !programs);
    cell.setServo(true);
    cell.setServo(false);
  }
}

// The start could not read the zeros, a link that led nowhere, and set it aside as motor_zero.conf.bad. The backup
// holds sound zeros, and a mark of damage of its own, from the controller that it was made of.
class RestoreOverSetAsideZeros : public Restore {
 protected:
  RestoreOverSetAsideZeros()
      : Restore([](const PendantCell::Files& files) { files.link("config/motor_zero.conf", "config/nowhere.conf"); }) {}

  /// The link that the start set aside stands, and still leads nowhere.
  bool setAside() {
    const QFileInfo bad(path("config/motor_zero.conf.bad"));
    return bad.isSymLink() && !bad.exists();
  }
};

// The settings restored leave the zeros damaged, named at the next start and the robot without its drives; the
// backup's zeros restored with them are taken, and the robot moves. Neither brings the backup's mark of damage.
TEST_F(RestoreOverSetAsideZeros, LeaveTheRobotStillUntilTheZerosAreRestoredToo) {
  ASSERT_TRUE(setAside() && !exists("config/motor_zero.conf")) << cell.controller().log();
  write(QString(kDisk) + "saved/config/motor_zero.conf", zeros("then"));
  write(QString(kDisk) + "saved/config/motor_zero.conf.bad", zeros("found damaged there"));
  const std::pair<QStringList, bool> kChoices[] = {{{}, false}, {{"Zero Infomation"}, true}};
  for (const auto& [boxes, moves] : kChoices) {
    SCOPED_TRACE(moves ? "with the zeros" : "the settings alone");
    ASSERT_NO_FATAL_FAILURE(restoreAndRestart(boxes));
    EXPECT_TRUE(setAside());
    if (!moves) {
      EXPECT_FALSE(exists("config/motor_zero.conf"));
      expectNoRobot("201139 File ../config/motor_zero.conf is missing");
      ASSERT_FALSE(system.isServoOn());
    } else {
      EXPECT_EQ(read("config/motor_zero.conf"), zeros("then"));
      cell.setServo(true);
      EXPECT_NEAR(system.curSeRobJoint[4], 90, 1e-6) << "joint 5 on the backup's zeros";
    }
  }
}

/// A calibration of the example's robot, with a first length of its own, that the start takes.
const QByteArray kCalibration = "---\n# calibrated then\ntype: 601\nlength: {L1: 0.151}\n";
/// What stands where a calibration belongs and is none: neither YAML nor text.
const QByteArray kGarbage = "\x7f\x01type: [601\n\xff\xfe{{ length";

// The start found the calibration garbage, named it and left the robot without its drives. The backup on the disk was
// made of the cell before that, and holds a sound calibration.
class RestoreOverDamagedCalibration : public Restore {
 protected:
  RestoreOverDamagedCalibration() {
    write(QString(kDisk) + "saved/config/robot_calib.conf", kCalibration);
    write("config/robot_calib.conf", kGarbage);
    cell.restartController();
    cell.logIn(Level::Manufacturer);
  }
};

// The settings come back whole beside the calibration, which the next start names again, and the robot stays still;
// the backup's calibration restored with them is taken, and the robot moves.
TEST_F(RestoreOverDamagedCalibration, TheSettingsComeBackWholeAndTheRobotMovesOnceTheCalibrationDoesToo) {
  const QString saved = QString(kDisk) + "saved/config/";
  const std::pair<QStringList, bool> kChoices[] = {{{}, false}, {{"Robot Calibration Data"}, true}};
  for (const auto& [boxes, moves] : kChoices) {
    SCOPED_TRACE(moves ? "with the calibration" : "the settings alone");
    ASSERT_NO_FATAL_FAILURE(restoreAndRestart(boxes));
    // Every file of the backup, and the calibration left as it was unless it was restored.
    for (const QString& name : filesIn(saved)) {
      const bool kept = name == "robot_calib.conf" && !moves;
      EXPECT_EQ(read("config/" + name), kept ? kGarbage : read(saved + name)) << name.toStdString();
    }
    if (!moves) {
      expectNoRobot("../config/robot_calib.conf");
      ASSERT_FALSE(system.isServoOn());
    } else {
      cell.setServo(true);
      const SeRobJoint start = system.curSeRobJoint;
      cell.moveTo({10, 0, 0, 0, 90, 0});
      EXPECT_NE(system.curSeRobJoint, start);
    }
  }
}

// A restore that fails at the settings, after the programs and the PLC's files were replaced and the settings cleared
// and partly written, puts the controller's safety copy back whole: the damaged calibration, its mark and everything
// else as it stood, byte for byte.
TEST_F(RestoreOverDamagedCalibration, ARestoreThatFailsAtTheSettingsLeavesTheCellAsItWas) {
  write("plc/notes.txt", "the cell's own");
  const QString motion = QString(kDisk) + "saved/config/motion.yml";
  const QByteArray sound = read(motion);
  RpcTap& wire = cell.tap();
  const auto toConfig = [](const rpc_sys_download_chunk& request) { return request.folder == Folder::Config; };
  const std::pair<std::function<void()>, QString> kCuts[] = {
      // Refused by the controller for its own fault, after the files before it in the folder were written.
      {[&] { write(motion, "robot: [601\n"); }, "Failed to copy file motion.yml"},
      {[&] { wire.breakLinkIf(kRpcSysDownloadFile, toConfig); }, "Failed to copy file aw.yml"},
  };
  const TreePicture before = liveFolders({"config", "prog", "plc"});
  ASSERT_TRUE(before.contains("config/robot_calib.conf.bad"));
  for (const auto& [cut, logged] : kCuts) {
    SCOPED_TRACE(logged.toStdString());
    cut();
    EXPECT_THAT(restore("/mnt/udisk/saved"), ElementsAre(kRestoreFailed));
    EXPECT_TRUE(cell.waitForLog(logged));
    wire.relayAll();
    if (!system.isConnected()) reconnect();
    EXPECT_THAT(changed(before, liveFolders({"config", "prog", "plc"})), IsEmpty()) << cell.controller().log();
    write(motion, sound);
  }
  EXPECT_THAT(sim::recordedCommands(), Not(Contains("reboot")));
}

TEST_F(Backup, ACutResetStopsAtItsStep) {
  RpcTap& wire = cell.tap();
  wire.refuse(kRpcSeFileDelAll);
  cell.open("BackupAndRestoreForm");
  tap("Factory Reset");
  EXPECT_THAT(tapAndAnswer("Clear", {"Yes", "Ok"}),
              ElementsAre(testing::_, "Factory reset failed,\nplease see the log window for details"));
  EXPECT_TRUE(cell.waitForLog("Failed to delete program files"));
  EXPECT_TRUE(exists("prog/DEMO.prog") && exists("config/aw.yml"));

  wire.relayAll();
  wire.refuse(kRpcSeDataResetGlobalVars);
  tap("Program Files");
  tap("App Data");
  EXPECT_THAT(tapAndAnswer("Clear", {"Yes", "Ok"}), ElementsAre(testing::_, Says("Factory reset failed")));
  EXPECT_TRUE(cell.waitForLog("Failed to reset global variables"));
  EXPECT_TRUE(exists("prog/DEMO.prog") && exists("config/aw.yml"));
  tap("Program Files");
  tap("App Data");

  wire.relayAll();
  wire.refuse(kRpcSysRemoveFile);
  write("config/search_data7.dat", "set 7");
  EXPECT_THAT(tapAndAnswer("Clear", {"Yes", "Ok"}), ElementsAre(testing::_, Says("Factory reset failed")));
  EXPECT_TRUE(cell.waitForLog("Failed to reset app data"));
  EXPECT_FALSE(exists("prog/DEMO.prog"));
  EXPECT_TRUE(exists("config/aw.yml"));
  EXPECT_THAT(sim::recordedCommands(), Not(Contains("reboot")));

  wire.relayAll();
  for (const char* box : {"Program Files", "Global Variables", "I/O Data", "Robot Data(excluding arm configuration)",
                          "Log Information"}) {
    tap(box);
  }
  EXPECT_THAT(tapAndAnswer("Clear", {"Yes", "Ok"}), ElementsAre(testing::_, Says("have been restored")));
  EXPECT_FALSE(exists("config/aw.yml") || exists("config/search_data7.dat"));
  EXPECT_TRUE(exists("config/motion.yml"));
}

// The later steps of a reset, each cut: the data of the step that failed are still there, and nothing restarts.
TEST_F(Backup, EveryStepOfAResetCanFail) {
  RpcTap& wire = cell.tap();
  const auto named = [](const char* name) {
    return [name](const rpc_sys_file_head& request) { return request.name.view() == name; };
  };
  const std::tuple<std::function<void()>, QString, QString> kCuts[] = {
      {[&] { wire.refuseIf(kRpcSysRemoveFile, named("DI.memo")); }, "Failed to reset I/O-related memo data",
       "prog/DI.memo"},
      {[&] { wire.breakLinkIf(kRpcSysRemoveFile, named("DO.memo")); }, "Failed to reset I/O-related memo data",
       "prog/DO.memo"},
      {[&] { wire.refuse(kRpcSeDataResetRobotVars); }, "Failed to reset robot data", "prog/GTOOL.memo"},
      {[&] { wire.breakLinkIf(kRpcSysRemoveFile, named("GTOOL.memo")); }, "Failed to reset robot-related memo data",
       "prog/GTOOL.memo"},
      {[&] { wire.refuseIf(kRpcSysRemoveFile, named("ecat.log")); }, "Failed to reset log data", "temp/ecat.log"},
      {[&] { wire.breakLinkIf(kRpcSysRemoveFile, named("production.log")); }, "Failed to reset log data",
       "temp/production.log"},
  };
  for (const auto& [cut, logged, kept] : kCuts) {
    SCOPED_TRACE(logged.toStdString());
    for (const char* name :
         {"prog/DI.memo", "prog/DO.memo", "prog/GTOOL.memo", "temp/ecat.log", "temp/production.log"}) {
      write(name, "data");
    }
    cut();
    cell.open("BackupAndRestoreForm");
    tap("Factory Reset");
    EXPECT_THAT(tapAndAnswer("Clear", {"Yes", "Ok"}),
                ElementsAre(testing::_, "Factory reset failed,\nplease see the log window for details"));
    EXPECT_TRUE(cell.waitForLog(logged));
    EXPECT_TRUE(exists(kept));
    wire.relayAll();
    if (!system.isConnected()) reconnect();
  }
  EXPECT_THAT(sim::recordedCommands(), Not(Contains("reboot")));
}

}  // namespace
