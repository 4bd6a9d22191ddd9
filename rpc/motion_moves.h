/// Motion family: absolute moves, increments and the search move.
///
/// Speed and zone are m/s and metres for lines and circles, and ratios (1 for 100 %) for joint-interpolated moves.
#pragma once

#include "rpc/motion_records.h"

/// A digital, analog or register point, and a value of it.
struct rpc_mot_signal {
  std::int32_t kind{};  ///< 0 DI, 1 DO, 3 GO, 5 AO, 7 register R, 8 relay SM, 9 relay M.
  std::int16_t index{}, sub_index{};
  std::int32_t value{};
};

struct rpc_mot_weave {
  std::int32_t type{};  ///< 0 none, 1 sine, 2 circle, 3 figure eight, 4 L shape.
  std::int32_t dwell{}, coord{};
  rpc_unused<4> reserved{};
  double frequency{}, amplitude_in_Y{}, radius_in_X{};
  double left_hold_time_in_s{}, right_hold_time_in_s{};
  double rot_on_X{}, rot_on_Z{};
  double lift_in_Z{};
  double angle_for_L{};
};
static_assert(sizeof(rpc_mot_weave) == 88);

/// The options of a move. All zeros means none.
struct rpc_mot_move_addin {
  std::int64_t tag{};  ///< The caller's own, carried with the move.
  double rot_speed{};
  double acc_ratio{};
  std::int32_t lock_speed{};  ///< 1: the move ignores the speed override.
  std::uint8_t flag{};
  rpc_unused<3> reserved1{};
  std::int32_t event{};            ///< 1: `event_output` is set during the move.
  std::int32_t event_reference{};  ///< 1 STIME, 2 ETIME, 3 SDIS, 4 EDIS.
  double event_value{};            ///< Seconds or metres.
  rpc_mot_signal event_output{};
  rpc_unused<20> reserved2{};
  std::int32_t track_mode{}, conveyor{};
  double track_position{};
  rpc_mot_weave weave{};
};
static_assert(sizeof(rpc_mot_move_addin) == 184 && offsetof(rpc_mot_move_addin, event_output) == 48 &&
              offsetof(rpc_mot_move_addin, track_mode) == 80);

// Cartesian moves. `Frames` is `rpc_mot_frames_by_value` or `rpc_mot_frames_by_index`.

/// A straight line, or joint interpolation to a Cartesian target.
template <class Frames>
struct rpc_mot_line_move {
  rpc_mot_robot robot{};
  rpc_mot_path_type_enum path_type{};
  rpc_mot_frame target{};
  Frames frames{};
  double speed{}, zone{};
  rpc_mot_ext_joint ext{};
  rpc_mot_base_joint base{};
  rpc_mot_move_addin addin{};
};

/// An arc through a via point.
template <class Frames>
struct rpc_mot_circle_move {
  rpc_mot_robot robot{};
  rpc_mot_path_type_enum path_type{};
  rpc_mot_frame via{}, target{};
  Frames frames{};
  double speed{}, zone{};
  rpc_unused<72> reserved{};
  rpc_mot_ext_joint ext{};
  rpc_mot_base_joint base{};
  rpc_mot_move_addin addin{};
};

/// An arc about a centre and an axis.
template <class Frames>
struct rpc_mot_circle_plus_move {
  rpc_mot_robot robot{};
  rpc_mot_path_type_enum path_type{};
  rpc_mot_vector centre{}, axis{};
  rpc_mot_frame target{};
  rpc_mot_ext_joint ext{};
  rpc_mot_base_joint base{};
  Frames frames{};
  double speed{}, zone{};
  rpc_mot_move_addin addin{};
};

