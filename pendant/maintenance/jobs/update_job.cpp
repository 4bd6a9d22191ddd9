#include "pendant/maintenance/jobs/update_job.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"
#include "pendant/platform/platform.h"
#include "pendant/rpc/files.h"
#include "pendant/rpc/system.h"

namespace {

using Folder = rpc_sys_folder_enum;

constexpr char kInstalledController[] = "tesmar";
constexpr char kPackagedPendant[] = "kilvaren_nbt";
constexpr char kInstalledPendant[] = "kilvaren";
constexpr char kStartScript[] = "rcS";
constexpr char kWelderModels[] = "config/weldersys.yml";
constexpr char kManifest[] = "manifest.json";
const QStringList kPendantFiles{"assets/dict/pinyin.dat", "assets/dict/pinyin_user.dat",
                                "assets/fonts/Inconsolata-Regular.ttf", "assets/fonts/Roboto-Regular.ttf",
                                "locales/zh_CN.qm"};

/// What the controller's name field holds, and what the pendant takes, of a manifest path.
constexpr int kControllerPathBytes = 79;
constexpr int kPendantPathBytes = 255;
constexpr unsigned kLargestMode = 07777;

struct Update {
  Q_DECLARE_TR_FUNCTIONS(UpdateJob)

 public:
  VSystem& system;
  bool pendantOnly;
  QString package;
  int platformId;
  QString program;  ///< The controller program in the package.
  Manifest manifest;
  QStringList replaced;  ///< What has been installed so far, for a failure to name.

  QString path(const QString& relative) const { return VUtils::filePath(package, relative); }
  QString pendantPath(const QString& relative) const {
    return VUtils::filePath(UpdateJob::kPendantDirectory, relative);
  }

  /// Whether the package's start script is installed, on the platform that has one.
  bool startScript() const { return PlatformId{platformId} == PlatformId::X86; }
  /// The optional pictures of the package, and where they go.
  static std::vector<std::pair<QString, QString>> pictures() {
    return {{"assets/splash.bmp", VSystem::customSplashFile()},
            {"assets/logo.png", VSystem::logoImageFile()},
            {"assets/about.png", VSystem::aboutImageFile()}};
  }

