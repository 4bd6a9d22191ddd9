// Software updates from a package on the USB disk, the plug-in and the company's pictures.
#include <sys/stat.h>

#include <QProcess>
#include <QRegularExpression>

#include "pendant/frame/output_view.h"
#include "pendant/frame/tab_bar.h"
#include "pendant/maintenance/jobs/update_job.h"
#include "pendant/rpc/files.h"
#include "tests/pendant/maintenance/maintenance_fixture.h"

namespace {

namespace sim = platform::sim;

constexpr char kPackage[] = "root/mnt/udisk/package/";
constexpr char kInstalled[] = "root/home/KilVaren/";
const QString kUpdateFailed = "Update failed, please see the log window for details";
const QString kUpdated = "The update is successful,\nclick OK to restart the system";
const QStringList kPendantFiles{"assets/dict/pinyin.dat", "assets/dict/pinyin_user.dat",
                                "assets/fonts/Inconsolata-Regular.ttf", "assets/fonts/Roboto-Regular.ttf",
                                "locales/zh_CN.qm"};

QByteArray builtProgram(const char* name) {
  QFile file(QString::fromStdString(tesmar::test::build_path(std::string("bin/") + name)));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

unsigned modeOf(const QString& path) {
  struct stat status {};
  return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

class Update : public MaintenanceTest {
 protected:
  QString program() const { return UpdateJob::controllerProgram(system.sysInfo.platform_id); }

  /// A whole package: the two programs, marked so that they can be told from the running ones, and the pendant's
  /// files.
  void writePackage(const QByteArray& manifest = {}) {
    write(kPackage + program(), builtProgram("tesmar") + "\n#updated");
    write(QString(kPackage) + "kilvaren_nbt", builtProgram("kilvaren") + "\n#updated");
    for (const QString& name : kPendantFiles) write(kPackage + name, "content of " + name.toUtf8());
    // The pendant reads these two at its start.
    for (const char* name : {"assets/dict/pinyin.dat", "locales/zh_CN.qm"}) {
      write(kPackage + QString(name), builtProgram(name));
    }
    write(QString(kPackage) + "assets/logo.png", "new logo");
    if (!manifest.isEmpty()) write(QString(kPackage) + "manifest.json", manifest);
  }

  QStringList update(const QStringList& answers = {"Ok"}) {
    cell.open("GeneralSettingsForm");
    tap("System Update");
    tap("Update Software");
    setPath("/mnt/udisk/package");
    return tapAndAnswer("Update", answers);
  }

  bool nothingInstalled() { return !exists(kInstalled) && read("bin/tesmar") == builtProgram("tesmar"); }
};

TEST_F(Update, BothProgramsAreReplacedAndComeBackAfterTheRestart) {
  writePackage(R"({"rc": [{"src": "patch/drive.bin", "dst": "/opt/drive/drive.bin", "pid": )" +
               QByteArray::number(system.sysInfo.platform_id) + R"(, "mode": 750}],
                   "tpu": [{"src": "patch/keys.map", "dst": "/etc/keys.map", "pid": 10},
                           {"src": "patch/other.map", "dst": "/etc/other.map", "pid": 11}]})");
  write(QString(kPackage) + "patch/drive.bin", "drive patch");
  write(QString(kPackage) + "patch/keys.map", "keys patch");
  write(QString(kPackage) + "patch/other.map", "not for this pendant");
  write("root/etc/keys.map", "old patch!");  // As long as the new one: only the content tells them apart.
  QFile::setPermissions(path("root/etc/keys.map"), QFile::ReadOwner | QFile::WriteOwner);
  cell.open("GeneralSettingsForm");
  tap("System Update");
  look("system-update");
  tap("Update Software");
  look("update-software");

  EXPECT_THAT(update(), ElementsAre(kUpdated));
  EXPECT_EQ(read("bin/tesmar"), read(kPackage + program()));
  EXPECT_EQ(modeOf(path("bin/tesmar")), 0777U);
  EXPECT_EQ(read(QString(kInstalled) + "kilvaren"), read(QString(kPackage) + "kilvaren_nbt"));
  EXPECT_EQ(modeOf(path(QString(kInstalled) + "kilvaren")), 0777U);
  for (const QString& name : kPendantFiles) EXPECT_EQ(read(kInstalled + name), read(kPackage + name));
  EXPECT_EQ(read("bin/assets/logo.png"), "new logo");
  EXPECT_EQ(read("root/opt/drive/drive.bin"), "drive patch");
  EXPECT_EQ(modeOf(path("root/opt/drive/drive.bin")), 0750U);
  EXPECT_EQ(read("root/etc/keys.map"), "keys patch");
  EXPECT_EQ(modeOf(path("root/etc/keys.map")), 0600U) << "a patch without a mode keeps the file's";
  EXPECT_FALSE(exists("root/etc/other.map"));
  EXPECT_THAT(sim::recordedCommands(), Contains("reboot"));

  // The controller that comes back is the new program, and so is the pendant that the restart starts.
  awaitRestart();
  EXPECT_EQ(read("bin/tesmar"), read(kPackage + program()));
  QProcess pendant;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  pendant.setProcessEnvironment(environment);
  pendant.setProcessChannelMode(QProcess::MergedChannels);
  pendant.start(path(QString(kInstalled) + "kilvaren"), QStringList());
  QByteArray said;
  EXPECT_TRUE(ui::waitFor([&] {
    said += pendant.readAll();
    return said.contains("Connected and loaded") || pendant.state() == QProcess::NotRunning;
  }));
  EXPECT_EQ(pendant.state(), QProcess::Running) << said.toStdString();
  pendant.kill();
  pendant.waitForFinished();
}

TEST_F(Update, AHarmfulPackageInstallsNothing) {
  const std::pair<QByteArray, QString> kManifests[] = {
      {R"({"rc": [], "tpu": [{"src": "../../../../etc/passwd", "dst": "/etc/copy", "pid": 10}]})",
       "outside the package"},
      {R"({"tpu": [{"src": "escape", "dst": "/etc/copy", "pid": 10}]})", "outside the package"},
      {R"({"tpu": [{"src": "patch/keys.map", "dst": "/etc/keys.map /etc/shadow", "pid": 10}]})", "plain absolute path"},
      {R"({"tpu": [{"src": "patch/keys.map", "dst": "etc/keys.map", "pid": 10}]})", "plain absolute path"},
      {R"({"tpu": [{"src": "patch/keys.map", "dst": "/etc/keys.map", "pid": 10, "mode": 789}]})",
       "not an octal number"},
      {R"({"tpu": [{"src": "patch/keys.map", "dst": "/etc/keys.map", "pid": 10, "mode": "755; rm"}]})",
       "not an octal number"},
  };
  write(QString(kPackage) + "patch/keys.map", "keys patch");
  QFile::link("/etc", path(QString(kPackage) + "escape"));
  for (const auto& [manifest, logged] : kManifests) {
    SCOPED_TRACE(manifest.toStdString());
    writePackage(manifest);
    EXPECT_THAT(update(), ElementsAre(kUpdateFailed));
    EXPECT_TRUE(cell.waitForLog(logged));
    EXPECT_TRUE(nothingInstalled());
    EXPECT_FALSE(exists("root/etc/copy") || exists("root/etc/keys.map"));
  }

  QDir(path(kPackage)).removeRecursively();
  writePackage();
  write(QString(kPackage) + kPendantFiles[1], "");
  EXPECT_THAT(update(), ElementsAre(kUpdateFailed));
  EXPECT_TRUE(cell.waitForLog("does not exist or is corrunpted"));
  EXPECT_TRUE(nothingInstalled());
  EXPECT_THAT(sim::recordedCommands(), Not(Contains("reboot")));
}

// Every file that the update takes is taken only as itself: a link out of the package, to nothing or to a device fails
// the update before anything is installed.
TEST_F(Update, ALinkOutOfThePackageInstallsNothing) {
  write("root/etc/passwd", "the device's own accounts");
  write("config/weldersys.yml", "the cell's welder models");
  write("root/mnt/udisk/beside/tesmar", builtProgram("tesmar") + "\n#beside");
  const std::tuple<QString, QString, const char*> kLinks[] = {
      {"config/weldersys.yml", "/etc/passwd", "leads out of its folder"},
      {"config/weldersys.yml", "../../../../../../../../../etc/passwd", "leads out of its folder"},
      {program(), "../beside/tesmar", "leads out of its folder"},  // Still on the disk, but not in the package.
      {"kilvaren_nbt", "missing", "is a link that leads to nothing"},
      {kPendantFiles[2], "/dev/null", "is a link that leads to nothing"},
      {"assets/logo.png", "../../../../../../etc/passwd", "leads out of its folder"},
      {"manifest.json", "/etc/passwd", "leads out of its folder"},
  };
  for (const auto& [name, target, logged] : kLinks) {
    SCOPED_TRACE(name.toStdString());
    QDir(path(kPackage)).removeRecursively();
    writePackage();
    QFile::remove(path(kPackage + name));
    QDir().mkpath(QFileInfo(path(kPackage + name)).path());
    ASSERT_TRUE(QFile::link(target, path(kPackage + name)));
    EXPECT_THAT(update(), ElementsAre(kUpdateFailed));
    EXPECT_TRUE(cell.waitForLog(QString("File /mnt/udisk/package/%1 %2").arg(name, logged)));
    EXPECT_TRUE(nothingInstalled());
    EXPECT_EQ(read("config/weldersys.yml"), "the cell's welder models");
    EXPECT_EQ(read("bin/assets/logo.png"), "");
  }
  QDir(path(kPackage)).removeRecursively();
  writePackage();
  QFile::remove(path(kPackage + kPendantFiles[0]));
  ASSERT_EQ(::mkfifo(QFile::encodeName(path(kPackage + kPendantFiles[0])).constData(), 0644), 0);
  EXPECT_THAT(update(), ElementsAre(kUpdateFailed));
  EXPECT_TRUE(cell.waitForLog("File /mnt/udisk/package/" + kPendantFiles[0] + " is not a regular file"));
  EXPECT_TRUE(nothingInstalled());
  EXPECT_THAT(sim::recordedCommands(), Not(Contains("reboot")));
}

// Every step that cannot be completed fails the update, and the programs before it stay.
TEST_F(Update, AFailedInstallationIsNoSuccess) {
  writePackage();
  // The controller's installation folder of the example cell.
  const QString installation = path("root/vendor/codesys");
  const QString cellFolder = QFile::symLinkTarget(installation);
  QFile::remove(installation);
  EXPECT_THAT(update(), ElementsAre(kUpdateFailed));
  EXPECT_TRUE(cell.waitForLog("The controller failed to run: chmod 777 "));
  EXPECT_TRUE(cell.waitForLog("The failed update has replaced: /vendor/codesys/bin/tesmar"));
  EXPECT_FALSE(exists(kInstalled));

  ASSERT_TRUE(QFile::link(QDir(QFileInfo(installation).path()).relativeFilePath(cellFolder), installation));
  write(QString(kInstalled).chopped(1), "a file where the pendant's folder belongs");
  EXPECT_THAT(update(), ElementsAre(kUpdateFailed));
  EXPECT_TRUE(cell.waitForLog("Failed to create directory: /home/KilVaren"));
  EXPECT_THAT(sim::recordedCommands(), Not(Contains("reboot")));
}

// A failure late in the pendant's files names everything written before it, on both sides, in records that the log
// holds whole, and holds already while the dialog that sends the operator there waits for its Ok.
TEST_F(Update, AFailedUpdateNamesEveryFileItWrote) {
  writePackage(R"({"rc": [{"src": "patch/drive.bin", "dst": "/opt/drive/drive.bin", "pid": )" +
               QByteArray::number(system.sysInfo.platform_id) + R"(}],
                   "tpu": [{"src": "patch/keys.map", "dst": "/etc/keys.map", "pid": 10}]})");
  write(QString(kPackage) + "patch/drive.bin", "drive patch");
  write(QString(kPackage) + "patch/keys.map", "keys patch");
  write(QString(kPackage) + "config/weldersys.yml", read("config/weldersys.yml"));
  // The last of the pendant's files cannot be put in place.
  ASSERT_TRUE(QDir().mkpath(path(kInstalled + kPendantFiles.back())));

  QStringList written{"/opt/drive/drive.bin", "/etc/keys.map", "/vendor/codesys/bin/tesmar",
                      "the controller's config/weldersys.yml", "/home/KilVaren/kilvaren"};
  for (const QString& name : kPendantFiles.mid(0, kPendantFiles.size() - 1)) written << "/home/KilVaren/" + name;
  const QString replaced = "The failed update has replaced: ";
  const auto* pane = cell.form().findChild<OutputView*>();
  QStringList named;
  const auto readNames = [&] {
    named.clear();
    for (const QListWidgetItem* row : pane->findItems(replaced, Qt::MatchContains | Qt::MatchCaseSensitive)) {
      named << row->text().section(replaced, 1).split(", ");
    }
    return named.contains(written.back());
  };
  ui::answer([&](UIDialog& dialog) {
    EXPECT_TRUE(cell.waitFor(readNames)) << named.join(" | ").toStdString();
    ui::tap(&dialog, "Ok");
  });
  EXPECT_THAT(update({}), ElementsAre(kUpdateFailed));
  EXPECT_TRUE(cell.waitForLog("Failed to copy /mnt/udisk/package/" + kPendantFiles.back()));
  EXPECT_EQ(named, written);
  EXPECT_THAT(sim::recordedCommands(), Not(Contains("reboot")));
}

TEST_F(Update, ABrokenManifestOnlySkipsThePatches) {
  writePackage("{\"tpu\": [{\"src\": \"patch/keys.map\",");
  EXPECT_THAT(update(), ElementsAre(kUpdated));
  EXPECT_TRUE(cell.waitForLog("cannot be read, no patch is applied"));
  EXPECT_EQ(read(QString(kInstalled) + "kilvaren"), read(QString(kPackage) + "kilvaren_nbt"));
}

TEST_F(Update, ALostLinkLeavesTheOldControllerProgram) {
  writePackage();
  RpcTap& wire = cell.tap();
  wire.refuse(kRpcSysDownloadFile);
  EXPECT_THAT(update(), ElementsAre(kUpdateFailed));
  EXPECT_TRUE(cell.waitForLog("Failed to copy file /mnt/udisk/package/" + program() + "."));
  EXPECT_EQ(read("bin/tesmar"), builtProgram("tesmar"));
  EXPECT_TRUE(filesIn("bin").filter(QRegularExpression("\\.tmp$")).isEmpty()) << filesIn("bin").join(" ").toStdString();
  wire.relayAll();

  cell.setServo(true);
  EXPECT_THAT(update(), ElementsAre("Please disable the robot, then retry"));
}

// A patch that does not reach the controller, or a controller program that does not read back as the package, fails
// the update before the pendant is touched.
TEST_F(Update, ACutOnTheControllerIsNoSuccess) {
  writePackage(R"({"rc": [{"src": "patch/drive.bin", "dst": "/opt/drive.bin", "pid": )" +
               QByteArray::number(system.sysInfo.platform_id) + "}]}");
  write(QString(kPackage) + "patch/drive.bin", "drive patch");
  RpcTap& wire = cell.tap();
  const auto fromBin = [](const rpc_sys_file_head& request) { return request.folder == rpc_sys_folder_enum::Bin; };
  const auto toRoot = [](const rpc_sys_download_chunk& request) { return request.folder == rpc_sys_folder_enum::Root; };
  const std::pair<std::function<void()>, QString> kCuts[] = {
      {[&] { wire.breakLinkIf(kRpcSysDownloadFile, toRoot); }, "Failed to update /opt/drive.bin"},
      {[&] { wire.refuseIf(kRpcSysDownloadFile, toRoot); }, "Failed to update /opt/drive.bin"},
      {[&] { wire.breakLinkIf(kRpcSysGetFileSize, fromBin); }, "The length of " + program() + " is not match: "},
      {[&] { wire.refuseIf(kRpcSysUploadFile, fromBin); }, "The content of " + program() + " differs from the package"},
  };
  for (const auto& [cut, logged] : kCuts) {
    SCOPED_TRACE(logged.toStdString());
    cut();
    EXPECT_THAT(update(), ElementsAre(kUpdateFailed));
    EXPECT_TRUE(cell.waitForLog(logged));
    EXPECT_FALSE(exists(kInstalled));
    wire.relayAll();
    if (!system.isConnected()) {
      ASSERT_TRUE(cell.waitFor([this] { return system.connectToRc(); }));
      cell.logIn(Level::Manufacturer);
    }
  }
  // A patch that has reached the controller is named, though what should follow it there fails.
  QFile::remove(path("root/opt/drive.bin"));
  cell.form().findChild<OutputView*>()->clear();
  wire.refuseIf(kRpcSysSystemCall, [](const rpc_sys_command& command) { return command.view() == "sync"; });
  EXPECT_THAT(update(), ElementsAre(kUpdateFailed));
  EXPECT_TRUE(cell.waitForLog("The failed update has replaced: /opt/drive.bin"));
  EXPECT_EQ(read("root/opt/drive.bin"), "drive patch");
  wire.relayAll();
  EXPECT_THAT(sim::recordedCommands(), Not(Contains("reboot")));
}

// What reaches the pendant's folder is compared with the package before anything restarts. The job runs here step by
// step, so that the installed files can be spoilt before their check.
TEST_F(Update, AnInstalledPendantThatDiffersFromThePackageIsNoSuccess) {
  writePackage();
  const auto spoil = [this](const QString& name, const QByteArray& content) {
    return [this, name, content] { write(kInstalled + name, content); };
  };
  const std::pair<std::function<void()>, QString> kCuts[] = {
      {spoil("kilvaren", "cut short"), "The length of kilvaren_nbt is not match: "},
      {spoil("assets/fonts/Roboto-Regular.ttf", "content of assets/fonts/Roboto-Regular.tt!"),
       "The content of assets/fonts/Roboto-Regular.ttf differs from the package"},
  };
  for (const auto& [cut, logged] : kCuts) {
    SCOPED_TRACE(logged.toStdString());
    const Job job = UpdateJob::make(system, false, "/mnt/udisk/package");
    for (std::size_t step = 0; step + 1 < job.steps.size(); ++step) ASSERT_TRUE(job.steps[step].work()) << step;
    cut();
    EXPECT_FALSE(job.steps.back().work());
    EXPECT_TRUE(cell.waitForLog(logged));
    EXPECT_TRUE(cell.waitForLog("Failed to update the teach pendant"));
  }
}

TEST_F(Update, WithoutAControllerThePendantAloneIsUpdated) {
  writePackage();
  QFile::remove(path(kPackage + program()));
  cell.controller().stop();
  ASSERT_TRUE(cell.waitFor([this] { return !system.isConnected(); }));
  EXPECT_THAT(update({"Yes", "Ok"}),
              ElementsAre("The controller is not connected. Do you want to update the TPU only?", kUpdated));
  EXPECT_EQ(read(QString(kInstalled) + "kilvaren"), read(QString(kPackage) + "kilvaren_nbt"));
  EXPECT_EQ(read("bin/tesmar"), builtProgram("tesmar"));
  cell.controller().start();
  awaitRestart();
}

class Plugin : public MaintenanceTest {
 protected:
  Plugin() {
    for (const char* name : {"counter_plugin_first", "counter_plugin_second", "stranger_plugin"}) {
      QFile::copy(QString(TEST_PLUGIN_DIR "/lib%1.so").arg(name), path(QString("root/mnt/udisk/%1.so").arg(name)));
    }
    write("root/mnt/udisk/fake.so", "no library");
  }

