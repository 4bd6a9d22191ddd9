// A plug-in of the pendant, built in two versions that differ in their texts, for the tests of its loading and
// replacement.
#pragma once

#include <QLabel>
#include <QObject>

#include "pendant/maintenance/plugin/plugin_interface.h"

class CounterPlugin : public QObject, public PluginInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "com.quorad.PluginInterface" FILE "counter_plugin.json")
  Q_INTERFACES(PluginInterface)

 public:
  QString tabName() const override { return QStringLiteral(COUNTER_TAB); }
  QIcon tabIcon() const override { return {}; }
  QString pageTitle() const override { return QStringLiteral(COUNTER_TAB " page"); }
  QWidget* pageWidget() override { return new QLabel(QStringLiteral("Counted by " COUNTER_TAB)); }
};
