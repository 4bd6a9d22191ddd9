// A Qt plug-in of another interface: the pendant must leave it alone.
#pragma once

#include <QObject>
#include <QtPlugin>

class StrangerInterface {
 public:
  virtual ~StrangerInterface() = default;
  virtual int answer() const = 0;
};
Q_DECLARE_INTERFACE(StrangerInterface, "org.example.StrangerInterface")

class StrangerPlugin : public QObject, public StrangerInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.example.StrangerInterface" FILE "counter_plugin.json")
  Q_INTERFACES(StrangerInterface)

 public:
  int answer() const override { return 42; }
};