  // The steps, in their order. Each logs why it fails.
  bool checkIntegrity();
  bool updatePatch();
  bool updateRc();
  bool validateRc();
  bool updateTpu();
  bool validateTpu();
};

QByteArray readLocal(const QString& path) {
  QFile file(platform::hostPath(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Whether the controller has exactly these bytes under that name.
bool sameOnController(VSystem& system, Folder folder, const QString& name, const QString& local) {
  const std::string remote = (name.startsWith('/') ? name.mid(1) : name).toStdString();
  std::uint32_t size = 0;
  if (!rpc_sys_get_file_size(system.rpc, folder, remote, size) || size != VUtils::fileSize(local)) return false;
  std::string data;
  return rpc_sys_upload_file(system.rpc, folder, remote, size, data) &&
         QByteArray::fromStdString(data) == readLocal(local);
}

QString chmodCommand(unsigned mode, const QString& path) {
  return QString("chmod %1 %2").arg(mode, 3, 8, QChar('0')).arg(path);
}

QString controllerProgramPath(int platformId) {
  switch (PlatformId{platformId}) {
    case PlatformId::TX41:
    case PlatformId::TX41B: return "/vendor/codesys/bin/tesmar";
    default: return "/root/tesmar/bin/tesmar";
  }
}

bool isPlainAbsolutePath(const QString& path, int limit) {
  const bool plain =
      std::ranges::none_of(path, [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; });
  return path.startsWith('/') && plain && path.toUtf8().size() <= limit;
}

}  // namespace

QString UpdateJob::controllerProgram(int platformId) {
  switch (PlatformId{platformId}) {
    case PlatformId::X86: return "tesmar_linux32";
    case PlatformId::TX41: return "tesmar_tx41";
    case PlatformId::TX41B: return "tesmar_tx41B";
    case PlatformId::TX63: return "tesmar_tx63";
    default: return "tesmar_win32";
  }
}

bool UpdateJob::checkEntry(VSystem& system, const QString& package, const PatchEntry& entry, int dstLimit) {
  const bool climbs = entry.src.split('/').contains("..") || entry.src.startsWith('/');
  const QString outside = tr("The patch file %1 lies outside the package").arg(entry.src);
  if (climbs || entry.src.toUtf8().size() > kPendantPathBytes) return system.fail(outside);
  // A link inside the package may lead out of it as well. A source that is not there is only skipped.
  if (VUtils::entryExists(VUtils::filePath(package, entry.src))) {
    QString fault;
    if (VUtils::diskFile(package, entry.src, &fault).isEmpty()) {
      return system.fail(platform::diskFile(package, entry.src).entry == platform::DiskEntry::Outside ? outside
                                                                                                      : fault);
    }
  }
  if (!isPlainAbsolutePath(entry.dst, dstLimit)) {
    return system.fail(tr("The patch target %1 is not a plain absolute path").arg(entry.dst));
  }
  return true;
}

bool UpdateJob::readManifest(VSystem& system, const QString& package, Manifest& manifest) {
  manifest = {};
  const QString path = VUtils::filePath(package, kManifest);
  if (!VUtils::entryExists(path)) return true;
  QString fault;
  QFile file(VUtils::diskFile(package, kManifest, &fault));
  if (!fault.isEmpty()) return system.fail(fault);
  if (!file.open(QIODevice::ReadOnly)) {
    system.warn(tr("Failed to open file: %1").arg(path));
    return true;
  }
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    system.warn(tr("The manifest %1 cannot be read, no patch is applied: %2").arg(path, error.errorString()));
    return true;
  }
  const auto read = [&](const char* key, std::vector<PatchEntry>& entries, int dstLimit) {
    for (const QJsonValue& value : document.object().value(key).toArray()) {
      const QJsonObject object = value.toObject();
      PatchEntry entry{.src = object.value("src").toString(),
                       .dst = object.value("dst").toString(),
                       .pid = object.value("pid").toInt()};
      if (entry.src.isEmpty() || entry.dst.isEmpty()) continue;
      if (object.contains("mode")) {
        const QJsonValue mode = object.value("mode");
        const QString digits = QString::number(mode.toInt(-1));
        bool octal = false;
        const unsigned bits = digits.toUInt(&octal, 8);
        if (!mode.isDouble() || mode.toDouble() != mode.toInt() || !octal || bits > kLargestMode) {
          return system.fail(tr("The mode of %1 is not an octal number").arg(entry.dst));
        }
        entry.mode = bits;
      }
      if (!checkEntry(system, package, entry, dstLimit)) return false;
      entries.push_back(entry);
    }
    return true;
  };
  return read("rc", manifest.rc, kControllerPathBytes) && read("tpu", manifest.tpu, kPendantPathBytes);
}

bool Update::checkIntegrity() {
  // Every file that the update takes from the package is taken as from a disk, or the update installs nothing.
  const auto taken = [&](const QString& name) {
    QString fault;
    return !VUtils::diskFile(package, name, &fault).isEmpty() || system.fail(fault);
  };
  const auto needed = [&](const QString& name, const QString& missing) {
    const QString file = path(name);
    if (!VUtils::entryExists(file)) return system.fail(missing.arg(file));
    if (!taken(name)) return false;
    return VUtils::checkFile(file) || system.fail(tr("File %1 does not exist or is corrunpted").arg(file));
  };
  const auto optional = [&](const QString& name) { return !VUtils::entryExists(path(name)) || taken(name); };
  if (!pendantOnly && !needed(program, tr("File %1 does not exist"))) return false;
  if (!needed(kPackagedPendant, tr("File %1 does not exist"))) return false;
  for (const QString& name : kPendantFiles) {
    if (!needed(name, tr("File %1 does not exist."))) return false;
  }
  if (!pendantOnly && !(optional(kWelderModels) && (!startScript() || optional(kStartScript)))) return false;
  for (const auto& [name, target] : pictures()) {
    if (!optional(name)) return false;
  }
  return UpdateJob::readManifest(system, package, manifest);
}

bool Update::updatePatch() {
  if (!pendantOnly) {
    for (const PatchEntry& entry : manifest.rc) {
      const QString source = path(entry.src);
      if (entry.pid != platformId || !VUtils::fileExist(source)) continue;
      if (sameOnController(system, Folder::Root, entry.dst, source)) continue;
      const bool copied = system.copyToRc(Folder::Root, entry.dst, package, entry.src);
      if (copied) replaced << entry.dst;
      const bool done = copied && runOnController(system, "sync") &&
                        (!entry.mode || runOnController(system, chmodCommand(*entry.mode, entry.dst))) &&
                        runOnController(system, "sync");
      if (!done) return system.fail(tr("Failed to update %1").arg(entry.dst));
    }
  }
  for (const PatchEntry& entry : manifest.tpu) {
    const QString source = path(entry.src);
    if (entry.pid != UpdateJob::kPendantPlatformId || !VUtils::fileExist(source)) continue;
    if (VUtils::compareFile(source, entry.dst)) continue;
    const QString target = platform::hostPath(entry.dst);
    const auto earlierMode = QFileInfo::exists(target) ? std::optional(QFile::permissions(target)) : std::nullopt;
    bool done = VUtils::copyFile(source, entry.dst, package);
    if (done) replaced << entry.dst;
    done = done && VUtils::systemCall("sync");
    if (done && entry.mode) done = VUtils::sysChmod(chmodCommand(*entry.mode, entry.dst));
    if (done && !entry.mode && earlierMode) done = QFile::setPermissions(target, *earlierMode);
    if (!done || !VUtils::systemCall("sync")) return system.fail(tr("Failed to update %1").arg(entry.dst));
  }
  return true;
}

bool Update::updateRc() {
  const auto install = [&](Folder folder, const QString& remote, const QString& local, const QString& installed) {
    if (!system.copyToRc(folder, remote, package, local))
      return system.fail(tr("Failed to copy file %1.").arg(path(local)));
    replaced << installed;
    return true;
  };
  if (!install(Folder::Bin, kInstalledController, program, controllerProgramPath(platformId))) return false;
  const bool startScript = this->startScript() && VUtils::entryExists(path(kStartScript));
  if (startScript && !install(Folder::Cell, kStartScript, kStartScript, "/etc/init.d/rcS")) return false;
  if (VUtils::entryExists(path(kWelderModels)) &&
      !install(Folder::Config, "weldersys.yml", kWelderModels, tr("the controller's %1").arg(kWelderModels))) {
    return false;
  }
  QStringList commands{"sync"};
  if (startScript) commands << "chmod 777 /etc/init.d/rcS";
  commands << "chmod 777 " + controllerProgramPath(platformId) << "sync";
  for (const QString& command : commands) {
    if (!runOnController(system, command)) return system.fail(tr("The controller failed to run: %1").arg(command));
  }
  return true;
}

bool Update::validateRc() {
  const QString local = path(program);
  std::uint32_t size = 0;
  rpc_sys_get_file_size(system.rpc, Folder::Bin, kInstalledController, size);
  bool same = size == VUtils::fileSize(local);
  if (!same) {
    system.error(tr("The length of %1 is not match: %2 -> %3").arg(program).arg(VUtils::fileSize(local)).arg(size));
  } else {
    same = sameOnController(system, Folder::Bin, kInstalledController, local);
    if (!same) system.error(tr("The content of %1 differs from the package").arg(program));
  }
  if (!same) system.error(tr("Failed to update the controller"));
  return same;
}

bool Update::updateTpu() {
  const auto copy = [&](const QString& source, const QString& target) {
    if (VUtils::copyFile(source, target, package)) {
      replaced << target;
      return true;
    }
    system.error(tr("Failed to copy %1 to %2").arg(source, target));
    return false;
  };
  if (!QDir().mkpath(platform::hostPath(UpdateJob::kPendantDirectory))) {
    return system.fail(tr("Failed to create directory: %1").arg(UpdateJob::kPendantDirectory));
  }
  if (!copy(path(kPackagedPendant), pendantPath(kInstalledPendant))) return false;
  for (const QString& name : kPendantFiles) {
    if (!copy(path(name), pendantPath(name))) return false;
  }
  for (const auto& [name, target] : pictures()) {
    if (VUtils::entryExists(path(name)) && !copy(path(name), target)) return false;
  }
  const QString chmod = "chmod 777 " + pendantPath(kInstalledPendant);
  const bool done = VUtils::systemCall("sync") && VUtils::systemCall(chmod) && VUtils::systemCall("sync");
  return done || system.fail(tr("Failed to run: %1").arg(chmod));
}

bool Update::validateTpu() {
  QList<std::pair<QString, QString>> installed{{kPackagedPendant, kInstalledPendant}};
  for (const QString& name : kPendantFiles) installed.append({name, name});
  for (const auto& [name, target] : installed) {
    const qint64 packaged = VUtils::fileSize(path(name));
    const qint64 size = VUtils::fileSize(pendantPath(target));
    if (packaged != size) {
      system.error(tr("The length of %1 is not match: %2 -> %3").arg(name).arg(packaged).arg(size));
    } else if (!VUtils::compareFile(path(name), pendantPath(target))) {
      system.error(tr("The content of %1 differs from the package").arg(name));
    } else {
      continue;
    }
    system.error(tr("Failed to update the teach pendant"));
    return false;
  }
  return true;
}

Job UpdateJob::make(VSystem& system, bool pendantOnly, const QString& package) {
  const auto update = std::make_shared<Update>(Update{.system = system,
                                                      .pendantOnly = pendantOnly,
                                                      .package = package,
                                                      .platformId = system.sysInfo.platform_id,
                                                      .program = controllerProgram(system.sysInfo.platform_id)});
  Job job{.title = tr("System Update"),
          .successText = tr("The update is successful,\nclick OK to restart the system"),
          .failureText = tr("Update failed, please see the log window for details")};

  job.add(tr("Checking file integrity..."), [update] { return update->checkIntegrity(); });

  job.add(tr("Updating patch files..."), [update] { return update->updatePatch(); });

  if (!pendantOnly) {
    job.add(tr("Updating the controller..."), [update] { return update->updateRc(); });
    job.add({}, [update] { return update->validateRc(); });
  }

  job.add(tr("Updating the teach pendant..."), [update] { return update->updateTpu(); });
  job.add({}, [update] { return update->validateTpu(); });
  job.cleanUp = [update] {
    if (!update->replaced.isEmpty()) {
      update->system.error(tr("The failed update has replaced: %1"), update->replaced);
    }
  };
  return job;
}
