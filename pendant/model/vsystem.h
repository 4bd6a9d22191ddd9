// The pendant's one model of the controller, and the only header that a page needs for it.
//
// This class holds the connection, the reload after connecting, the periodic refresh, and the operation mode. The data
// and what changes it are in the parts that it is made of, a header each. Caches are plain members; they keep their
// values when the connection is lost. A writer asks the controller first and changes the cache only when it agrees.
//
// GUI thread only, and every call to the controller blocks it. The one other thread belongs to `Connector`.
#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <vector>

#include "pendant/model/authority.h"
#include "pendant/model/jog_proxy.h"
#include "pendant/model/model_proxy.h"
#include "pendant/model/parts/calibration_store.h"
#include "pendant/model/parts/cell_preferences.h"
#include "pendant/model/parts/controller_facts.h"
#include "pendant/model/parts/file_transfer.h"
#include "pendant/model/parts/io_cache.h"
#include "pendant/model/parts/local_settings.h"
#include "pendant/model/parts/message_log.h"
#include "pendant/model/parts/motion_configuration.h"
#include "pendant/model/parts/motion_status.h"
#include "pendant/model/parts/variable_cache.h"
#include "pendant/model/script_engine_proxy.h"

class Client;
class Connector;

/// The jog keys come in pairs for this many axes.
inline constexpr int kJogKeyAxes = 6;

class VSystem : public QObject,
                public CalibrationStore,
                public CellPreferences,
                public ControllerFacts,
                public FileTransfer,
                public IoCache,
                public LocalSettings,
                public MessageLog,
                public MotionConfiguration,
                public MotionStatus,
                public VariableCache {
  Q_OBJECT

 public:
  /// Like the application object, it is created once by `main`, before any page.
  VSystem();
  ~VSystem() override;
  static VSystem& instance();

  /// The handle for the `rpc_` calls. Null while no connection stands, which makes them fail at once. Never keep a
  /// copy.
  Client* rpc = nullptr;

  const std::unique_ptr<ScriptEngineProxy> scriptEngineProxy;
  const std::unique_ptr<JogProxy> jogProxy;
  const std::unique_ptr<Authority> authority;

  /// The one `Proxy`, a `ModelProxy` that is built as `Proxy(*this)` on first use.
  template <typename Proxy>
  Proxy& proxy() {
    for (const auto& existing : proxies_) {
      if (auto* match = dynamic_cast<Proxy*>(existing.get())) return *match;
    }
    return static_cast<Proxy&>(adopt(std::make_unique<Proxy>(*this)));
  }

  // The connection

  bool isConnected() const { return connected_; }
  /// Connects to `host()` anew and reloads. Blocks for up to 10 s.
  bool connectToRc();
  /// Probes `host()` once a second in the background, and connects when it answers.
  void connectAsync();
  void disconnect();
  /// Reads everything that is not refreshed periodically. False when it had to give up.
  bool reloadFiles();
  /// The 200 ms refresh: one log record, I/O, program state, motion state, position, booleans and user frames.
  bool syncData();

  // Mode, switches and recovery. Without a connection the toggles only say so in a box.

  /// The mode last chosen on this pendant. What counts for rights is `reportedMode()`.
  std::optional<OperationMode> operationMode() const { return operationMode_; }
  /// Sets the two system inputs from which the controller takes its mode.
  void toggleSysMode(OperationMode mode);
  /// Manual, automatic, remote, manual.
  void toggleMode();
  void syncSysModeFromRc() { operationMode_ = modeOfInputs(); }
  void toggleEstop() { toggleSysDi(SysDi::EmergencyStop); }
  void toggleGuard() { toggleSysDi(SysDi::EnablingSwitch); }
  void toggleAutoEnable();
  void switchRunMode();
  /// Recovers the drives, then the motion. A failure is shown in a box.
  bool clearError();

  bool rebootRc();
  void rebootTpu();
  void rebootSystem();

  /// While set, a motion error does not open its dialog. Pages set it around long operations.
  bool inhibitErrInfoDialog() const { return inhibitErrInfoDialog_; }
  void setInhibitErrInfoDialog(bool inhibit) { inhibitErrInfoDialog_ = inhibit; }

  // The jog keys. A key is -n or +n for the minus or plus key of axis n, from 1.

  /// Minus and plus of axis 1, of axis 2 and so on. Cleared whenever the connection changes, so that a key that was
  /// held through the change has to be pressed again.
  std::array<bool, 2 * kJogKeyAxes> axisKeyStates{};
  bool isAxisKeyPressed(int key) const;
  /// 0 when none or several are held.
  int getOnlyPressedKey() const;
  bool isOnlyPressedKey(int key) const { return key != 0 && getOnlyPressedKey() == key; }

 signals:
  /// After each connection and its reload, however that went.
  void connected();
  /// `repeats` is how often the same message came directly before.
  void logPrinted(const rpc_sys_log_info& record, int repeats);
  void roleChanged();
  /// Emitted as soon as a mode is asked for, before any question.
  void modeSelected(OperationMode mode);
  /// Just before the controller is taken from manual to automatic or remote mode.
  void leavingManualMode();
  void modeVirtualizationChanged(bool isVirtual);

 private:
  ModelProxy& adopt(std::unique_ptr<ModelProxy> proxy);
  void closeClient();
  bool fetchPlcProgram();

  bool ensureConnection();
  bool confirmAutomaticMode();
  OperationMode modeOfInputs() const;
  void toggleSysDi(SysDi input);

  std::vector<std::unique_ptr<ModelProxy>> proxies_;
  const std::unique_ptr<Connector> connector_;
  bool connected_ = false;
  std::optional<OperationMode> operationMode_;
  bool confirmingMode_ = false;
  bool inhibitErrInfoDialog_ = false;
};
