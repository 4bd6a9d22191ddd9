// The pendant's access to the arc-welding package. Every welding page, of the arc and of the laser, goes through it.
// Every operation is one call; the controller checks and stores. The copies change only after a successful read or a
// write that the controller confirmed, so they always hold a state that the controller had. GUI thread only.
#pragma once

#include "pendant/model/model_proxy.h"
#include "rpc/welding.h"

class AwProxy : public ModelProxy {
 public:
  explicit AwProxy(VSystem& system);

  /// The welder list and the system options, after each connection.
  void reload() override;
  /// The status, every 200 ms while the robot is an arc or a laser welder.
  bool refresh() override;

  bool getInfo(rpc_aw_info_t& out);
  bool sync() { return getInfo(cachedInfo); }

  bool getWelddataItem(int index, rpc_aw_welddata_t& out);
  /// True only when the controller stored the record and rewrote its file.
  bool setWelddataItem(int index, const rpc_aw_welddata_t& record);
  bool getWeavedata(int index, rpc_aw_weavedata_t& out);
  bool setWeavedata(int index, const rpc_aw_weavedata_t& record);

  /// Active welder 0, the one that drives the equipment.
  bool getWelderdataItem(rpc_aw_welderdata_t& out);
  bool setWelderdataItem(const rpc_aw_welderdata_t& record);
  /// Writes a user model, and keeps it in `cachedWelderList` when the controller stored it.
  bool setUserWelder(int row, const rpc_aw_welderdata_t& record);
  bool getWelderdataList();

  bool getSysCfg(rpc_aw_system_config_t& out);
  bool setSysCfg(const rpc_aw_system_config_t& record);

  rpc_aw_info_t cachedInfo{};
  rpc_aw_welderdata_t cachedWelder{};
  rpc_aw_welderdata_list_t cachedWelderList{};
  rpc_aw_system_config_t cachedSysCfg{};
};
