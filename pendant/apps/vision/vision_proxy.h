// The pendant's copy of the eight camera records and of the cameras' states. GUI thread only.
#pragma once

#include <QCoreApplication>

#include "pendant/model/model_proxy.h"
#include "pendant/rpc/vision.h"

class VisionProxy : public ModelProxy {
 public:
  using ModelProxy::ModelProxy;

  void reload() override;

  /// The records as last read from or written to the controller.
  rpc_vision_system visionCfg{};
  /// The state of each camera as last read.
  rpc_vision_info visionInfo{};

  bool syncVisionInfo();
  /// Sends all eight; the copy changes only when the controller has stored them.
  bool saveVisionConfig(const rpc_vision_system& system);
};

/// The names of the camera states.
class Vision {
  Q_DECLARE_TR_FUNCTIONS(Vision)

 public:
  static QString stateName(int state);
};
