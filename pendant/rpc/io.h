/// Calls of the I/O family. Points count from 0. A write reports only the exchange, not whether the controller took the
/// value. See call.h for what the calls return.
#pragma once

#include "pendant/rpc/call.h"
#include "rpc/io.h"

/// All points at once; read a digital one with `image.di.test(n)`.
inline bool rpc_io_get_info(Client* client, rpc_io_image& image) { return rpc_call(client, kRpcIoGetInfo, {}, image); }
inline bool rpc_io_read_sys_io(Client* client, rpc_io_system& points) {
  return rpc_call(client, kRpcIoReadSysIo, {}, points);
}

inline bool rpc_io_read_di(Client* client, int index, bool& value) {
  return rpc_fetch(client, kRpcIoReadDi, {index}, value);
}
inline bool rpc_io_read_do(Client* client, int index, bool& value) {
  return rpc_fetch(client, kRpcIoReadDo, {index}, value);
}
/// An index that the controller does not have reads as -1.
inline bool rpc_io_read_ai(Client* client, int index, int& value) {
  return rpc_fetch(client, kRpcIoReadAi, {index}, value);
}
inline bool rpc_io_read_ao(Client* client, int index, int& value) {
  return rpc_fetch(client, kRpcIoReadAo, {index}, value);
}
inline bool rpc_io_read_encoder(Client* client, int index, std::int64_t& count) {
  return rpc_call(client, kRpcIoReadEncoder, {index}, count);
}

inline bool rpc_io_write_di(Client* client, int index, bool value) {
  return rpc_call(client, kRpcIoWriteDi, {index, value});
}
inline bool rpc_io_write_do(Client* client, int index, bool value) {
  return rpc_call(client, kRpcIoWriteDo, {index, value});
}
inline bool rpc_io_write_sys_di(Client* client, int index, bool value) {
  return rpc_call(client, kRpcIoWriteSysDi, {index, value});
}
inline bool rpc_io_write_ai(Client* client, int index, int value) {
  return rpc_call(client, kRpcIoWriteAi, {index, value});
}
inline bool rpc_io_write_ao(Client* client, int index, int value) {
  return rpc_call(client, kRpcIoWriteAo, {index, value});
}
inline bool rpc_io_write_encoder(Client* client, int index, std::int64_t count) {
  return rpc_call(client, kRpcIoWriteEncoder, {.index = index, .value = count});
}

inline bool rpc_io_get_cfg(Client* client, rpc_io_cfg& cfg) { return rpc_call(client, kRpcIoGetCfg, {}, cfg); }
/// Saves the configuration and makes it live.
inline RpcResult rpc_io_set_cfg(Client* client, const rpc_io_cfg& cfg) {
  return rpc_verdict(client, kRpcIoSetCfg, cfg);
}
inline bool rpc_io_get_board_states(Client* client, rpc_io_state& states) {
  return rpc_call(client, kRpcIoGetBoardStates, {}, states);
}
