// Reading inputs, writing outputs, and pulses.

#include <algorithm>

#include "controller/core/clock.h"
#include "controller/script/instructions/base/families.h"
#include "controller/script/instructions/base/waiting.h"

namespace tesmar {
namespace {

constexpr Accept kOutputs =
    Accept::DigitalOutput | Accept::GroupOutput | Accept::Register | Accept::RegisterBit | Accept::Relay;

/// destination value [ASYNC]
InsResult transfer(InsCall& call, Accept destinations) {
  call.require_arguments(2);
  if (holds_for_robot(call, 3)) return InsResult::Again;
  const std::int32_t value = call.arg(2).integer();
  call.arg(1).variable(destinations).store(value);
  return InsResult::Done;
}

InsResult DIN_Handler(InsCall& call) { return transfer(call, kWholeNumber | Accept::RegisterBit | Accept::Relay); }
InsResult AIN_Handler(InsCall& call) { return transfer(call, kWholeNumber); }
InsResult DOUT_Handler(InsCall& call) { return transfer(call, kOutputs); }
InsResult AOUT_Handler(InsCall& call) { return transfer(call, Accept::AnalogOutput); }

struct se_pulse_data {
  Variable output;
  int length_ms = 0;
  bool async = false;
  bool nwait = false;
  std::optional<std::uint64_t> start_ms;
};
using PulseSlot = std::optional<se_pulse_data>;

struct Pulses {
  PulseSlot current;                 ///< That of the running line.
  std::array<PulseSlot, 32> queued;  ///< Those that were handed over with NWAIT.
  bool any_queued = false;           ///< False when no slot of `queued` is in use, so that a pass can skip them.
};

std::array<Pulses, kTaskCount> g_pulses;

// A pulse is served outside its line too, and so writes without waiting for a register to be kept.
void end(PulseSlot& pulse) {
  if (pulse && pulse->start_ms) pulse->output.store_unsaved(0);
  pulse.reset();
}

/// Keeps the output of a started pulse on while its time lasts, then ends it.
void serve(PulseSlot& pulse) {
  constexpr int kWholeGroupOn = 0xFF;
  if (sys_get_time_msec() >= *pulse->start_ms + pulse->length_ms) return end(pulse);
  pulse->output.store_unsaved(pulse->output.kind() == Accept::GroupOutput ? kWholeGroupOn : 1);
}

se_pulse_data read_pulse(const InsCall& call) {
  se_pulse_data pulse{.output = call.arg(1).variable(kOutputs)};
  for (int position = 2; call.has_arg(position); ++position) {
    const Argument option = call.arg(position);
    if (option.starts_with("T=")) pulse.length_ms = duration_ms(option);
    if (option.starts_with("ASYNC")) pulse.async = true;
    if (option.starts_with("NWAIT")) pulse.nwait = true;
  }
  return pulse;
}

bool hand_over(Pulses& pulses) {
  const auto free = std::ranges::find(pulses.queued, false, &PulseSlot::has_value);
  if (free == pulses.queued.end()) {
    kSeMessages.warning(SeMsg::PulseQueueFull);
    return false;
  }
  free->swap(pulses.current);
  pulses.any_queued = true;
  return true;
}

InsResult PULSE_Handler(InsCall& call) {
  call.require_arguments(2);
  Pulses& pulses = g_pulses[call.task];
  PulseSlot& pulse = pulses.current;
  if (call.first_call() || !pulse) {
    end(pulse);  // One whose line was left while the task was paused.
    pulse = read_pulse(call);
  }
  if (!pulse->async && robot_is_under_way(call)) return InsResult::Again;

  if (!pulse->start_ms) {
    pulse->start_ms = sys_get_time_msec();
    if (pulse->nwait && hand_over(pulses)) return InsResult::Done;
  }
  serve(pulse);
  return pulse ? InsResult::Again : InsResult::Done;
}

constexpr NamedInstruction kRows[] = {
    {"DIN", DIN_Handler},   {"DOUT", DOUT_Handler},   {"AIN", AIN_Handler},
    {"AOUT", AOUT_Handler}, {"PULSE", PULSE_Handler},
};

}  // namespace

constinit const InstructionFamily kIoInstructions = kRows;

void serve_pulses(int task) {
  Pulses& pulses = g_pulses[task];
  if (!pulses.any_queued) return;
  pulses.any_queued = false;
  for (PulseSlot& pulse : pulses.queued) {
    if (pulse) serve(pulse);
    pulses.any_queued |= pulse.has_value();
  }
}

void end_pulses(int task) {
  end(g_pulses[task].current);
  std::ranges::for_each(g_pulses[task].queued, end);
}

}  // namespace tesmar
