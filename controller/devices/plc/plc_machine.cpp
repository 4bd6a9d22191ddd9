#include "controller/devices/plc/plc_machine.h"

namespace tesmar {
namespace {

constexpr int kUpperHalf = 256;
/// The probe image has room for no more.
constexpr int kProbedTimers = 64;

struct TimerKind {
  std::uint32_t resolution_ms;
  bool retentive;
};

/// One row for each ten timers. The last thirty have no time base and close at once.
constexpr TimerKind kTimerKinds[] = {{10, false},  {10, true}, {100, false}, {100, true}, {1000, false},
                                     {1000, true}, {0, false}, {0, false},   {0, false}};
static_assert(std::size(kTimerKinds) * 10 == kPlcTimerCount);

}  // namespace

void PlcMachine::scan(const PlcProgram& program, std::uint32_t cycle_ms, std::uint32_t lead_ms) {
  terms_ = branches_ = {};
  y_written.reset();

  for (auto code = program.begin(); code != program.end(); code += 2) {
    const auto operation = static_cast<PlcOperation>(code[0] & 0xF0);
    const auto operand = static_cast<PlcOperand>(code[0] & 0x0F);
    const int number = code[1];
    if (code[0] == kPlcNoOperand) {
      execute(static_cast<PlcControl>(number));
    } else if (plc_takes_constant(operation, operand)) {
      code += 2;
      const auto constant = static_cast<std::uint16_t>(code[0] | code[1] << 8);
      operand == PlcOperand::T ? drive_timer(number, constant, lead_ms) : drive_counter(number, constant);
    } else {
      execute(operation, operand, number);
    }
  }

  for (Timer& timer : timers_) {
    if (timer.running && timer.elapsed_ms < timer.set_ms) timer.elapsed_ms += cycle_ms;
  }
  for (Counter& counter : counters_) counter.reset_in_this_scan = false;
}

PlcMachine::Element PlcMachine::element(PlcOperand operand, int number) {
  const auto of = [](auto& area, int index) { return Element{area.now[index], area.before[index]}; };
  switch (operand) {
    case PlcOperand::X: return of(x, number);
    case PlcOperand::Y: return of(y, number);
    case PlcOperand::T: return of(t, number);
    case PlcOperand::C: return of(c, number);
    case PlcOperand::M: return of(m, number);
    case PlcOperand::UpperM: return of(m, kUpperHalf + number);
    case PlcOperand::Sm: return of(sm, number);
    case PlcOperand::UpperSm: break;
  }
  return of(sm, kUpperHalf + number);
}

void PlcMachine::execute(PlcControl control) {
  switch (control) {
    case PlcControl::AndBlocks: {
      const bool term = terms_.pop();
      return terms_.set_top(terms_.top() && term);
    }
    case PlcControl::OrBlocks: {
      const bool term = terms_.pop();
      return terms_.set_top(terms_.top() || term);
    }
    case PlcControl::PushBranch: return branches_.push(terms_.top());
    case PlcControl::ReadBranch: return terms_.set_top(branches_.top());
    case PlcControl::PopBranch: return terms_.set_top(branches_.pop());
    case PlcControl::Invert: return terms_.set_top(!terms_.top());
    case PlcControl::End:  // Only a mark for the ladder editor: the scan goes on.
    case PlcControl::Nop: return;
  }
}

void PlcMachine::execute(PlcOperation operation, PlcOperand operand, int number) {
  const Element target = element(operand, number);
  const bool on = target.now;
  const bool rising = on && !target.before;
  const bool falling = !on && target.before;
  const bool result = terms_.top();

  switch (operation) {
    case PlcOperation::Load: return terms_.push(on);
    case PlcOperation::LoadInverse: return terms_.push(!on);
    case PlcOperation::LoadRising: return terms_.push(rising);
    case PlcOperation::LoadFalling: return terms_.push(falling);
    case PlcOperation::And: return terms_.set_top(result && on);
    case PlcOperation::AndInverse: return terms_.set_top(result && !on);
    case PlcOperation::AndRising: return terms_.set_top(result && rising);
    case PlcOperation::AndFalling: return terms_.set_top(result && falling);
    case PlcOperation::Or: return terms_.set_top(result || on);
    case PlcOperation::OrInverse: return terms_.set_top(result || !on);
    case PlcOperation::OrRising: return terms_.set_top(result || rising);
    case PlcOperation::OrFalling: return terms_.set_top(result || falling);
    case PlcOperation::Out: target.now = result; break;
    case PlcOperation::Set:
      if (result) target.now = true;
      break;
    case PlcOperation::Reset:
      if (result) reset(operand, number);
      break;
  }
  if (operand == PlcOperand::Y) y_written.set(number);
}

void PlcMachine::reset(PlcOperand operand, int number) {
  element(operand, number).now = false;
  if (operand == PlcOperand::T) {
    timers_[number] = {};
  } else if (operand == PlcOperand::C) {
    counters_[number].count = 0;
    counters_[number].reset_in_this_scan = true;
  }
}

void PlcMachine::drive_timer(int number, std::uint16_t constant, std::uint32_t lead_ms) {
  const TimerKind kind = kTimerKinds[number / 10];
  Timer& timer = timers_[number];
  timer.set_ms = constant * kind.resolution_ms;
  timer.running = terms_.top();
  if (timer.running) {
    if (timer.elapsed_ms + lead_ms >= timer.set_ms) t.now[number] = true;
  } else if (!kind.retentive) {
    reset(PlcOperand::T, number);
  }
}

void PlcMachine::drive_counter(int number, std::uint16_t constant) {
  Counter& counter = counters_[number];
  counter.coil = terms_.top();
  if (counter.reset_in_this_scan) return;
  if (counter.coil && !counter.coil_before && counter.count < constant) ++counter.count;
  if (counter.count >= constant) c.now[number] = true;
}

void PlcMachine::remember() {
  x.remember();
  y.remember();
  m.remember();
  sm.remember();
  t.remember();
  c.remember();
  for (Counter& counter : counters_) counter.coil_before = counter.coil;
}

PlcProbeImage PlcMachine::probe_image() const {
  using Elements = std::span<const Relaxed<bool>>;
  PlcProbeImage image{};
  std::size_t bit = 0;
  for (const Elements area : {Elements(x.now), Elements(y.now), Elements(t.now).first(kProbedTimers), Elements(c.now),
                              Elements(sm.now), Elements(m.now)}) {
    for (const bool on : area) {
      image[bit / 32] |= std::uint32_t{on} << bit % 32;
      ++bit;
    }
  }
  return image;
}

}  // namespace tesmar