/// A turn of the tool about an axis.
template <class Frames>
struct rpc_mot_rot_move {
  rpc_mot_robot robot{};
  rpc_mot_path_type_enum path_type{};
  rpc_mot_vector axis{};  ///< In the tool frame.
  double angle{};
  rpc_mot_frame target{};  ///< Not read.
  rpc_mot_ext_joint ext{};
  rpc_mot_base_joint base{};
  Frames frames{};
  double speed{}, zone{};
  rpc_mot_move_addin addin{};
};

template <class Move>
struct rpc_mot_configured {
  Move move{};
  std::int32_t configuration{};  ///< Optional. 0 keeps the configuration of the start position.
  rpc_unused<4> reserved{};
};

/// The three variants of a Cartesian move. The third ignores `path_type` and goes by the tool's stationary word.
template <template <class> class Move>
struct RpcMoveVariants {
  RpcFunction<rpc_mot_configured<Move<rpc_mot_frames_by_value>>, rpc_mot_move_id> by_value;
  RpcFunction<rpc_mot_configured<Move<rpc_mot_frames_by_index>>, rpc_mot_move_id> by_index;
  RpcFunction<rpc_mot_configured<rpc_mot_with_words<Move<rpc_mot_frames_by_value>>>, rpc_mot_move_id> with_words;

  constexpr RpcMoveVariants(std::int32_t id, std::int32_t id2, std::int32_t id3)
      : by_value{id, sizeof(Move<rpc_mot_frames_by_value>)},
        by_index{id2, sizeof(Move<rpc_mot_frames_by_index>)},
        with_words{id3, sizeof(rpc_mot_with_words<Move<rpc_mot_frames_by_value>>)} {}

  constexpr bool has_minimums(std::uint32_t size, std::uint32_t size2, std::uint32_t size3) const {
    return by_value.min_request == size && by_index.min_request == size2 && with_words.min_request == size3;
  }
};

inline constexpr RpcMoveVariants<rpc_mot_line_move> kRpcMotMovePoint{2010, 2069, 2076};
inline constexpr RpcMoveVariants<rpc_mot_line_move> kRpcMotMoveLine{2011, 2077, 2078};
inline constexpr RpcMoveVariants<rpc_mot_circle_move> kRpcMotMoveCircle{2012, 2079, 2080};
inline constexpr RpcMoveVariants<rpc_mot_circle_plus_move> kRpcMotMoveCirclePlus{2013, 2081, 2082};
inline constexpr RpcMoveVariants<rpc_mot_rot_move> kRpcMotMoveRot{2014, 2083, 2084};
static_assert(kRpcMotMoveLine.has_minimums(504, 344, 520) && kRpcMotMoveCircle.has_minimums(624, 464, 640) &&
              kRpcMotMoveCirclePlus.has_minimums(552, 392, 568) && kRpcMotMoveRot.has_minimums(536, 376, 552));

// Moves in joint space

struct rpc_mot_joint_move {
  rpc_mot_robot robot{};
  rpc_unused<4> reserved{};
  rpc_mot_joint_target target{};
  rpc_mot_load load{};
  double speed{}, zone{};
  rpc_mot_move_addin addin{};
};
static_assert(sizeof(rpc_mot_joint_move) == 408 && offsetof(rpc_mot_joint_move, speed) == 208);

/// Moves the external and base axes alone.
struct rpc_mot_coord_move {
  rpc_mot_robot robot{};
  rpc_mot_path_type_enum path_type{};
  rpc_mot_ext_joint ext{};
  rpc_mot_base_joint base{};
  rpc_mot_load load{};
  double speed{}, zone{};
  rpc_mot_move_addin addin{};
};
static_assert(sizeof(rpc_mot_coord_move) == 360 && offsetof(rpc_mot_coord_move, speed) == 160);

inline constexpr RpcFunction<rpc_mot_coord_move, rpc_mot_move_id> kRpcMotMoveCoord{2008};
/// A request that is cut short does not blend: its zone counts as 0.
inline constexpr RpcFunction<rpc_mot_joint_move, rpc_mot_move_id> kRpcMotMoveJoint{.id = 2009, .min_request = 404};

