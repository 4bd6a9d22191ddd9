// What a plug-in of the pendant implements: a tab of its own with one page. The plug-in is a Qt plug-in library whose
// root object declares this interface under `kPluginInterfaceId` and whose metadata holds {"Name": ...}:
//
//   class Counter : public QObject, public PluginInterface {
//     Q_OBJECT
//     Q_PLUGIN_METADATA(IID "com.quorad.PluginInterface" FILE "counter.json")
//     Q_INTERFACES(PluginInterface)
//     ...
//   };
//
// The pendant and the plug-in must be built against this very declaration. Everything runs on the GUI thread.
#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>
#include <QtPlugin>

inline constexpr char kPluginInterfaceId[] = "com.quorad.PluginInterface";

class PluginInterface {
 public:
  virtual ~PluginInterface() = default;

  virtual QString tabName() const = 0;
  /// A null icon gets the pendant's module icon.
  virtual QIcon tabIcon() const = 0;
  virtual QString pageTitle() const = 0;
  /// Asked once for each load. The pendant takes ownership; null leaves the page empty.
  virtual QWidget* pageWidget() = 0;
};

Q_DECLARE_INTERFACE(PluginInterface, "com.quorad.PluginInterface")
