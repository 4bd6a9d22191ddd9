/// Calls of the system family, apart from files (files.h). See call.h for what the calls return.
#pragma once

#include <optional>

#include "pendant/rpc/call.h"
#include "rpc/system.h"

// Commands, clock and log

/// Runs a command on the controller. `status` is 0 for success, but "reboot" answers `kRpcNoCommandStatus`; a failed
/// exchange sets it to 0. A command of more than 255 bytes is refused.
bool rpc_sys_system_call(Client* client, std::string_view command, int& status);
inline bool rpc_sys_get_time(Client* client, rpc_sys_date_time& time) {
  return rpc_call(client, kRpcSysGetTime, {}, time);
}
inline bool rpc_sys_set_time(Client* client, const rpc_sys_date_time& time) {
  return rpc_call(client, kRpcSysSetTime, time);
}
/// 0 English, 1 Chinese.
inline bool rpc_sys_set_lang(Client* client, int language) { return rpc_call(client, kRpcSysSetLang, {language}); }
/// Reads the first record after `number` and advances `number` to it. `record` is emptied when there is none.
bool rpc_sys_get_log(Client* client, std::uint32_t& number, std::optional<rpc_sys_log_info>& record);
inline bool rpc_sys_add_log(Client* client, const rpc_sys_log_info& record) {
  return rpc_call(client, kRpcSysAddLog, record);
}
inline bool rpc_sys_reload_all_files(Client* client) { return rpc_call(client, kRpcSysReloadAllFiles); }

// Operator levels

inline bool rpc_sys_get_user_prio(Client* client, rpc_sys_user_enum& level) {
  return rpc_fetch(client, kRpcSysGetUserPrio, {}, level);
}
inline bool rpc_sys_set_user_prio(Client* client, rpc_sys_user_enum level) {
  return rpc_call(client, kRpcSysSetUserPrio, {level});
}
inline bool rpc_sys_get_user_pwd(Client* client, rpc_sys_user_enum level, rpc_sys_password& password) {
  return rpc_call(client, kRpcSysGetUserPwd, level, password);
}
/// Fails unless `level` is programmer or administrator and the controller's current level is at least that.
inline bool rpc_sys_set_user_pwd(Client* client, rpc_sys_user_enum level, std::string_view password) {
  return rpc_call(client, kRpcSysSetUserPwd, {level, rpc_sys_password::whole(password)});
}

// The controller and its network

inline bool rpc_sys_get_info(Client* client, rpc_sys_info& info) { return rpc_call(client, kRpcSysGetInfo, {}, info); }
inline RpcResult rpc_sys_get_ip(Client* client, rpc_sys_addresses& addresses) {
  return rpc_verdict(client, kRpcSysGetIp, {}, addresses);
}
/// Takes effect when the controller starts next.
inline RpcResult rpc_sys_set_ip(Client* client, const rpc_sys_addresses& addresses) {
  return rpc_verdict(client, kRpcSysSetIp, addresses);
}

// Diagnostics and the soft PLC

inline bool rpc_sys_get_probe(Client* client, rpc_sys_probe& probe) {
  return rpc_call(client, kRpcSysGetProbe, {}, probe);
}
inline bool rpc_sys_get_probe_debug(Client* client, rpc_sys_debug_values& values) {
  return rpc_call(client, kRpcSysGetProbeDebug, {}, values);
}
inline bool rpc_sys_save_plc_probe(Client* client) { return rpc_call(client, kRpcSysSavePlcProbe); }
inline bool rpc_sys_get_plc_probe(Client* client, rpc_sys_plc_image& image) {
  return rpc_fetch(client, kRpcSysGetPlcProbe, {}, image);
}
inline RpcResult rpc_sys_reopen_plc(Client* client) { return rpc_verdict(client, kRpcSysReopenPlc); }
inline bool rpc_sys_get_ecat_info(Client* client, rpc_sys_ecat_net_info& info) {
  return rpc_call(client, kRpcSysGetEcatInfo, {}, info);
}
inline bool rpc_sys_get_ecat_diagnosis(Client* client, rpc_sys_ecat_diag_info& info) {
  return rpc_call(client, kRpcSysGetEcatDiagnosis, {}, info);
}
inline bool rpc_sys_save_ecat_probe(Client* client) { return rpc_call(client, kRpcSysSaveEcatProbe); }
inline bool rpc_sys_reset_ecat_probe(Client* client) { return rpc_call(client, kRpcSysResetEcatProbe); }
inline RpcResult rpc_sys_get_ecat_probe_data(Client* client, int axis, int firstSample,
                                             rpc_sys_ecat_probe_block& samples) {
  return rpc_verdict(client, kRpcSysGetEcatProbeData, {axis, firstSample}, samples);
}

// Registers

inline bool rpc_sys_read_sys_register(Client* client, int index, std::int16_t& value) {
  return rpc_fetch(client, kRpcSysReadSysRegister, index, value);
}
inline bool rpc_sys_read_user_register(Client* client, int index, std::int16_t& value) {
  return rpc_fetch(client, kRpcSysReadUserRegister, index, value);
}
inline bool rpc_sys_read_multi_sys_register(Client* client, int first, rpc_sys_register_block& values) {
  return rpc_call(client, kRpcSysReadMultiSysRegister, first, values);
}
inline bool rpc_sys_read_multi_user_register(Client* client, int first, rpc_sys_register_block& values) {
  return rpc_call(client, kRpcSysReadMultiUserRegister, first, values);
}
inline bool rpc_sys_write_sys_register(Client* client, int index, std::int16_t value) {
  return rpc_call(client, kRpcSysWriteSysRegister, {index, value});
}
inline bool rpc_sys_write_user_register(Client* client, int index, std::int16_t value) {
  return rpc_call(client, kRpcSysWriteUserRegister, {index, value});
}

// Named values

/// These two clear `value` when the exchange fails.
bool rpc_sys_get_string(Client* client, rpc_param_category_enum category, std::string_view key, std::string& value);
bool rpc_sys_get_text(Client* client, rpc_param_category_enum category, std::string_view key, std::string& value);
/// These two are also false when the store does not take the value: it is full, or cannot be saved.
inline bool rpc_sys_set_string(Client* client, rpc_param_category_enum category, std::string_view key,
                               std::string_view value) {
  std::int32_t stored = 0;
  return rpc_call(client, kRpcSysSetString, {{category, key}, value}, stored) && stored == 1;
}
inline bool rpc_sys_set_text(Client* client, rpc_param_category_enum category, std::string_view key,
                             std::string_view value) {
  std::int32_t stored = 0;
  return rpc_call(client, kRpcSysSetText, {{category, key}, value}, stored) && stored == 1;
}
inline bool rpc_sys_get_int(Client* client, rpc_param_category_enum category, std::string_view key, int& value) {
  return rpc_call(client, kRpcSysGetInt, {category, key}, value);
}
inline bool rpc_sys_set_int(Client* client, rpc_param_category_enum category, std::string_view key, int value) {
  return rpc_call(client, kRpcSysSetInt, {{category, key}, value});
}
inline bool rpc_sys_get_double(Client* client, rpc_param_category_enum category, std::string_view key, double& value) {
  return rpc_call(client, kRpcSysGetDouble, {category, key}, value);
}
inline bool rpc_sys_set_double(Client* client, rpc_param_category_enum category, std::string_view key, double value) {
  return rpc_call(client, kRpcSysSetDouble, {.category = category, .key = key, .value = value});
}
