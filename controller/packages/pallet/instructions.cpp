#include "controller/packages/pallet/instructions.h"

#include <utility>

#include "controller/core/numbers.h"
#include "controller/math/frame.h"
#include "controller/packages/pallet/messages.h"
#include "controller/packages/pallet/pallet_func.h"
#include "controller/script/engine/instruction.h"
#include "controller/script/engine/records.h"

namespace tesmar {
namespace {

/// These instructions report in the package's own words, not in the interpreter's.
[[noreturn]] void fail(PalletMessage message, const auto&... arguments) {
  kPalletMessages.error(message, arguments...);
  fail_line();
}

/// What follows the keyword ("ID=" and the like), or the whole argument when it has none.
std::string_view value_text(const InsCall& call, int position) {
  const std::string_view text = call.arg(position).text();
  const std::size_t equals = text.find('=');
  return equals == std::string_view::npos ? text : text.substr(equals + 1);
}

std::int32_t integer_at(const InsCall& call, int position) {
  const std::optional<std::int32_t> value = se_query_ins_int(call, value_text(call, position));
  if (!value) fail(PalletMessage::TypeMismatch, position);
  return *value;
}

/// The pallet's position, from an ID of 1 to 64.
int pallet_of(std::int32_t id) {
  if (id < 1 || id > kPallets) fail(PalletMessage::NotDefined);
  return id - 1;
}

/// A destination written behind a keyword of this length ("LAYER=", "POS="), which is not looked at.
Variable output_at(const InsCall& call, int position, std::size_t keyword_length) {
  const std::string_view text = call.arg(position).text();
  const std::optional<Variable> variable =
      text.size() > keyword_length ? Variable::find(call, text.substr(keyword_length),
                                                    Accept::Boolean | Accept::Integer | Accept::Real | Accept::Register)
                                   : std::nullopt;
  if (!variable) fail(PalletMessage::TypeMismatch, position);
  return *variable;
}

Variable point_at(const InsCall& call, int position) {
  const std::optional<Variable> variable = Variable::find(call, value_text(call, position), Accept::Point);
  if (!variable) fail(PalletMessage::TypeMismatch, position);
  return *variable;
}

rpc_se_point program_point(const PalletPoint& target) {
  rpc_se_point point;
  point.robot_values = {target.X, target.Y, target.Z, target.RX, target.RY, target.RZ};
  std::copy_n(&target.EXTJ1, point.ext_axes.size(), point.ext_axes.begin());
  std::copy_n(&target.BASEJ1, point.base_axes.size(), point.base_axes.begin());
  point.tool_index = target.tool;
  point.user_index = target.user;
  point.config = target.CONFIG;
  return point;
}

/// ID=n
InsResult PLTRESET_Handler(InsCall& call) {
  call.require_arguments(1);
  const std::int32_t id = integer_at(call, 1);
  if (!PalletReset(pallet_of(id))) fail(PalletMessage::ResetFailed, id);
  return InsResult::Done;
}

/// ID=n LAYER=n POS=n, layer and place from 1
InsResult PLTSET_Handler(InsCall& call) {
  call.require_arguments(3);
  const std::int32_t id = integer_at(call, 1), layer = integer_at(call, 2), place = integer_at(call, 3);
  const int pallet = pallet_of(id);
  if (!PalletSetLayerIndex(pallet, saturate<int>(std::int64_t{layer} - 1), saturate<int>(std::int64_t{place} - 1))) {
    fail(PalletMessage::SetLayerFailed, id);
  }
  return InsResult::Done;
}

/// ID=n LAYER=destination POS=destination
InsResult PLTGET_Handler(InsCall& call) {
  call.require_arguments(3);
  const std::int32_t id = integer_at(call, 1);
  int layer = 0, place = 0;
  if (!PalletGetLayerIndex(pallet_of(id), layer, place)) fail(PalletMessage::GetLayerFailed, id);
  output_at(call, 2, 6).store(layer + 1);
  output_at(call, 3, 4).store(place + 1);
  return InsResult::Done;
}

/// ID=n INDEX=destination
InsResult PLTGETINDEX_Handler(InsCall& call) {
  call.require_arguments(2);
  const std::int32_t id = integer_at(call, 1);
  int index = 0;
  if (!PalletGetNum(pallet_of(id), index)) fail(PalletMessage::GetIndexFailed, id);
  output_at(call, 2, 6).store(std::int64_t{index} + 1);
  return InsResult::Done;
}

/// ID=n INDEX=n, from 1 and unchecked
InsResult PLTSETINDEX_Handler(InsCall& call) {
  call.require_arguments(2);
  const std::int32_t id = integer_at(call, 1), index = integer_at(call, 2);
  if (!PalletSetIndex(pallet_of(id), saturate<int>(std::int64_t{index} - 1))) fail(PalletMessage::SetIndexFailed, id);
  return InsResult::Done;
}

/// ID=n S=point A=point BTM=point R=point: the transit, approach, put and leave points of the current object.
InsResult PLTSTART_Handler(InsCall& call) {
  call.require_arguments(5);
  const std::int32_t id = integer_at(call, 1);
  const std::array points{point_at(call, 2), point_at(call, 3), point_at(call, 4), point_at(call, 5)};
  const int pallet = pallet_of(id);
  const std::optional<PalletPoint> transit = PalletGetTSP(pallet);
  if (!transit) fail(PalletMessage::TransitPointFailed, id);
  const std::optional<PalletPoint> approach = PalletGetPreP(pallet);
  if (!approach) fail(PalletMessage::ApproachPointFailed, id);
  const std::optional<PalletPoint> put = PalletGetPutP(pallet);
  if (!put) fail(PalletMessage::PutPointFailed, id);
  const std::optional<PalletPoint> leave = PalletGetLevP(pallet);
  if (!leave) fail(PalletMessage::LeavePointFailed, id);
  const std::array targets{*transit, *approach, *put, *leave};
  for (std::size_t i = 0; i < points.size(); ++i) points[i].store(program_point(targets[i]));
  return InsResult::Done;
}

/// ID=n. A count that cannot be kept stops the program here, with the index where it was: after a restart the box
/// that was just put would otherwise be put again.
InsResult PLTEND_Handler(InsCall& call) {
  call.require_arguments(1);
  const std::int32_t id = integer_at(call, 1);
  if (!PalletGoNext(pallet_of(id))) fail(PalletMessage::NextFailed, id);
  return InsResult::Done;
}

/// ID=n RET=destination, which becomes 1 when every object is placed or taken
InsResult PLTISFINISH_Handler(InsCall& call) {
  call.require_arguments(2);
  const std::int32_t id = integer_at(call, 1);
  int end = 0;
  if (!PalletIsEnd(pallet_of(id), end)) fail(PalletMessage::IsFinishFailed, id);
  output_at(call, 2, 4).store(end);
  return InsResult::Done;
}

struct WorldPoint {
  Variable variable;
  MATH64_Frame3 user;
  MATH64_Frame3 world;
};

WorldPoint world_point(const InsCall& call, int position) {
  const Variable variable = point_at(call, position);
  const rpc_se_point& point = variable.point();
  const std::optional<rpc_se_user> user = se_query_USER(point.user_index - 1);
  if (!user) fail(PalletMessage::TypeMismatch, position);
  const MATH64_Frame3 frame = to_frame(user->pose);
  return {variable, frame, frame * to_frame(pose_of(point))};
}

/// P1 P2 P3: turns P2's orientation from P1's toward P3's as far as the path has come.
InsResult PLTOPTSP_Handler(InsCall& call) {
  call.require_arguments(3);
  const WorldPoint first = world_point(call, 1), via = world_point(call, 2), last = world_point(call, 3);
  const double d1 = distance(first.world.pos, via.world.pos), d2 = distance(via.world.pos, last.world.pos);
  if (d1 + d2 <= 0) return InsResult::Done;
  const AxisAngle turn = MATH64_Rotation3GetRotAngle(MATH64_Rotation3Inverse(first.world.rot) * last.world.rot);
  const MATH64_Rotation3 world = first.world.rot * MATH64_Rotation3Rot(turn.axis, turn.angle * d1 / (d1 + d2));
  const MATH64_Frame3 local{{}, MATH64_Rotation3Inverse(via.user.rot) * world};
  const rpc_se_pose turned = to_se_pose(local);
  rpc_se_point point = via.variable.point();
  point.robot_values[3] = turned.rx;
  point.robot_values[4] = turned.ry;
  point.robot_values[5] = turned.rz;
  via.variable.store(point);
  return InsResult::Done;
}

}  // namespace

void register_pallet_instructions() {
  se_reg_ins("PLTRESET", PLTRESET_Handler);
  se_reg_ins("PLTSET", PLTSET_Handler);
  se_reg_ins("PLTGET", PLTGET_Handler);
  se_reg_ins("PLTGETINDEX", PLTGETINDEX_Handler);
  se_reg_ins("PLTSETINDEX", PLTSETINDEX_Handler);
  se_reg_ins("PLTBEGIN", PLTSTART_Handler);
  se_reg_ins("PLTSTART", PLTSTART_Handler);
  se_reg_ins("PLTEND", PLTEND_Handler);
  se_reg_ins("PLTISFINISH", PLTISFINISH_Handler);
  se_reg_ins("PLTOPTSP", PLTOPTSP_Handler);
}

}  // namespace tesmar
