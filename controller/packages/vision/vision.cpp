#include "controller/packages/vision/vision.h"

#include <algorithm>
#include <functional>

#include "controller/core/kept_values.h"
#include "controller/core/mutex.h"
#include "controller/core/placed_files.h"
#include "controller/packages/vision/camera_client.h"
#include "controller/packages/vision/config.h"
#include "controller/packages/vision/instructions.h"
#include "controller/packages/vision/messages.h"
#include "controller/script/engine/events.h"

namespace tesmar {
namespace {

sys_mutex_t g_mutex;
std::array<PXVisionClient, kRpcCameras> g_clients;

/// Runs `action` on a camera under the mutex. `fallback` is the answer for a number that no camera has.
template <class Result>
Result with_camera(int id, Result fallback, auto action) {
  const std::lock_guard lock(g_mutex);
  const auto client = std::ranges::find(g_clients, id, [](const PXVisionClient& each) { return each.para().id; });
  return client == g_clients.end() ? fallback : std::invoke(action, *client);
}

bool command_camera(int id, void (PXVisionClient::*command)()) {
  return with_camera(id, false, [command](PXVisionClient& client) {
    (client.*command)();
    return true;
  });
}

template <class Value>
rpc_vision_column<Value> of_every_camera(auto read) {
  rpc_vision_column<Value> values;
  const std::lock_guard lock(g_mutex);
  std::ranges::transform(g_clients, values.begin(), read);
  return values;
}

void configure(const VisionSystemV2& system) {
  const std::lock_guard lock(g_mutex);
  for (std::size_t slot = 0; slot < kRpcCameras; ++slot) g_clients[slot].Init(system[slot]);
}

bool SE_VisionAppCB(se_app_event_enum event, const se_app_event_data& /*data*/) {
  if (event == SE_APP_EVENT_OPEN_PROG || event == SE_APP_EVENT_CLOSE_PROG || event == SE_APP_EVENT_PP_TO_MAIN) {
    VisionCloseAll();
  }
  return true;
}

}  // namespace

bool app_vision_init() {
  g_clients = {};
  // As VisionLoadConfigFile reads it.
  add_file_checker({.folder = kConfigFolder,
                    .name = std::string(std::string_view(kVisionConfigPath).substr(kConfigFolder.view().size())),
                    .reads = [](const std::string& path) { return read_whole_vision_file(path).has_value(); }});
  return true;
}

bool app_vision_open() {
  register_vision_instructions();
  se_reg_app_cb(SE_VisionAppCB);
  return true;
}

void app_vision_close() { VisionCloseAll(); }

void VisionLoop() {
  const std::lock_guard lock(g_mutex);
  std::ranges::for_each(g_clients, &PXVisionClient::Loop);
}

bool VisionLoadConfigFile() {
  const std::optional<VisionSystemV2> system = read_vision_file();
  configure(system.value_or(VisionSystemV2{}));
  return system.has_value();
}

bool VisionSetConfigFile(const VisionSystemV2& system) {
  if (!vision_reads_back(system)) return false;
  return set_kept(Keeping::SavedFirst, kVisionConfigPath, {.apply = always([&] { configure(system); }), .save = [&] {
                                                             if (write_vision_file(system)) return true;
                                                             kVisionMessages.error(VisionMessage::FileNotWritten);
                                                             kVisionMessages.warning(VisionMessage::NotSaved);
                                                             return false;
                                                           }});
}

VisionSystemV2 VisionGetConfigFile() { return of_every_camera<VisionPara>(&PXVisionClient::para); }

bool VisionOn(int id) { return with_camera(id, false, &PXVisionClient::ON); }

bool VisionOFF(int id) { return command_camera(id, &PXVisionClient::OFF); }

void VisionCloseAll() {
  const std::lock_guard lock(g_mutex);
  std::ranges::for_each(g_clients, &PXVisionClient::OFF);
}

VisionState VisionGetState(int id) { return with_camera(id, VisionState::NoSuchCamera, &PXVisionClient::GetState); }

VisionInfo VisionGetInfo() { return of_every_camera<VisionState>(&PXVisionClient::GetState); }

bool VisionTrig(int id) { return with_camera(id, false, &PXVisionClient::Trig); }

bool VisionSend(int id, std::string_view text) {
  return with_camera(id, false, [text](PXVisionClient& client) { return client.SendStr(text); });
}

std::optional<VSTarget> VisionGetTarget(int id) {
  return with_camera(id, std::optional<VSTarget>(), &PXVisionClient::GetTarget);
}

int VisionGetBufferNum(int id) { return with_camera(id, 0, &PXVisionClient::GetTargetBufferNumber); }

int VisionGetResult(int id) { return with_camera(id, 0, &PXVisionClient::GetResult); }

bool VisionClearBuffer(int id) { return command_camera(id, &PXVisionClient::ClearTargetBuffer); }

}  // namespace tesmar
