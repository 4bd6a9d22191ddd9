// The system family: values that are addressed by a category and a key.
#include <string>

#include "controller/core/pendant_store.h"
#include "controller/core/settings.h"
#include "controller/packages/seam/st_system.h"
#include "controller/packages/welding/aw_system.h"
#include "controller/rpc/families.h"
#include "rpc/system.h"

namespace tesmar {
namespace {

using Key = std::string_view;

/// Who answers for the keys of one category. What a category leaves out reads as empty and is written without effect.
struct Category {
  std::int32_t (*get_int)(Key) = [](Key) { return 0; };
  std::string (*get_string)(Key) = [](Key) { return std::string(); };

  // Nothing or false from these gives the error response.
  std::optional<std::string> (*get_text)(Key) = [](Key) { return std::optional(std::string()); };
  bool (*set_int)(Key, std::int32_t) = [](Key, std::int32_t) { return true; };
  bool (*set_double)(Key, double) = [](Key, double) { return true; };

  // These give the result word.
  bool (*set_string)(Key, std::string_view) = [](Key, std::string_view) { return false; };
  bool (*set_text)(Key, std::string_view) = [](Key, std::string_view) { return false; };
};

Category category(rpc_param_category_enum code) {
  switch (code) {
    case rpc_param_category_enum::Settings: return {.get_int = main_get_int, .set_int = main_set_int};
    case rpc_param_category_enum::ArcWelding:
      return {.get_text = aw_get_param_text,
              .set_int = aw_set_param_int,
              .set_double = aw_set_param_double,
              .set_string = aw_set_param_string,
              .set_text = [](Key, std::string_view) { return true; }};
    case rpc_param_category_enum::Pendant:
      return {.get_string = main_get_tpu_string,
              .get_text = [](Key key) { return std::optional(main_get_tpu_text(key)); },
              .set_string = main_set_tpu_string,
              .set_text = main_set_tpu_text};
    case rpc_param_category_enum::SeamTracking: return {.set_int = st_set_param_int};
  }
  return {};
}

std::int32_t SysGetInt_Handler(const rpc_sys_name& name) { return category(name.category).get_int(name.key.view()); }

rpc_sys_string SysGetString_Handler(const rpc_sys_name& name) {
  return {category(name.category).get_string(name.key.view())};
}

std::optional<rpc_sys_text> SysGetText_Handler(const rpc_sys_name& name) {
  const auto text = category(name.category).get_text(name.key.view());
  if (!text) return std::nullopt;
  return rpc_sys_text(*text);
}

RpcStatus SysSetInt_Handler(const rpc_sys_named<std::int32_t>& request) {
  return {category(request.name.category).set_int(request.name.key.view(), request.value)};
}

RpcStatus SysSetDouble_Handler(const rpc_sys_named_double& request) {
  return {category(request.category).set_double(request.key.view(), request.value)};
}

bool SysSetString_Handler(const rpc_sys_named<rpc_sys_string>& request) {
  return category(request.name.category).set_string(request.name.key.view(), request.value.view());
}

bool SysSetText_Handler(const rpc_sys_named<rpc_sys_text>& request) {
  return category(request.name.category).set_text(request.name.key.view(), request.value.view());
}

}  // namespace

void rpc_sys_named_values_setup(rpc_sock_server& server) {
  server.RegFunc(kRpcSysGetInt, SysGetInt_Handler);
  server.RegFunc(kRpcSysGetDouble, [] { return 0.0; });  // No category has a double to read.
  server.RegFunc(kRpcSysGetString, SysGetString_Handler);
  server.RegFunc(kRpcSysGetText, SysGetText_Handler);
  server.RegFunc(kRpcSysSetInt, SysSetInt_Handler);
  server.RegFunc(kRpcSysSetDouble, SysSetDouble_Handler);
  server.RegFunc(kRpcSysSetString, SysSetString_Handler);
  server.RegFunc(kRpcSysSetText, SysSetText_Handler);
}

}  // namespace tesmar
