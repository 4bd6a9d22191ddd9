// The part of `VSystem` that belongs to this pendant rather than to the cell: `settings.ini` beside the program, the
// optional files there, and the pendant's own address and version. Every setter survives a power cut right after it.
#pragma once

#include <QCoreApplication>
#include <QSettings>

#include "pendant/model/types.h"

class VSystem;

class LocalSettings {
  Q_DECLARE_TR_FUNCTIONS(LocalSettings)

 public:
  /// Names the translation files, which are installed before the model is created.
  static QString storedLocale();
  Language language() const { return language_; }
  /// Sets the controller's messages at once and the pendant's texts from its next start.
  bool setLanguage(Language language);
  QString languageName() const { return languageNames().value(static_cast<int>(language())); }
  static QStringList languageNames() { return {tr("English"), tr("Simplified Chinese")}; }

  /// The controller's address. Setting it does not reconnect.
  QString host() const { return text("hostIp", "127.0.0.1"); }
  void setHost(const QString& address) { save("hostIp", address); }

  /// The address that the pendant gives itself when it starts.
  QString localIp() const { return text("localIp", "192.168.1.245"); }
  void setLocalIp(const QString& address) { save("localIp", address); }
  /// The address that it has now; "0.0.0.0" when it has none.
  static QString getTpuIp();
  static bool setTpuIp(const QString& address);

  // What the operator chose last time; empty at first.
  QString updateDirectory() const { return text("lastUpdateDirectory"); }
  QString bootScreenUpdateDirectory() const { return text("lastBootScreenDirectory"); }
  QString splashScreenUpdateFile() const { return text("lastSplashFile"); }
  QString pluginUpdateFile() const { return text("lastPluginFile"); }
  QString backupDirectory() const { return text("lastBackupDirectory"); }
  QString restoreDirectory() const { return text("lastRestoreDirectory"); }
  void setUpdateDirectory(const QString& path) { save("lastUpdateDirectory", path); }
  void setBootScreenUpdateDirectory(const QString& path) { save("lastBootScreenDirectory", path); }
  void setSplashScreenUpdateFile(const QString& path) { save("lastSplashFile", path); }
  void setPluginUpdateFile(const QString& path) { save("lastPluginFile", path); }
  void setBackupDirectory(const QString& path) { save("lastBackupDirectory", path); }
  void setRestoreDirectory(const QString& path) { save("lastRestoreDirectory", path); }

  // Files beside the program. None need exist.
  static QString customSplashFile() { return besideProgram("assets/splash.bmp"); }
  static QString logoImageFile() { return besideProgram("assets/logo.png"); }
  static QString aboutImageFile() { return besideProgram("assets/about.png"); }
  static QString pluginFile() { return besideProgram("plugins/plugin.so"); }
  /// The working copy of the soft PLC's program, fetched after each connection.
  static QString plcProgramFile() { return besideProgram("plc_prg.lst"); }

  const QString imageVersion;  ///< Of the pendant's operating system; empty when it does not say.
  const QString pendantVersion = "1.5.0(23010617)";

 protected:
  explicit LocalSettings(VSystem& system);

 private:
  static QString besideProgram(const QString& name);
  QString text(const char* key, const QString& fallback = {}) const {
    return settings_.value(key, fallback).toString();
  }
  void save(const char* key, const QString& value);

  VSystem& system_;
  QSettings settings_;
  Language language_ = storedLocale() == "en" ? Language::English : Language::Chinese;
};
