#include "pendant/model/parts/local_settings.h"

#include <QFile>

#include "pendant/model/vsystem.h"
#include "pendant/platform/platform.h"
#include "pendant/rpc/system.h"

namespace {

constexpr char kSettingsFile[] = "settings.ini";
constexpr char kInterface[] = "eth0";

QString readImageVersion() {
  QFile file(platform::hostPath("/home/dolvaneVer"));
  return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readLine()).trimmed() : QString();
}

}  // namespace

LocalSettings::LocalSettings(VSystem& system)
    : imageVersion(readImageVersion()),
      system_(system),
      settings_(besideProgram(kSettingsFile), QSettings::IniFormat) {}

QString LocalSettings::besideProgram(const QString& name) { return platform::applicationDirectory() + '/' + name; }

void LocalSettings::save(const char* key, const QString& value) {
  settings_.setValue(key, value);
  settings_.sync();
  platform::syncFileSystems();
}

QString LocalSettings::storedLocale() {
  return QSettings(besideProgram(kSettingsFile), QSettings::IniFormat).value("locale", "zh_CN").toString();
}

bool LocalSettings::setLanguage(Language language) {
  if (!rpc_sys_set_lang(system_.rpc, static_cast<int>(language))) return false;
  language_ = language;
  save("locale", language == Language::English ? "en" : "zh_CN");
  return true;
}

QString LocalSettings::getTpuIp() { return platform::interfaceAddress(kInterface).value_or("0.0.0.0"); }

bool LocalSettings::setTpuIp(const QString& address) { return platform::setInterfaceAddress(kInterface, address); }