// Increments, from where the previous move ends

enum class rpc_mot_jog_inc_frame_enum : std::int32_t { World, Base, User, Tool };

struct rpc_mot_coord_increment {
  rpc_mot_robot robot{};
  rpc_mot_path_type_enum path_type{};
  rpc_mot_load load{};
  double speed{}, zone{};
  rpc_mot_ext_joint ext{};
  rpc_mot_base_joint base{};
  rpc_mot_move_addin addin{};
};
static_assert(sizeof(rpc_mot_coord_increment) == 360 && offsetof(rpc_mot_coord_increment, ext) == 104);

template <class Frames>
struct rpc_mot_tcp_step {
  rpc_mot_frame increment{};  ///< Six separate increments, not a pose. A rotation uses the last three.
  rpc_mot_ext_joint ext{};
  rpc_mot_base_joint base{};
  Frames frames{};
  double speed{}, zone{};
  rpc_mot_move_addin addin{};
};

template <class Frames>
struct rpc_mot_tcp_increment {
  rpc_mot_robot robot{};
  rpc_mot_jog_inc_frame_enum frame{};
  rpc_mot_path_type_enum path_type{};
  rpc_unused<4> reserved{};
  rpc_mot_tcp_step<Frames> step{};
};
static_assert(sizeof(rpc_mot_tcp_increment<rpc_mot_frames_by_value>) == 512 &&
              sizeof(rpc_mot_tcp_increment<rpc_mot_frames_by_index>) == 352);

/// Has no path type of its own: the tool's stationary word serves as one.
struct rpc_mot_tcp_increment3 {
  rpc_mot_robot robot{};
  rpc_mot_jog_inc_frame_enum frame{};
  rpc_mot_tcp_step<rpc_mot_frames_by_value> step{};
  rpc_mot_frame_words words{};
};
static_assert(sizeof(rpc_mot_tcp_increment3) == 520 && offsetof(rpc_mot_tcp_increment3, words) == 504);

inline constexpr RpcFunction<rpc_mot_coord_increment, rpc_mot_move_id> kRpcMotIncCoord{2015};
inline constexpr RpcFunction<rpc_mot_joint_move, rpc_mot_move_id> kRpcMotIncJoint{2016};
inline constexpr RpcFunction<rpc_mot_tcp_increment<rpc_mot_frames_by_value>, rpc_mot_move_id> kRpcMotIncLine{2017},
    kRpcMotIncRot{2054};
inline constexpr RpcFunction<rpc_mot_tcp_increment<rpc_mot_frames_by_index>, rpc_mot_move_id> kRpcMotIncLine2{2085},
    kRpcMotIncRot2{2087};
inline constexpr RpcFunction<rpc_mot_tcp_increment3, rpc_mot_move_id> kRpcMotIncLine3{2086}, kRpcMotIncRot3{2088};

// The search move

struct rpc_mot_move_search_data {
  rpc_mot_signal input{};  ///< Ends the search.
  rpc_unused<4> reserved1{};
  rpc_mot_vector direction{};
  double length{}, speed{};
  std::int32_t return_enable{};  ///< Non-zero: back off to `return_length` before the place of the trigger.
  rpc_unused<4> reserved2{};
  double return_length{}, return_speed{}, return_zone{};
};
static_assert(sizeof(rpc_mot_move_search_data) == 88 && offsetof(rpc_mot_move_search_data, return_enable) == 56);

struct rpc_mot_search_move {
  rpc_mot_robot robot{};
  rpc_unused<4> reserved{};
  rpc_mot_load load{};
  rpc_mot_move_addin addin{};
  rpc_mot_move_search_data search{};
};
static_assert(sizeof(rpc_mot_search_move) == 360);

inline constexpr RpcFunction<rpc_mot_search_move, rpc_mot_move_id> kRpcMotSearchL{2062};
