// The I/O family. The I/O model checks the numbers of the points, and logs those that it refuses.
#include "rpc/io.h"

#include "controller/core/kept_values.h"
#include "controller/devices/io/io.h"
#include "controller/devices/io/retained_outputs.h"
#include "controller/rpc/convert.h"
#include "controller/rpc/families.h"

namespace tesmar {
namespace {

template <std::size_t Bits, std::size_t Points>
void pack(rpc_io_bits<Bits>& bits, const std::array<bool, Points>& points) {
  static_assert(Points <= Bits);
  for (std::size_t i = 0; i < Points; ++i) {
    if (points[i]) bits.set(i);
  }
}

rpc_io_system IOReadSysDIO_Handler() {
  const SystemIo points = io_read_sys_all();
  rpc_io_system reply;
  pack(reply.di, points.inputs);
  pack(reply.dout, points.outputs);
  return reply;
}

rpc_io_image IOGetInfo_Handler() {
  const UserIo points = io_read_ext_all();
  rpc_io_image image{.system = IOReadSysDIO_Handler(), .encoders = points.encoders};
  pack(image.di, points.digital_inputs);
  pack(image.dout, points.digital_outputs);
  copy_field(image.ai, points.analog_inputs);
  copy_field(image.ao, points.analog_outputs);
  return image;
}

template <auto read>
rpc_word IORead_Handler(const rpc_word& point) {
  return {read(point.value)};
}

template <auto write>
constexpr auto IOWrite_Handler = [](const auto& point) { return write(point.index, point.value); };

/// A user output that is retained is saved before it is written; one that cannot be saved is not written.
bool IOKeepDo(int point, bool on) { return io_keep_ext_do(point, on).value_or(false); }

void pair_board(auto& wire, auto& board, auto copy) {
  copy(wire.comm_type, board.comm_type);
  copy(wire.node_id, board.node_id);
  copy(wire.scan_rate, board.scan_rate);
  copy(wire.host, board.host);
  copy(wire.port, board.port);
  copy(wire.serial_port, board.serial_port);
  copy(wire.slave, board.slave);
  copy(wire.dic, board.dic);
  copy(wire.doc, board.doc);
  copy(wire.aic, board.aic);
  copy(wire.aoc, board.aoc);
  copy(wire.dia, board.dia);
  copy(wire.doa, board.doa);
  copy(wire.aia, board.aia);
  copy(wire.aoa, board.aoa);
}

void pair_serial_port(auto& wire, auto& port, auto copy) {
  copy(wire.name, port.name);
  copy(wire.serial, port.serial);
  copy(wire.baud, port.baud);
  copy(wire.dbit, port.dbit);
  copy(wire.sbit, port.sbit);
  copy(wire.parity, port.parity);
  copy(wire.mode, port.mode);
  copy(wire.flow, port.flow);
}

constexpr auto pair_cfg = [](auto& wire, auto& cfg, auto copy) {
  pair_each(wire.boards, cfg.boards, [&](auto& w, auto& c) { pair_board(w, c, copy); });
  copy(wire.enc_flt, cfg.enc_flt);
  copy(wire.sys_io.enable, cfg.sys_io.enable);
  copy(wire.sys_io.di, cfg.sys_io.inputs);
  copy(wire.sys_io.dout, cfg.sys_io.outputs);
  copy(wire.sys_io.cab_mode_pin, cfg.sys_io.cab_mode_pin);
  copy(wire.retain_do, cfg.retain_do);
  pair_each(wire.serial_ports, cfg.serial_ports, [&](auto& w, auto& c) { pair_serial_port(w, c, copy); });
};

rpc_io_cfg IOGetCfg_Handler() { return wire_of<rpc_io_cfg>(io_get_cfg(), pair_cfg); }

bool IOSetCfg_Handler(const rpc_io_cfg& request) {
  const std::optional<io_cfg> cfg = whole_from_wire<io_cfg>(request, kIoConfigPath, pair_cfg);
  return cfg && set_kept(Keeping::SavedFirst, kIoConfigPath, {.apply = always([] { io_reload(); }), .save = [&] {
                                                                if (io_save_cfg(kIoConfigPath, *cfg)) return true;
                                                                kMainMessages.warning(MainMessage::IoConfigNotSaved);
                                                                return false;
                                                              }});
}

rpc_io_state IOGetBoardStates_Handler() {
  const IoBoardStates states = io_get_state();
  rpc_io_state reply{.configured = states.boards_configured};
  pair_each(reply.boards, states.online, [](rpc_io_board_state& board, bool online) { board.online = online; });
  return reply;
}

}  // namespace

void rpc_io_setup(rpc_sock_server& server) {
  server.RegFunc(kRpcIoGetInfo, IOGetInfo_Handler);
  server.RegFunc(kRpcIoReadSysIo, IOReadSysDIO_Handler);

  server.RegFunc(kRpcIoReadDi, IORead_Handler<io_read_ext_di>);
  server.RegFunc(kRpcIoReadDo, IORead_Handler<io_read_ext_do>);
  server.RegFunc(kRpcIoReadAi, IORead_Handler<io_read_ext_ai>);
  server.RegFunc(kRpcIoReadAo, IORead_Handler<io_read_ext_ao>);
  server.RegFunc(kRpcIoReadEncoder, [](const rpc_word& encoder) { return io_read_ext_enc(encoder.value); });

  server.RegFunc(kRpcIoWriteDi, IOWrite_Handler<io_write_ext_di>);
  server.RegFunc(kRpcIoWriteDo, IOWrite_Handler<IOKeepDo>);
  server.RegFunc(kRpcIoWriteAi, IOWrite_Handler<io_write_ext_ai>);
  server.RegFunc(kRpcIoWriteAo, IOWrite_Handler<io_write_ext_ao>);
  server.RegFunc(kRpcIoWriteSysDi, IOWrite_Handler<io_write_sys_di>);
  server.RegFunc(kRpcIoWriteEncoder, IOWrite_Handler<io_write_ext_enc>);

  server.RegFunc(kRpcIoGetCfg, IOGetCfg_Handler);
  server.RegFunc(kRpcIoSetCfg, IOSetCfg_Handler);
  server.RegFunc(kRpcIoGetBoardStates, IOGetBoardStates_Handler);
}

}  // namespace tesmar
