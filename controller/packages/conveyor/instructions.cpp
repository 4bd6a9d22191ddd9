#include "controller/packages/conveyor/instructions.h"

#include "controller/packages/conveyor/cnv_track.h"
#include "controller/script/engine/instruction.h"
#include "controller/script/engine/records.h"
#include "controller/script/instructions/conveyor_link.h"

namespace tesmar {
namespace {

/// The "ID=" of the line, counted from 0.
int conveyor_of(const InsCall& call) {
  const std::int32_t id = call.arg(1).after("ID=").integer();
  if (id < 1 || id > kConveyors) fail_line(SeMsg::ConveyorIdRange);
  return id - 1;
}

/// ID=conveyor output value
InsResult SYTRIG_Handler(InsCall& call) {
  constexpr Accept kOutputs = Accept::DigitalOutput | Accept::GroupOutput | Accept::RegisterBit | Accept::Register;
  call.require_arguments(3);
  const int conveyor = conveyor_of(call);
  const std::int32_t value = call.arg(3).integer();
  call.arg(2).variable(kOutputs).store(value);
  se_sytrig_set_cnv_pulse(conveyor, cnvtrack_get_cnv_rt_pos(conveyor));
  return InsResult::Done;
}

/// ID=conveyor point EXT=tag. A target that is refused shows only in the conveyor's counters.
InsResult SYADDTGT_Handler(InsCall& call) {
  call.require_arguments(3);
  const int conveyor = conveyor_of(call);
  const mot_pose pose = to_mot_pose(pose_of(call.arg(2).point()));
  const std::int32_t tag = call.arg(3).after("EXT=").integer();
  cnvtrack_add_vis_target2(conveyor, se_sytrig_get_cnv_pulse(conveyor), pose, tag);
  return InsResult::Done;
}

/// ID=conveyor RET=destination
InsResult SYGETNUM_Handler(InsCall& call) {
  call.require_arguments(2);
  const int waiting = cnvtrack_get_info(conveyor_of(call)).in_list;
  call.arg(2).after("RET=").variable(Accept::Boolean | Accept::Integer | Accept::Register).store(waiting);
  return InsResult::Done;
}

constexpr std::pair<std::string_view, se_ins_decl> kInstructions[] = {
    {"SYTRIG", SYTRIG_Handler},
    {"SYADDTGT", SYADDTGT_Handler},
    {"SYGETNUM", SYGETNUM_Handler},
};

}  // namespace

void register_conveyor_instructions() {
  for (const auto& [name, handler] : kInstructions) {
    se_reg_ins(name, handler);
    for (int id = 0; id < kBackTaskCount; ++id) se_back_task_reg_ins(id, name, handler);
  }
  se_set_conveyor_link({
      .user_id = [](int conveyor) { return cnvtrack_get_cfg(conveyor).value_or(cnvtrack_cfg{}).user_id; },
      .reset = [](int conveyor) { cnvtrack_reset(conveyor); },
  });
}

}  // namespace tesmar
