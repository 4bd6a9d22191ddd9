#include "pendant/maintenance/plugin/plugins_form.h"

#include <QBoxLayout>

#include "pendant/maintenance/plugin/plugin_proxy.h"

PluginsForm::PluginsForm(QWidget* parent) : UIViewController(tr("Plugins"), parent) {
  auto* content = new QWidget;
  layout_ = new QVBoxLayout(content);
  layout_->setContentsMargins(0, 0, 0, 0);
  setContentView(content);
  connect(&PluginProxy::instance(), &PluginProxy::aboutToUnload, this, &PluginsForm::dropWidget);
}

void PluginsForm::showPlugin() {
  PluginProxy& proxy = PluginProxy::instance();
  PluginInterface* plugin = proxy.pluginInterf();
  if (!plugin || !proxy.isDirty()) return;
  dropWidget();
  widget_ = plugin->pageWidget();
  if (widget_) layout_->addWidget(widget_);
  // A title written as a literal lies in the plug-in's own memory, which goes when it is unloaded: keep a copy.
  const QString title = plugin->pageTitle();
  setText(QString(title.constData(), title.size()));
  proxy.setDirty(false);
}

void PluginsForm::dropWidget() {
  delete widget_;
  // A new load asks the plug-in for its widget again.
  PluginProxy::instance().setDirty(true);
}
