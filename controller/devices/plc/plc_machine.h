/// The soft PLC's elements and the machine that runs byte code on them. Knows nothing of files, threads or I/O.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <span>

#include "controller/devices/plc/plc.h"
#include "controller/devices/plc/plc_program.h"
#include "controller/devices/relaxed.h"

namespace tesmar {

/// Elements of one kind. Other threads may touch `now`; `before` is the scan's own.
template <std::size_t Count>
struct PlcArea {
  void remember() {
    for (std::size_t i = 0; i < Count; ++i) before[i] = now[i];
  }

  std::array<Relaxed<bool>, Count> now{};
  std::array<bool, Count> before{};  ///< At the end of the previous cycle.
};

class PlcMachine {
 public:
  /// One pass through a program from plc_compile. Running timers then advance by `cycle_ms`; a timer's contact closes
  /// when it is within `lead_ms` of its set time.
  void scan(const PlcProgram& program, std::uint32_t cycle_ms, std::uint32_t lead_ms);
  /// Ends a cycle: the next one sees edges against the present states.
  void remember();
  PlcProbeImage probe_image() const;

  PlcArea<kPlcPointCount> x, y;
  PlcArea<kPlcRelayCount> m, sm;
  PlcArea<kPlcTimerCount> t;
  PlcArea<kPlcCounterCount> c;
  /// The outputs that the last scan has written, changed or not.
  std::bitset<kPlcPointCount> y_written;

 private:
  /// Eight bits deep; a ninth push drops the oldest.
  class BitStack {
   public:
    bool top() const { return bits_ & 1; }
    void set_top(bool value) { bits_ = static_cast<std::uint8_t>((bits_ & ~1) | value); }
    void push(bool value) { bits_ = static_cast<std::uint8_t>(bits_ << 1 | value); }
    bool pop() {
      const bool value = top();
      bits_ >>= 1;
      return value;
    }

   private:
    std::uint8_t bits_ = 0;
  };

  struct Element {
    Relaxed<bool>& now;
    bool before;
  };

  struct Timer {
    bool running = false;
    std::uint32_t elapsed_ms = 0;
    std::uint32_t set_ms = 0;
  };

  struct Counter {
    bool coil = false;
    bool coil_before = false;
    bool reset_in_this_scan = false;
    std::uint16_t count = 0;
  };

  Element element(PlcOperand operand, int number);
  void execute(PlcControl control);
  void execute(PlcOperation operation, PlcOperand operand, int number);
  void reset(PlcOperand operand, int number);
  void drive_timer(int number, std::uint16_t constant, std::uint32_t lead_ms);
  void drive_counter(int number, std::uint16_t constant);

  BitStack terms_;  ///< The top is the current result.
  BitStack branches_;
  std::array<Timer, kPlcTimerCount> timers_{};
  std::array<Counter, kPlcCounterCount> counters_{};
};

}  // namespace tesmar
