#include "pendant/welding/aw_proxy.h"

#include "pendant/model/vsystem.h"
#include "pendant/rpc/welding.h"

AwProxy::AwProxy(VSystem& system) : ModelProxy(system) { cachedSysCfg.collision_disabled_time = 10; }

void AwProxy::reload() {
  getWelderdataList();
  rpc_aw_system_config_t config{};
  getSysCfg(config);
}

bool AwProxy::refresh() {
  const RobotRole role = system_.role();
  if (role != RobotRole::ArcWelding && role != RobotRole::LaserWelding) return true;
  return sync();
}

bool AwProxy::getInfo(rpc_aw_info_t& out) { return rpc_aw_get_info(system_.rpc, out); }

bool AwProxy::getWelddataItem(int index, rpc_aw_welddata_t& out) {
  return rpc_aw_get_welddata(system_.rpc, index, out);
}

bool AwProxy::setWelddataItem(int index, const rpc_aw_welddata_t& record) {
  return rpc_aw_set_welddata(system_.rpc, index, record).value == 1;
}

bool AwProxy::getWeavedata(int index, rpc_aw_weavedata_t& out) { return rpc_aw_get_weavedata(system_.rpc, index, out); }

bool AwProxy::setWeavedata(int index, const rpc_aw_weavedata_t& record) {
  return rpc_aw_set_weavedata(system_.rpc, index, record).value == 1;
}

bool AwProxy::getWelderdataItem(rpc_aw_welderdata_t& out) {
  rpc_aw_welderdata_t read{};
  if (!rpc_aw_get_welderdata(system_.rpc, aw_welder_table::Active, 0, read)) return false;
  out = cachedWelder = read;
  return true;
}

bool AwProxy::setWelderdataItem(const rpc_aw_welderdata_t& record) {
  if (rpc_aw_set_welderdata(system_.rpc, aw_welder_table::Active, 0, record).value != 1) return false;
  cachedWelder = record;
  return true;
}

bool AwProxy::setUserWelder(int row, const rpc_aw_welderdata_t& record) {
  if (row < 0 || row >= kAwWelderModels) return false;
  if (rpc_aw_set_welderdata(system_.rpc, aw_welder_table::User, row, record).value != 1) return false;
  cachedWelderList.user[row] = record;
  cachedWelderList.user[row].id = row + 1;  // The controller numbers a model by its place, as its file does.
  return true;
}

bool AwProxy::getWelderdataList() {
  // Read aside: a large reply that fails half-way must not leave half a list.
  auto list = std::make_unique<rpc_aw_welderdata_list_t>();
  if (!rpc_aw_get_welderdata_list(system_.rpc, *list)) return false;
  cachedWelderList = *list;
  return true;
}

bool AwProxy::getSysCfg(rpc_aw_system_config_t& out) {
  rpc_aw_system_config_t read{};
  if (!rpc_aw_get_system_config(system_.rpc, read)) return false;
  out = cachedSysCfg = read;
  return true;
}

bool AwProxy::setSysCfg(const rpc_aw_system_config_t& record) {
  if (rpc_aw_set_system_config(system_.rpc, record).value != 1) return false;
  cachedSysCfg = record;
  return true;
}
