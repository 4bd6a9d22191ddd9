#include "controller/script/instructions/motion/se_move.h"

#include "controller/motion/interface/mot.h"
#include "controller/script/engine/records.h"
#include "controller/script/instructions/motion/handlers.h"
#include "controller/script/instructions/motion/move_state.h"

namespace tesmar {

MoveSettings g_move;
se_move_proxy g_proxy;

namespace {

using enum move_kind;

constexpr bool kTracked = true;
constexpr int kDefaultCollisionLevel = 100;

template <move_kind kKind, bool kFollowsConveyor = false>
constexpr se_ins_entry move_row(const char* name) {
  return {name,
          [](InsCall& call) {
            return execute_move(call, {kKind, kFollowsConveyor});
          },
          [](InsCall& call) {
            return step_move_back(call, {kKind, kFollowsConveyor});
          },
          [](InsCall& call, se_move_target& target) {
            return find_move_target(call, {kKind, kFollowsConveyor}, target);
          }};
}

/// A line that changes where the following moves lead: no arc, curve or backward step passes it.
template <SeMsg kNoWayBack>
constexpr se_ins_entry barrier_row(const char* name, se_ins_decl handler) {
  return {name, handler, [](InsCall&) -> InsResult { fail_line(kNoWayBack); },
          [](InsCall&, se_move_target&) { return false; }};
}

constexpr se_ins_entry kInstructions[] = {
    move_row<AbsoluteJoint>("ABSJ"),
    move_row<Joint>("MOVJ"),
    move_row<Linear>("MOVL"),
    move_row<Circular>("MOVC"),
    move_row<Spline>("MOVS"),
    barrier_row<SeMsg::ImovNoBackwardStep>("IMOV", move_row<Increment>("IMOV").exec_handler),
    {"MOVDONE", MOVDONE_Handler},
    {"MOVLOAD", MOVLOAD_Handler},
    {"MOVACC", MOVACC_Handler},
    {"MOVUNIT", MOVUNIT_Handler},
    move_row<Door>("JUMPJ"),
    {"SYSTART", SYSTART_Handler},
    {"SYEND", SYEND_Handler},
    {"SYRESET", SYRESET_Handler},
    {"SYGETDATA", SYGETDATA_Handler},
    move_row<Linear, kTracked>("SYMOVL"),
    move_row<Circular, kTracked>("SYMOVC"),
    move_row<Spline, kTracked>("SYMOVS"),
    {"MSHIFT", MSHIFT_Handler},
    barrier_row<SeMsg::SftonNoBackwardStep>("SFTON", SFTON_Handler),
    barrier_row<SeMsg::SftoffNoBackwardStep>("SFTOFF", SFTOFF_Handler),
    {"COLSUP", COLSUP_Handler},
    {"CHANGETF", CHANGETF_Handler},
    {"CHANGEUF", CHANGEUF_Handler},
    {"SETTRQLMT", SETTRQLMT_Handler},
};

}  // namespace

void se_move_register() {
  g_move = {};
  g_proxy = {};
  for (const se_ins_entry& row : kInstructions)
    se_reg_ins(row.name, row.exec_handler, row.back_handler, row.target_handler);
}

void se_move_reset() {
  if (g_move.conveyor_id != 0) mot_track_end(true);
  g_move = {};
  mot_track_reset_error();
  mot_set_col_sup_data(true, kDefaultCollisionLevel);
  mot_set_motor_trq_limit({});
}

void se_move_set_move_proxy(const se_move_proxy& proxy) { g_proxy = proxy; }

void se_move_push_move_id(InsCall& call) { call.frame.moves.push(call.exec_seq, call.frame.pp_ins); }

rob_load_data se_get_load() { return to_load_data(se_query_active_LOAD()); }

}  // namespace tesmar
