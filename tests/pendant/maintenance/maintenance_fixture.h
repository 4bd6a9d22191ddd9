// The maintenance pages in the real main form, on the real controller, with the manufacturer logged in. The USB disk
// is the cell's "root/mnt/udisk".
#pragma once

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "pendant/maintenance/maintenance_pages.h"
#include "pendant/platform/sim/sim.h"
#include "tests/support/pendant_cell/pendant_cell.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A message that contains the text.
inline auto Says(const char* part) {
  return testing::Truly([part](const QString& text) { return text.contains(QLatin1String(part)); });
}

class MaintenanceTest : public testing::Test {
 protected:
  explicit MaintenanceTest(const std::function<void(const PendantCell::Files&)>& prepare = {})
      : cell(registerMaintenancePages, prepare) {
    cell.logIn(Level::Manufacturer);
  }

  UIViewController* page() { return &cell.page(); }
  QString pageName() { return page()->metaObject()->className(); }
  void tap(const QString& text) { ui::tap(page(), text); }
  QString field(const QString& label) { return ui::fieldText(page(), label); }
  /// Sets the path box of a folder page, as typing into it would.
  void setPath(const QString& path) { ui::findField(page(), pathLabel())->setProperty("plainText", path); }

  QStringList tapAndAnswer(const QString& text, const QStringList& answers) {
    return ui::tapAndAnswer(page(), text, answers);
  }
  void look(const QString& name) { cell.look("maintenance-" + name); }

  // Files of the cell, by their names below it: "config/aw.yml", "root/mnt/udisk/backup/prog/DEMO.prog".
  QString path(const QString& name) const { return QString::fromStdString(cell.files().path(name.toStdString())); }
  QByteArray read(const QString& name) const {
    return QByteArray::fromStdString(cell.files().read(name.toStdString()));
  }
  void write(const QString& name, const QByteArray& content) const {
    cell.files().write(name.toStdString(), content.toStdString());
  }
  bool exists(const QString& name) const { return QFileInfo::exists(path(name)); }
  QStringList filesIn(const QString& folder) const {
    return QDir(path(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }

  /// Waits for the controller to come back from a restart and the pendant to have reloaded.
  void awaitRestart() {
    ASSERT_TRUE(cell.controller().await_ready()) << cell.controller().log();
    ASSERT_TRUE(cell.waitFor([this] { return system.isConnected() && system.isEcatReady(); }));
    cell.logIn(Level::Manufacturer);
  }

  QString pathLabel();

  PendantCell cell;
  VSystem& system = cell.system();
};

inline QString MaintenanceTest::pathLabel() {
  const QString name = cell.page().metaObject()->className();
  if (name == "BackupForm") return "Backup path";
  if (name == "RestoreForm") return "Backup folder";
  if (name == "UpdateSoftwareForm") return "Software Folder";
  if (name == "UpdatePluginForm") return "Plugin Path";
  return "Company Identity Folder";
}
