// The sensor-search family: the touch-sense search's definitions and data sets. A read out of range answers zeros;
// writes need the drives off.
#include "controller/core/main_messages.h"
#include "controller/packages/search/ss_system.h"
#include "controller/rpc/families.h"
#include "controller/rpc/refusals.h"

namespace tesmar {
namespace {

rpc_sensor_search_cfg get_cfg_Handler(const rpc_word& search) {
  return ss_get_cfg(search.value).value_or(rpc_sensor_search_cfg{});
}

bool set_cfg_Handler(const rpc_indexed<rpc_sensor_search_cfg>& request) {
  if (refuse_while_motion_enabled()) return false;
  if (!ss_set_cfg(request.index, request.value) || !ss_save_cfg()) {
    kMainMessages.error(MainMessage::SearchConfigNotSaved);
    return false;
  }
  kMainMessages.info(MainMessage::SearchConfigSaved);
  return true;
}

rpc_sensor_search_data_t get_data_Handler(const rpc_sensor_search_data_index& index) {
  return ss_get_data(index.search, index.set).value_or(rpc_sensor_search_data_t{});
}

bool set_data_Handler(const rpc_sensor_search_data_write& request) {
  if (refuse_while_motion_enabled()) return false;
  const auto [search, set] = request.index;
  if (!ss_set_data(search, set, request.value)) {
    kMainMessages.error(MainMessage::SearchDataNotSaved);
    return false;
  }
  kMainMessages.info(MainMessage::SearchDataSaved);
  return true;
}

rpc_sensor_search_all_data get_all_data_Handler(const rpc_word& search) {
  return ss_get_all_data(search.value).value_or(rpc_sensor_search_all_data{});
}

bool reset_all_data_Handler(const rpc_word& search) {
  if (refuse_while_motion_enabled()) return false;
  return ss_reset_all_data(search.value);
}

}  // namespace

void rpc_sensor_search_setup(rpc_sock_server& server) {
  server.RegFunc(kRpcSensorSearchGetCfg, get_cfg_Handler);
  server.RegFunc(kRpcSensorSearchSetCfg, set_cfg_Handler);
  server.RegFunc(kRpcSensorSearchGetData, get_data_Handler);
  server.RegFunc(kRpcSensorSearchSetData, set_data_Handler);
  server.RegFunc(kRpcSensorSearchGetAllData, get_all_data_Handler);
  server.RegFunc(kRpcSensorSearchResetAllData, reset_all_data_Handler);
}

}  // namespace tesmar
