// A plug-in of the pendant, built in two versions that differ in their texts, for the tests of its loading and
// replacement. As in any plug-in that is replaced while the pendant runs, its functions are not inline: the statics of
// inline functions are shared by every library that has them.
#pragma once

#include <QObject>

#include "pendant/maintenance/plugin/plugin_interface.h"

class CounterPlugin : public QObject, public PluginInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "com.quorad.PluginInterface" FILE "counter_plugin.json")
  Q_INTERFACES(PluginInterface)

 public:
  QString tabName() const override;
  QIcon tabIcon() const override;
  QString pageTitle() const override;
  QWidget* pageWidget() override;
};
