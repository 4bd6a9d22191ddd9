#include "tests/pendant/maintenance/plugin/counter_plugin.h"

#include <QLabel>

QString CounterPlugin::tabName() const { return QStringLiteral(COUNTER_TAB); }

QIcon CounterPlugin::tabIcon() const { return {}; }

QString CounterPlugin::pageTitle() const { return QStringLiteral(COUNTER_TAB " page"); }

QWidget* CounterPlugin::pageWidget() { return new QLabel(QStringLiteral("Counted by " COUNTER_TAB)); }
