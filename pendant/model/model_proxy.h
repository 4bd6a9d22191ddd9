// How an application package or a fieldbus keeps its data in the model without the model knowing it.
//
//   class VisionProxy : public ModelProxy {
//    public:
//     using ModelProxy::ModelProxy;
//     void reload() override;  // Reads `visionCfg` through `system_.rpc`.
//     rpc_vision_system visionCfg{};
//   };
//
// `VSystem::instance().proxy<VisionProxy>()` gives the one instance and creates it on first use. GUI thread only.
#pragma once

#include <QObject>

class VSystem;

class ModelProxy : public QObject {
 public:
  explicit ModelProxy(VSystem& system) : system_(system) {}

  /// After each connection, when the model has read its own data; at once for a proxy created while connected.
  virtual void reload() {}

  /// At the end of each 200 ms refresh. Only for data that is needed whatever page is on show. False when a call
  /// failed.
  virtual bool refresh() { return true; }

 protected:
  VSystem& system_;
};
