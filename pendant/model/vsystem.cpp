// The model's life: construction, connection, reload and refresh.
#include "pendant/model/vsystem.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "pendant/kit/hooks.h"
#include "pendant/model/connector.h"
#include "pendant/rpc/client.h"
#include "pendant/rpc/files.h"

namespace {

VSystem* theSystem = nullptr;

}  // namespace

VSystem::VSystem()
    : CalibrationStore(*this),
      CellPreferences(*this),
      ControllerFacts(*this),
      FileTransfer(*this),
      IoCache(*this),
      LocalSettings(*this),
      MessageLog(*this),
      MotionConfiguration(*this),
      MotionStatus(*this),
      VariableCache(*this),
      scriptEngineProxy(std::make_unique<ScriptEngineProxy>(*this)),
      jogProxy(std::make_unique<JogProxy>(*this)),
      authority(std::make_unique<Authority>(*this)),
      connector_(std::make_unique<Connector>()) {
  theSystem = this;
  Kit::hooks().allowed = [this](Right right) { return authority->allows(right); };
  Kit::hooks().info = [this](const QString& text) { info(text); };
  Kit::hooks().warn = [this](const QString& text) { warn(text); };
  connect(connector_.get(), &Connector::connected, this, [this] {
    if (!rpc) connectToRc();
  });
  QFile::remove(plcProgramFile());
}

VSystem::~VSystem() {
  proxies_.clear();
  closeClient();
  Kit::hooks() = {};
  theSystem = nullptr;
}

VSystem& VSystem::instance() {
  if (!theSystem) qFatal("The model is used before it was created");
  return *theSystem;
}

ModelProxy& VSystem::adopt(std::unique_ptr<ModelProxy> proxy) {
  ModelProxy& adopted = *proxies_.emplace_back(std::move(proxy));
  if (rpc) adopted.reload();
  return adopted;
}

bool VSystem::connectToRc() {
  qDebug("connect to %s", qUtf8Printable(host()));
  closeClient();
  rpc = rpc_client_start(host().toStdString(), kRpcPort);
  connected_ = rpc != nullptr;
  if (!connected_) {
    warn(tr("Failed to connect to controller at %1").arg(host()));
    return false;
  }
  reloadFiles();
  rewindLog();
  qDebug("Connected and loaded");
  emit connected();
  return true;
}

void VSystem::connectAsync() { connector_->probe(host()); }

void VSystem::disconnect() {
  if (std::exchange(connected_, false)) closeClient();
}

void VSystem::closeClient() {
  rpc_client_stop(std::exchange(rpc, nullptr));
  axisKeyStates.fill(false);
}

bool VSystem::reloadFiles() {
  syncMotionInfo();
  if (!syncSysInfo()) {
    closeClient();
    warn(tr("Failed to get system information"));
    return false;
  }
  loadPreferences();
  scriptEngineProxy->reload();
  authority->sync();
  syncRcIp();
  syncEcatInfo();
  loadVariables();
  if (!loadMotionConfig()) warn(tr("Failed to load motion config"));
  const bool plcProgramInPlace = fetchPlcProgram();
  loadCalibrations();
  loadHomeNames();
  loadPhyBtnSettings();
  syncIo();
  // By index, because one proxy may ask for another that does not exist yet.
  for (std::size_t i = 0, count = proxies_.size(); i < count; ++i) proxies_[i]->reload();
  return plcProgramInPlace;
}

bool VSystem::fetchPlcProgram() {
  const QFileInfo copy(plcProgramFile());
  std::uint32_t size = 0;
  if (!rpc_sys_get_file_size(rpc, rpc_sys_folder_enum::Plc, copy.fileName().toStdString(), size)) return false;
  if (size > 0) return copyFromRc(copy.path(), rpc_sys_folder_enum::Plc, copy.fileName());

  QFile emptyProgram(copy.filePath());
  return emptyProgram.open(QIODevice::WriteOnly) && emptyProgram.write("END\n") > 0;
}

bool VSystem::syncData() {
  if (!(syncLog() && syncIo() && scriptEngineProxy->sync() && syncMotionInfo() && syncFrameInfo())) return false;
  jogProxy->setLoadId(scriptEngineProxy->status().active_load);  // A program may have switched it.
  syncLiveVariables();

  bool complete = true;
  for (std::size_t i = 0; i < proxies_.size(); ++i) complete &= proxies_[i]->refresh();
  return complete;
}

bool VSystem::isAxisKeyPressed(int key) const {
  const int index = 2 * (std::abs(key) - 1) + (key > 0 ? 1 : 0);
  return hasIndex(axisKeyStates, index) && axisKeyStates[index];
}

int VSystem::getOnlyPressedKey() const {
  if (std::ranges::count(axisKeyStates, true) != 1) return 0;
  const auto index = static_cast<int>(std::ranges::find(axisKeyStates, true) - axisKeyStates.begin());
  const int axis = index / 2 + 1;
  return index % 2 == 0 ? -axis : axis;
}
