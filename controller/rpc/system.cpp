// The system family: commands, clock, log, operator levels, addresses and registers.
#include "rpc/system.h"

#include <bit>
#include <charconv>

#include "controller/core/files.h"
#include "controller/core/reboot.h"
#include "controller/core/registers.h"
#include "controller/core/settings.h"
#include "controller/core/system_info.h"
#include "controller/platform/host.h"
#include "controller/rpc/convert.h"
#include "controller/rpc/families.h"

namespace tesmar {
namespace {

constexpr int kCommandFailed = -1;

/// Takes the first blank-separated word off `text`.
std::string_view take_word(std::string_view& text) {
  text = trim(text, " ");
  const std::string_view word = text.substr(0, text.find(' '));
  text.remove_prefix(word.size());
  return word;
}

/// "chmod <octal mode> <path>", a path of the host (in the simulator beneath its root).
bool change_mode(std::string_view command) {
  const std::string_view name = take_word(command);
  const std::string_view digits = take_word(command);
  const std::string_view path = take_word(command);
  unsigned mode = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), mode, 8);
  const bool is_octal = error == std::errc() && end == digits.data() + digits.size();
  return name == "chmod" && is_octal && !path.empty() && sys_file_set_mode(platform::host_path(path), mode);
}

std::int64_t SysCal_Handler(const rpc_sys_command& request) {
  const std::string_view command = request.view();
  if (command.empty()) return kRpcNoCommandStatus;
  if (command == "reboot") {
    platform::sync_file_systems();
    Arc_reboot_in_1s();
    return kRpcNoCommandStatus;
  }
  if (command == "sync") {
    platform::sync_file_systems();
    return 0;
  }
  if (command.starts_with("chmod")) return change_mode(command) ? 0 : kCommandFailed;
  return platform::run_shell(std::string(command));
}

RpcStatus SysSetTime_Handler(const rpc_sys_date_time& time) {
  const bool set = sys_set_datetime({time.year, time.month, time.day, time.hour, time.minute, time.second});
  set ? kMainMessages.info(MainMessage::ClockSet) : kMainMessages.error(MainMessage::ClockNotSet);
  return {set};
}

rpc_sys_log_reply SysGetLog_Handler(const rpc_padded<std::uint32_t>& last_number, RpcExchange& exchange) {
  const auto record = sys_log_get_next(last_number.value);
  if (!record) return {};
  exchange.append(rpc_bytes(rpc_sys_log_info{.time = to_wire(record->time),
                                             .level = static_cast<rpc_sys_log_level_enum>(record->level),
                                             .code = record->message_number(),
                                             .text = record->text.view()}));
  return {.found = 1, .number = record->number};
}

void SysAddLog_Handler(const rpc_sys_log_info& record) {
  sys_log_text(static_cast<LogLevel>(record.level), LogModule::None, record.code, record.text.view());
}

rpc_padded<rpc_sys_user_enum> SysGetUserPrio_Handler() {
  return {static_cast<rpc_sys_user_enum>(main_get_user_prio())};
}

void SysSetUserPrio_Handler(const rpc_padded<rpc_sys_user_enum>& level) {
  main_set_user_prio(static_cast<int>(level.value));
}

std::optional<rpc_sys_password> SysGetUserPwd_Handler(rpc_sys_user_enum level) {
  const auto password = main_get_user_pwd(static_cast<int>(level));
  if (!password) return std::nullopt;
  return std::bit_cast<rpc_sys_password>(*password);
}

/// Nobody changes the password of a level above their own.
RpcStatus SysSetUserPwd_Handler(const rpc_sys_password_request& request) {
  const int level = static_cast<int>(request.level);
  const int own = static_cast<int>(main_get_user_prio());
  if (own < level) {
    kMainMessages.error(MainMessage::PasswordNotChanged, level,
                        "the level in force, " + std::to_string(own) + ", is below it");
    return {};
  }
  return {main_set_user_pwd(level, request.password.bytes)};
}

