/// The I/O family (ids 1000 to 1015). Points are numbered from 0.
#pragma once

#include "rpc/function.h"

inline constexpr std::size_t kRpcDigitalPoints = 256;
inline constexpr std::size_t kRpcAnalogPoints = 64;
inline constexpr std::size_t kRpcEncoders = 8;
inline constexpr std::size_t kRpcIoBoards = 16;

/// Digital points as bits: point n is bit n % 32 of word n / 32.
template <std::size_t Points>
struct rpc_io_bits {
  std::array<std::uint32_t, Points / 32> words{};

  constexpr bool test(std::size_t point) const { return (words[point / 32] >> (point % 32)) & 1; }
  constexpr void set(std::size_t point) { words[point / 32] |= 1U << (point % 32); }
};

struct rpc_io_system {
  rpc_io_bits<32> di{}, dout{};
};

struct rpc_io_image {
  rpc_io_system system{};
  rpc_io_bits<kRpcDigitalPoints> di{};
  rpc_unused<32> reserved1{};
  rpc_io_bits<kRpcDigitalPoints> dout{};
  rpc_unused<32> reserved2{};
  std::array<std::uint16_t, kRpcAnalogPoints> ai{}, ao{};
  std::array<std::int64_t, kRpcEncoders> encoders{};
};
static_assert(sizeof(rpc_io_image) == 456 && offsetof(rpc_io_image, dout) == 72 && offsetof(rpc_io_image, ai) == 136);

// The fields of the configuration bear the names of their keys in io.yml.

struct rpc_io_board {
  std::int32_t comm_type{}, node_id{}, scan_rate{};
  rpc_unused<4> reserved1{};
  rpc_text<16> host{};
  std::int32_t port{}, serial_port{}, slave{};
  rpc_unused<4> reserved2{};
  std::int32_t dic{}, doc{}, aic{}, aoc{};  ///< Numbers of DI, DO, AI and AO points.
  std::int32_t dia{}, doa{}, aia{}, aoa{};  ///< Their addresses on the board.
};
static_assert(sizeof(rpc_io_board) == 80 && offsetof(rpc_io_board, dic) == 48);

struct rpc_io_sys_cfg {
  std::int32_t enable{};
  std::array<std::int32_t, 8> di{}, dout{};
  std::int32_t cab_mode_pin{};
};

struct rpc_io_serial_port {
  rpc_text<48> name{};
  rpc_text<16> serial{};  ///< The device.
  std::int32_t baud{};
  std::uint8_t dbit{}, sbit{};
  std::uint8_t parity{};  ///< The character 'N', 'E' or 'O'.
  std::uint8_t mode{};
  std::int32_t flow{};
  rpc_unused<12> reserved{};
};
static_assert(sizeof(rpc_io_serial_port) == 88 && offsetof(rpc_io_serial_port, flow) == 72);

struct rpc_io_cfg {
  std::array<rpc_io_board, kRpcIoBoards> boards{};
  std::array<std::int32_t, kRpcEncoders> enc_flt{};
  rpc_io_sys_cfg sys_io{};
  std::int32_t retain_do{};
  rpc_unused<4> reserved{};
  std::array<rpc_io_serial_port, 8> serial_ports{};
};
static_assert(sizeof(rpc_io_cfg) == 2096 && offsetof(rpc_io_cfg, sys_io) == 1312 &&
              offsetof(rpc_io_cfg, serial_ports) == 1392);

struct rpc_io_board_state {
  std::int32_t online{};
  rpc_unused<12> reserved{};
};

struct rpc_io_state {
  std::int32_t configured{};  ///< 1 when at least one board is set up.
  rpc_unused<4> reserved{};
  std::array<rpc_io_board_state, kRpcIoBoards> boards{};
};
static_assert(sizeof(rpc_io_state) == 264);

inline constexpr RpcFunction<rpc_none, rpc_io_image> kRpcIoGetInfo{1000};
inline constexpr RpcFunction<rpc_word, rpc_word> kRpcIoReadDi{1001}, kRpcIoReadDo{1003}, kRpcIoReadAi{1005},
    kRpcIoReadAo{1007};
inline constexpr RpcFunction<rpc_indexed_byte, rpc_result> kRpcIoWriteDi{1002}, kRpcIoWriteDo{1004},
    kRpcIoWriteSysDi{1010};
inline constexpr RpcFunction<rpc_indexed_int, rpc_result> kRpcIoWriteAi{1006}, kRpcIoWriteAo{1008};
inline constexpr RpcFunction<rpc_none, rpc_io_system> kRpcIoReadSysIo{1009};
inline constexpr RpcFunction<rpc_word, std::int64_t> kRpcIoReadEncoder{1011};
inline constexpr RpcFunction<rpc_indexed<std::int64_t>, rpc_result> kRpcIoWriteEncoder{1012};
inline constexpr RpcFunction<rpc_io_cfg, rpc_result> kRpcIoSetCfg{1013};
inline constexpr RpcFunction<rpc_none, rpc_io_cfg> kRpcIoGetCfg{1014};
inline constexpr RpcFunction<rpc_unused<1>, rpc_io_state> kRpcIoGetBoardStates{.id = 1015, .min_request = 0};
