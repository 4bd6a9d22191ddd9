#include "pendant/maintenance/plugin/plugin_proxy.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>

#include "pendant/model/vsystem.h"

PluginProxy::PluginProxy(QObject* parent) : QObject(parent) {}

PluginProxy& PluginProxy::instance() {
  static QPointer<PluginProxy> proxy;
  if (!proxy) proxy = new PluginProxy(&VSystem::instance());
  return *proxy;
}

bool PluginProxy::isPlugin(const QString& file) {
  const QJsonObject metaData = QPluginLoader(file).metaData();
  return metaData.value("IID").toString() == kPluginInterfaceId &&
         metaData.value("MetaData").toObject().contains("Name");
}

bool PluginProxy::load() {
  const QString file = VSystem::pluginFile();
  if (isLoaded() || !QFileInfo::exists(file)) return false;
  if (!isPlugin(file)) {
    error_ = tr("The file is not a plugin of this pendant");
    return false;
  }
  // The C++ run time keeps a library with unique symbols (as every plug-in has) mapped for good, and hands it out
  // again for the same name: the library is loaded under a name of its own for each load, which goes right after.
  const QString name = QFileInfo(file).dir().filePath(QString(".loading-%1.so").arg(++loads_));
  QFile::remove(name);
  if (::link(QFile::encodeName(file).constData(), QFile::encodeName(name).constData()) != 0 &&
      !QFile::copy(file, name)) {
    error_ = tr("Failed to open file: %1").arg(file);
    return false;
  }
  library_ = std::make_unique<QLibrary>(name);
  const bool loaded = library_->load();
  QFile::remove(name);
  if (!loaded) {
    error_ = library_->errorString();
    return false;
  }
  using Instance = QObject* (*)();
  const auto instance = reinterpret_cast<Instance>(library_->resolve("qt_plugin_instance"));
  root_ = instance ? instance() : nullptr;
  if (!pluginInterf()) {
    error_ = tr("The file is not a plugin of this pendant");
    unload();
    return false;
  }
  dirty_ = true;
  return true;
}

bool PluginProxy::unload() {
  emit aboutToUnload();
  delete root_;
  return !isLoaded() || library_->unload();
}

PluginInterface* PluginProxy::pluginInterf() const {
  return root_ && isLoaded() ? qobject_cast<PluginInterface*>(root_.data()) : nullptr;
}
