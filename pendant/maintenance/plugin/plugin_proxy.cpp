#include "pendant/maintenance/plugin/plugin_proxy.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QPointer>

#include "pendant/model/vsystem.h"

PluginProxy::PluginProxy(QObject* parent) : QObject(parent), loader_(this) {}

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
  loader_.setFileName(VSystem::pluginFile());
  if (!QFileInfo::exists(VSystem::pluginFile()) || loader_.isLoaded() || !isPlugin(VSystem::pluginFile())) return false;
  if (!loader_.load()) return false;
  if (!pluginInterf()) {
    loader_.unload();
    return false;
  }
  dirty_ = true;
  return true;
}

bool PluginProxy::unload() {
  emit aboutToUnload();
  return loader_.unload();
}

PluginInterface* PluginProxy::pluginInterf() const {
  QObject* root = loader_.isLoaded() ? const_cast<QPluginLoader&>(loader_).instance() : nullptr;
  return root ? qobject_cast<PluginInterface*>(root) : nullptr;
}
