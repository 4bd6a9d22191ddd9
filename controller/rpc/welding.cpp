// The arc-welding family: the package's status and its records.
#include "controller/core/main_messages.h"
#include "controller/core/numbers.h"
#include "controller/packages/welding/aw_shared_data.h"
#include "controller/packages/welding/aw_system.h"
#include "controller/packages/welding/welder/aw_welder.h"
#include "controller/rpc/families.h"

namespace tesmar {
namespace {

template <class Record>
auto set_reader(Record (*get)(int)) {
  return [get](const rpc_word& index) -> std::optional<Record> {
    if (valid_index(index.value, kAwDataSets)) return get(index.value);
    kMainMessages.info(MainMessage::WeldingConfigNotRead);
    return std::nullopt;
  };
}

template <class Record>
auto set_writer(bool (*set)(int, const Record&)) {
  return [set](const rpc_indexed<Record>& request) -> std::optional<bool> {
    if (!valid_index(request.index, kAwDataSets)) return std::nullopt;
    return set(request.index, request.value);
  };
}

bool exists(rpc_aw_welder_entry entry) { return valid_index(entry.index, aw_welder_count(entry.table)); }

std::optional<rpc_aw_welderdata_t> AwGetWelderdata_Handler(const rpc_aw_welder_entry& entry) {
  if (!exists(entry)) return std::nullopt;
  return aw_get_welderdata(entry.table, entry.index);
}

std::optional<bool> AwSetWelderdata_Handler(const rpc_aw_welder_write& request) {
  const auto [table, index] = request.entry;
  if (!exists(request.entry) || table == aw_welder_table::System) return std::nullopt;
  const rpc_aw_welderdata_t before = aw_get_welderdata(table, index);
  if (!aw_set_welderdata(table, index, request.value)) return false;
  if (table == aw_welder_table::Active && index == 0) aw_welder_reopen(aw_same_connection(before, request.value));
  return true;
}

bool AwSetSystemConfig_Handler(const rpc_aw_config_write& request) {
  if (!aw_set_system_config(request.value)) return false;
  aw_set_collision_di();
  return true;
}

void ArcSysSearch_Handler(const rpc_aw_search_request& /*request*/, RpcExchange& exchange) { exchange.shorten(0); }

}  // namespace

void rpc_arcweld_setup(rpc_sock_server& server) {
  server.RegFunc(kRpcAwGetInfo, aw_get_info);
  server.RegFunc(kRpcAwGetWelddata, set_reader(aw_get_welddata));
  server.RegFunc(kRpcAwSetWelddata, set_writer(aw_set_welddata));
  server.RegFunc(kRpcAwGetWeavedata, set_reader(aw_get_weavedata));
  server.RegFunc(kRpcAwSetWeavedata, set_writer(aw_set_weavedata));
  server.RegFunc(kRpcAwGetWelderdata, AwGetWelderdata_Handler);
  server.RegFunc(kRpcAwSetWelderdata, AwSetWelderdata_Handler);
  server.RegFunc(kRpcAwGetWelderdataList, [] { return aw_get_shared_data().models; });
  server.RegFunc(kRpcAwGetSystemConfig, aw_get_system_config);
  server.RegFunc(kRpcAwSetSystemConfig, AwSetSystemConfig_Handler);
  server.RegFunc(kRpcArcweldSearch, ArcSysSearch_Handler);
}

}  // namespace tesmar