  TabBar* tabBar() { return cell.screen()->findChild<TabBar*>(); }
  /// The tabs' names, whatever lines they were broken into to fit.
  QStringList tabs() { return ui::texts(tabBar()).replaceInStrings("\n", " "); }

  QStringList install(const QString& file) {
    cell.open("GeneralSettingsForm");
    tap("System Update");
    tap("Update Plugin");
    setPath("/mnt/udisk/" + file);
    return tapAndAnswer("Update", {});
  }
};

TEST_F(Plugin, ARealPluginIsLoadedIntoItsTabAndReplaced) {
  const QStringList before = tabs();
  for (const char* stranger : {"fake.so", "stranger_plugin.so", "missing.so"}) {
    install(stranger);
    EXPECT_EQ(tabs(), before);
  }
  EXPECT_TRUE(cell.waitForLog("The file is not a plugin of this pendant"));
  EXPECT_TRUE(cell.waitForLog("The plugin file does not exist"));
  EXPECT_FALSE(exists("bin/plugins/plugin.so"));
  look("update-plugin");

  install("counter_plugin_first.so");
  EXPECT_TRUE(cell.waitForLog("The plugin updated successfully"));
  EXPECT_THAT(tabs(), Contains("Counter first"));
  cell.open(Tab::Plugin);
  EXPECT_EQ(page()->text(), "Counter first page");
  EXPECT_THAT(ui::texts(page()), Contains("Counted by Counter first"));
  look("plugin");
  EXPECT_EQ(ui::clippedTexts(tabBar()), QStringList());

  // Replaced while its page is on show: the old widget goes before its library.
  install("counter_plugin_second.so");
  EXPECT_THAT(tabs(), Contains("Counter second"));
  EXPECT_THAT(tabs(), Not(Contains("Counter first")));
  cell.open(Tab::Plugin);
  EXPECT_THAT(ui::texts(page()), Contains("Counted by Counter second"));
  EXPECT_THAT(ui::texts(page()), Not(Contains("Counted by Counter first")));

  install("stranger_plugin.so");
  EXPECT_THAT(tabs(), Contains("Counter second")) << "a refused file leaves the working plug-in";
  cell.setServo(true);
  EXPECT_THAT(tapAndAnswer("Update", {"Ok"}), ElementsAre("Please disable the robot, then retry"));
}

TEST_F(Plugin, TheCompanyPicturesAreCopiedWhereTheyExist) {
  write("bin/assets/splash.bmp", "old splash");
  write("root/mnt/udisk/identity/logo.png", "our logo");
  write("root/mnt/udisk/identity/notes.txt", "ignored");
  write("root/mnt/udisk/nothing/notes.txt", "ignored");
  cell.open("GeneralSettingsForm");
  tap("System Update");
  tap("Update Company Identity");
  look("company-identity");
  setPath("/mnt/udisk/nothing");
  tap("Update");
  EXPECT_TRUE(cell.waitForLog("There is no company identity in the folder"));
  EXPECT_EQ(pageName(), "UpdateSplashScreenForm");
  setPath("/mnt/udisk/identity");
  tap("Update");
  EXPECT_TRUE(cell.waitForLog("The update is successful, please restart the system"));
  EXPECT_EQ(read("bin/assets/logo.png"), "our logo");
  EXPECT_EQ(read("bin/assets/splash.bmp"), "old splash");
  EXPECT_FALSE(exists("bin/assets/about.png"));
}

TEST_F(Plugin, ACompanyPictureThatLeadsOutOfItsFolderTakesNothing) {
  write("root/etc/passwd", "the device's own accounts");
  write("root/mnt/udisk/identity/logo.png", "our logo");
  QFile::link("../../../../../../../etc/passwd", path("root/mnt/udisk/identity/about.png"));
  cell.open("GeneralSettingsForm");
  tap("System Update");
  tap("Update Company Identity");
  setPath("/mnt/udisk/identity");
  tap("Update");
  EXPECT_TRUE(cell.waitForLog("File /mnt/udisk/identity/about.png leads out of its folder"));
  EXPECT_EQ(pageName(), "UpdateSplashScreenForm");
  EXPECT_FALSE(exists("bin/assets/logo.png") || exists("bin/assets/about.png"));
}

TEST_F(Plugin, TheAboutBoxShowsTheRole) {
  QImage picture(320, 200, QImage::Format_RGB32);
  picture.fill(QColor("#228eff"));
  ASSERT_TRUE(picture.save(path("bin/assets/about.png")));
  QTimer::singleShot(0, [this] {
    QWidget* about = QApplication::activeModalWidget();
    ASSERT_TRUE(about && about->inherits("AboutDialog"));
    EXPECT_THAT(ui::texts(about), testing::IsSupersetOf({QString("Robot Role"), system.roleName()}));
    ui::screenshot(about, "maintenance-about");
    ui::tap(about, "Ok");
  });
  emit cell.form().aboutRequested();
}

}  // namespace