rpc_checked<rpc_sys_addresses> SysGetIP_Handler() {
  const auto address = sys_sock_get_ip();
  if (!address) return {.result = -1};
  return {.result = 1, .value = {{{*address}}}};
}

bool SysSetIP_Handler(const rpc_sys_addresses& addresses) {
  if (!sys_sock_validate_ip(addresses[0].value)) return false;
  if (!main_set_sys_ip({addresses[0].value, addresses[1].value, addresses[2].value})) return false;
  kMainMessages.info(MainMessage::AddressChanged);
  return true;
}

rpc_sys_info SysGetInfo_Handler() {
  const Version& own = kSoftwareVersion;
  const Version os = sys_get_os_version();
  return {
      .platform_id = sys_get_platform_id(),
      .model = {sys_get_platform_str()},
      .software_version = format_text("%d.%d.%d(%d)", own.major, own.minor, own.patch, Arc_get_build_time()).view(),
      .os_version = format_text("%d.%d.%d", os.major, os.minor, os.patch).view(),
      .hardware_version = {"0"},
      .cpu_name = {sys_get_cpu_name()},
  };
}

template <auto read>
rpc_sys_register SysReadReg_Handler(std::int32_t number) {
  return {static_cast<std::int16_t>(read(number).value_or(0))};
}

template <auto read_multiple>
rpc_sys_register_block SysReadMultiReg_Handler(std::int32_t first) {
  std::array<std::uint16_t, std::tuple_size_v<rpc_sys_register_block>> values{};
  read_multiple(first, values);
  return std::bit_cast<rpc_sys_register_block>(values);
}

template <auto write>
bool SysWriteReg_Handler(const rpc_sys_register_request& request) {
  return write(request.index, request.value);
}

}  // namespace

void rpc_sys_setup(rpc_sock_server& server) {
  server.RegFunc(kRpcSysSystemCall, SysCal_Handler);
  server.RegFunc(kRpcSysGetTime, [] { return to_wire(sys_get_datetime()); });
  server.RegFunc(kRpcSysSetTime, SysSetTime_Handler);
  server.RegFunc(kRpcSysSetLang, [](const rpc_word& language) { return RpcStatus{main_set_lang(language.value)}; });
  server.RegFunc(kRpcSysGetLog, SysGetLog_Handler);
  server.RegFunc(kRpcSysAddLog, SysAddLog_Handler);
  server.RegFunc(kRpcSysReloadAllFiles, [] {});  // Accepted for the clients that send it. A reboot does the reloading.

  server.RegFunc(kRpcSysGetUserPrio, SysGetUserPrio_Handler);
  server.RegFunc(kRpcSysSetUserPrio, SysSetUserPrio_Handler);
  server.RegFunc(kRpcSysGetUserPwd, SysGetUserPwd_Handler);
  server.RegFunc(kRpcSysSetUserPwd, SysSetUserPwd_Handler);

  server.RegFunc(kRpcSysGetIp, SysGetIP_Handler);
  server.RegFunc(kRpcSysSetIp, SysSetIP_Handler);
  server.RegFunc(kRpcSysGetInfo, SysGetInfo_Handler);

  server.RegFunc(kRpcSysReadSysRegister, SysReadReg_Handler<sys_reg_read_sys>);
  server.RegFunc(kRpcSysReadUserRegister, SysReadReg_Handler<sys_reg_read_user>);
  server.RegFunc(kRpcSysReadMultiSysRegister, SysReadMultiReg_Handler<sys_reg_read_multiple_sys>);
  server.RegFunc(kRpcSysReadMultiUserRegister, SysReadMultiReg_Handler<sys_reg_read_multiple_user>);
  server.RegFunc(kRpcSysWriteSysRegister, SysWriteReg_Handler<sys_reg_write_sys>);
  server.RegFunc(kRpcSysWriteUserRegister, SysWriteReg_Handler<sys_reg_keep_user>);
}

}  // namespace tesmar
