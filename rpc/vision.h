/// The vision family (ids 5000 to 5011). A camera is addressed by the `id` of its record, not by its slot.
#pragma once

#include "rpc/function.h"
#include "rpc/script_records.h"

inline constexpr std::size_t kRpcCameras = 8;

/// Only `Gram` makes a difference: it has telegrams of its own.
enum class rpc_vision_factory_enum : std::int32_t { Others = 0, Hikvision = 1, Cognex = 2, Gram = 3 };
/// Values that are not named count as `Network`.
enum class rpc_vision_trigmode_enum : std::int32_t { Output = 0, Network = 1 };
/// Of these three, values that are not named count as the first.
enum class rpc_vision_trigtype_enum : std::int32_t { OnRequest = 0, Periodic = 1 };
enum class rpc_vision_endtype_enum : std::int32_t { None = 0, CrLf = 1, Cr = 2, Lf = 3 };
enum class rpc_vision_splittype_enum : std::int32_t { Comma = 0, Blank = 1, Semicolon = 2 };

enum class rpc_vision_state_enum : std::int32_t {
  NoSuchCamera = -2,
  Undefined = 0,
  Off = 1,
  Connecting = 2,
  Connected = 3,
};

using rpc_vision_text = rpc_text<64>;

/// One camera. The fields bear the names of their keys in vision.yml.
struct rpc_vision_para {
  std::int32_t id{};  ///< 1 to 8; any other value leaves the camera undefined.
  rpc_vision_factory_enum factory{};
  std::int32_t synccv{};  ///< 1 to 4: the conveyor that gets every object.
  rpc_vision_text host{};
  std::int32_t commport{};
  std::int32_t commtout{};                ///< Time allowed for connecting, ms.
  rpc_vision_text commhead{}, commend{};  ///< Only stored.
  rpc_vision_text trignetcmd{};
  rpc_vision_trigmode_enum trigmode{};
  std::int32_t trigiodo{};  ///< User output, from 1.
  rpc_vision_trigtype_enum trigtype{};
  std::int32_t trigpara{};  ///< Period of the periodic trigger, ms.
  rpc_vision_endtype_enum endtype{};
  rpc_vision_splittype_enum splittype{};
  std::int32_t invert{};      ///< Not 0: the camera's angle is negated.
  std::int32_t resultflag{};  ///< Not 0: a telegram begins with a result number.
  rpc_unused<4> reserved{};
  double getrx{}, getry{}, getrz{};  ///< The orientation for an angle of 0, degrees.
  double getx{}, gety{};             ///< Only stored.
  double getz{};                     ///< The height of every target, mm.
  double pixelX = 1, pixelY = 1;     ///< Millimetres per unit of the camera.
  std::int32_t tool{}, user{};       ///< Copied into every target.

  bool operator==(const rpc_vision_para&) const = default;
};
static_assert(sizeof(rpc_vision_para) == 384 && offsetof(rpc_vision_para, trigmode) == 276);

template <class T>
using rpc_vision_column = std::array<T, kRpcCameras>;

using rpc_vision_system = rpc_vision_column<rpc_vision_para>;
using rpc_vision_info = rpc_vision_column<rpc_vision_state_enum>;

/// The eight records as they travel: field by field.
struct rpc_vision_columns {
  rpc_vision_column<std::int32_t> id{};
  rpc_vision_column<rpc_vision_factory_enum> factory{};
  rpc_vision_column<std::int32_t> synccv{};
  rpc_vision_column<rpc_vision_text> host{};
  rpc_vision_column<std::int32_t> commport{}, commtout{};
  rpc_vision_column<rpc_vision_text> commhead{}, commend{};
  rpc_vision_column<rpc_vision_trigmode_enum> trigmode{};
  rpc_vision_column<rpc_vision_text> trignetcmd{};
  rpc_vision_column<std::int32_t> trigiodo{};
  rpc_vision_column<rpc_vision_trigtype_enum> trigtype{};
  rpc_vision_column<std::int32_t> trigpara{};
  rpc_vision_column<rpc_vision_endtype_enum> endtype{};
  rpc_vision_column<rpc_vision_splittype_enum> splittype{};
  rpc_vision_column<std::int32_t> invert{}, resultflag{};
  rpc_vision_column<double> getrx{}, getry{}, getrz{}, getx{}, gety{}, getz{}, pixelX{}, pixelY{};
  rpc_vision_column<std::int32_t> tool{}, user{};
};
static_assert(sizeof(rpc_vision_columns) == 3040 && offsetof(rpc_vision_columns, trigiodo) == 2240 &&
              offsetof(rpc_vision_columns, getrx) == 2464);

/// Both terminate every text but the host.
rpc_vision_columns rpc_vision_to_columns(const rpc_vision_system& system);
rpc_vision_system rpc_vision_from_columns(const rpc_vision_columns& columns);

struct rpc_vision_info_reply {
  rpc_vision_info value{};
  std::int32_t result{};
};
static_assert(sizeof(rpc_vision_info_reply) == 36);

inline constexpr RpcFunction<rpc_none, rpc_checked_after<rpc_vision_columns>> kRpcVisionGetCfg{5000};
inline constexpr RpcFunction<rpc_vision_columns, rpc_result> kRpcVisionSetCfg{5001};
inline constexpr RpcFunction<rpc_word, rpc_result> kRpcVisionOn{5002}, kRpcVisionTrigger{5004}, kRpcVisionReset{5008},
    kRpcVisionOff{5009};
inline constexpr RpcFunction<rpc_vision_para, rpc_result> kRpcVisionOn2{5003};
/// The text is the request's tail, up to its first NUL.
inline constexpr RpcFunction<rpc_word, rpc_checked<rpc_unused<8>>> kRpcVisionSend{.id = 5005, .min_reply = 8};
inline constexpr RpcFunction<rpc_word, rpc_checked<rpc_word>> kRpcVisionGetBufferNum{5006};
inline constexpr RpcFunction<rpc_word, rpc_checked<rpc_se_pose>> kRpcVisionGetTarget{5007};
inline constexpr RpcFunction<rpc_word, rpc_checked_after<rpc_padded<rpc_vision_state_enum>>> kRpcVisionGetState{5010};
inline constexpr RpcFunction<rpc_none, rpc_vision_info_reply> kRpcVisionGetInfo{5011};
