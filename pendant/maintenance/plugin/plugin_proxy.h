// Loads the one plug-in of the pendant, "plugins/plugin.so" beside the program, and replaces it. Before a library is
// unloaded, what lives in it goes first: the page widget and the tab.
//
// GUI thread only.
#pragma once

#include <QLibrary>
#include <QObject>
#include <QPointer>
#include <memory>

#include "pendant/maintenance/plugin/plugin_interface.h"

class PluginProxy : public QObject {
  Q_OBJECT

 public:
  /// The one proxy, a child of the model.
  static PluginProxy& instance();

  /// Loads the installed plug-in. False when there is none, one is loaded already, or it is no plug-in of ours.
  bool load();
  /// Takes the plug-in's widget and tab away, then unloads its library.
  bool unload();
  bool isLoaded() const { return library_ && library_->isLoaded(); }
  /// Null while nothing is loaded.
  PluginInterface* pluginInterf() const;
  /// Set by every load, cleared when the page has taken the plug-in's widget.
  bool isDirty() const { return dirty_; }
  void setDirty(bool dirty) { dirty_ = dirty; }
  QString errorString() const { return error_; }

  /// Whether the metadata of the library `file` say that it is a plug-in of this pendant. Nothing is loaded.
  static bool isPlugin(const QString& file);

 signals:
  /// Just before the library goes: whoever holds something of it lets go now.
  void aboutToUnload();

 private:
  explicit PluginProxy(QObject* parent);

  /// A library rather than Qt's plug-in loader, which would keep every one mapped.
  std::unique_ptr<QLibrary> library_;
  QPointer<QObject> root_;
  QString error_;
  int loads_ = 0;
  bool dirty_ = true;
};
