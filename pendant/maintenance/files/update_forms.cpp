#include "pendant/maintenance/files/update_forms.h"

#include <QFileInfo>

#include "pendant/frame/main_form.h"
#include "pendant/kit/vutils.h"
#include "pendant/maintenance/jobs/update_job.h"
#include "pendant/maintenance/plugin/plugin_proxy.h"
#include "pendant/model/vsystem.h"

SystemUpdateForm::SystemUpdateForm(QWidget* parent) : MenuPage(tr("System Update"), parent) {
  addPage<UpdateSoftwareForm>(tr("Update Software"));
  addPage<UpdatePluginForm>(tr("Update Plugin"));
  addPage<UpdateSplashScreenForm>(tr("Update Company Identity"));
}

UpdateSoftwareForm::UpdateSoftwareForm(QWidget* parent)
    : FolderPage(tr("Update Software"),
                 tr("Browse and select a directory which contains software package, then press Update."),
                 tr("Software Folder"), 0, parent) {
  VSystem& system = VSystem::instance();
  const QString remembered = system.updateDirectory();
  setPath(VUtils::dirExist(remembered) ? remembered : startPath({}));
  setBrowse({.title = tr("Software Folder"),
             .remember = [&system](const QString& path) { system.setUpdateDirectory(path); }});
  addCommand(tr("Update"), [this] { update(); });
  addCancel();
}

void UpdateSoftwareForm::update() {
  VSystem& system = VSystem::instance();
  bool pendantOnly = false;
  if (system.isConnected()) {
    if (system.isServoOn()) return VUtils::warningBox(this, tr("Please disable the robot, then retry"));
  } else if (VUtils::confirm(this, tr("Update"),
                             tr("The controller is not connected. Do you want to update the TPU only?"))) {
    pendantOnly = true;
  } else {
    return;
  }
  if (!runJobUndisturbed(system, UpdateJob::make(system, pendantOnly, path()), this)) return;
  pendantOnly ? system.rebootTpu() : system.rebootSystem();
}

UpdatePluginForm::UpdatePluginForm(QWidget* parent)
    : FolderPage(tr("Update Plugin"), tr("Browse and select a plugin file, then press Update."), tr("Plugin Path"), 0,
                 parent) {
  VSystem& system = VSystem::instance();
  setPath(startPath(system.pluginUpdateFile()));
  setBrowse({.pick = Pick::File,
             .title = tr("Plugin File"),
             .nameFilter = tr("Plugin Files ") + "(*.so)",
             .remember = [&system](const QString& path) { system.setPluginUpdateFile(path); }});
  addCommand(tr("Update"), [this] {
    if (VSystem::instance().isServoOn()) return VUtils::warningBox(this, tr("Please disable the robot, then retry"));
    if (updateFile()) pop();
  });
  addCancel();
}

bool UpdatePluginForm::updateFile() {
  VSystem& system = VSystem::instance();
  PluginProxy& proxy = PluginProxy::instance();
  const QString source = path();
  if (!VUtils::checkUdisk()) return false;
  if (!VUtils::entryExists(source)) return system.fail(tr("The plugin file does not exist"));
  QString fault;
  const QString file = VUtils::diskFile(QFileInfo(source).path(), QFileInfo(source).fileName(), &fault);
  if (!fault.isEmpty()) return system.fail(fault);
  // The working plug-in stays until the new one is known to be one.
  if (!PluginProxy::isPlugin(file)) {
    return system.fail(tr("The file is not a plugin of this pendant"));
  }
  if (proxy.isLoaded()) {
    MainForm* form = MainForm::instance();
    const bool unloaded = proxy.unload();
    if (form) form->updateTabBar();
    if (!unloaded) return system.fail(tr("Failed to unload the plugin"));
  }
  bool loaded = false;
  if (!VUtils::copyFile(source, VSystem::pluginFile())) {
    system.error(tr("Failed to save the plugin file"));
    proxy.load();  // The installed file is still the one before.
  } else {
    VUtils::systemCall("sync");
    loaded = proxy.load();
    loaded ? system.info(tr("The plugin updated successfully")) : system.warn(proxy.errorString());
  }
  if (MainForm* form = MainForm::instance()) form->updateTabBar();
  return loaded;
}

UpdateSplashScreenForm::UpdateSplashScreenForm(QWidget* parent)
    : FolderPage(tr("Update Company Identity"),
                 tr("Browse and select a directory which contains company identification files, then press Update."),
                 tr("Company Identity Folder"), 0, parent) {
  VSystem& system = VSystem::instance();
  setPath(startPath(system.splashScreenUpdateFile()));
  setBrowse({.title = tr("Company Identity Folder"),
             .remember = [&system](const QString& path) { system.setSplashScreenUpdateFile(path); }});
  addCommand(tr("Update"), [this] {
    if (VSystem::instance().isServoOn()) return VUtils::warningBox(this, tr("Please disable the robot, then retry"));
    if (updateSplashScreen()) pop();
  });
  addCancel();
}

bool UpdateSplashScreenForm::updateSplashScreen() {
  VSystem& system = VSystem::instance();
  if (!VUtils::checkUdisk()) return false;
  const std::pair<const char*, QString> pictures[] = {{"splash.bmp", VSystem::customSplashFile()},
                                                      {"logo.png", VSystem::logoImageFile()},
                                                      {"about.png", VSystem::aboutImageFile()}};
  bool found = false;
  for (const auto& [name, target] : pictures) {
    if (!VUtils::entryExists(VUtils::filePath(path(), name))) continue;
    found = true;
    // Nothing is taken from a folder that holds a picture which may not be taken.
    QString fault;
    if (VUtils::diskFile(path(), name, &fault).isEmpty()) return system.fail(fault);
  }
  if (!found) return system.fail(tr("There is no company identity in the folder"));
  bool copied = true;
  for (const auto& [name, target] : pictures) {
    const QString source = VUtils::filePath(path(), name);
    if (!VUtils::entryExists(source)) continue;
    if (!VUtils::copyFile(source, target, path())) {
      copied = system.fail(tr("Failed to copy %1 to %2").arg(source, target));
    }
  }
  if (!copied) return false;
  VUtils::systemCall("sync");
  system.info(tr("The update is successful, please restart the system"));
  return true;
}
