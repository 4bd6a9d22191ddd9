#include "controller/motion/conveyor/conveyor.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "controller/core/mutex.h"
#include "controller/devices/io/io.h"

namespace tesmar {
namespace {

/// The speed is the mean over this many cycles, which evens out the encoder's steps and the jitter
/// of the thread that reads it.
constexpr int kSpeedWindow = 8;

class Conveyor {
 public:
  Conveyor() = default;
  explicit Conveyor(const cnv_cfg& cfg) : cfg_(cfg) {
    reading_.count = count_now();
    past_counts_.fill(reading_.count);
  }

  void advance(double cycle_s) {
    if (!cfg_.active) return;
    if (cfg_.is_virtual) {
      advance_virtual(cycle_s);
    } else {
      follow_encoder(cycle_s);
    }
    for (cnv_target& target : targets()) target.pos = position(reading_.count, target.offset, target.latch);
    while (list_.count > 0 && list_.targets[0].pos > cfg_.track_end_pos) {
      pop_head();
      if (!cfg_.disable_log) ++missed_end_;
    }
  }

  const cnv_reading& reading() const { return reading_; }
  std::int64_t count_now() const {
    return cfg_.active && !cfg_.is_virtual ? io_read_ext_enc(cfg_.encoder_index) : reading_.count;
  }

  double travel(double pulses) const { return pulses * (cfg_.is_backward ? -1 : 1) * cfg_.len_per_pulse; }
  double position(std::int64_t count, double offset, std::int64_t latch) const {
    return offset + travel(static_cast<double>(count - latch));
  }

  const cnv_target_list& list() const { return list_; }
  bool is_full() const { return cfg_.active && list_.count == kMaxConveyorTargets; }
  cnv_counters counters() const { return {list_.count, missed_end_}; }
  void forget_missed() { missed_end_ = 0; }
  void clear() { list_ = {}; }

  bool add(cnv_target target) {
    if (!cfg_.active || is_full()) return false;
    target.pos = position(reading_.count, target.offset, target.latch);
    if (!std::isfinite(target.pos)) return false;
    int place = list_.count++;
    for (; place > 0 && list_.targets[place - 1].pos < target.pos; --place)
      list_.targets[place] = list_.targets[place - 1];
    list_.targets[place] = target;
    return true;
  }

  std::optional<cnv_target> take_head() {
    if (list_.count == 0 || list_.targets[0].pos < cfg_.track_start_pos) return std::nullopt;
    return pop_head();
  }

 private:
  std::span<cnv_target> targets() { return {list_.targets.data(), static_cast<std::size_t>(list_.count)}; }

  cnv_target pop_head() {
    const cnv_target head = list_.targets[0];
    std::shift_left(targets().begin(), targets().end(), 1);
    list_.targets[--list_.count] = {};
    return head;
  }

  void advance_virtual(double cycle_s) {
    double whole = 0;
    pulse_fraction_ = std::modf(pulse_fraction_ + cfg_.vir_pulse_per_second * cycle_s, &whole);
    reading_.count += static_cast<std::int64_t>(whole);
    reading_.speed = travel(cfg_.vir_pulse_per_second);
  }

  void follow_encoder(double cycle_s) {
    reading_.count = count_now();
    std::int64_t& oldest = past_counts_[oldest_];
    reading_.speed = travel(static_cast<double>(reading_.count - oldest)) / (kSpeedWindow * cycle_s);
    oldest = reading_.count;
    oldest_ = (oldest_ + 1) % kSpeedWindow;
  }

  cnv_cfg cfg_;
  cnv_reading reading_;
  std::array<std::int64_t, kSpeedWindow> past_counts_{};
  int oldest_ = 0;
  double pulse_fraction_ = 0;
  cnv_target_list list_;
  int missed_end_ = 0;
};

sys_mutex_t g_mutex;
std::array<Conveyor, kConveyors> g_conveyors;

/// Runs `action` on a conveyor under the mutex; nothing for an index that names none.
template <typename Action>
auto with_conveyor(int index, Action action) -> std::optional<decltype(action(g_conveyors[0]))> {
  if (index < 0 || index >= kConveyors) return std::nullopt;
  const std::lock_guard lock(g_mutex);
  return action(g_conveyors[index]);
}

template <typename Action>
bool change_conveyor(int index, Action action) {
  return with_conveyor(index,
                       [&](Conveyor& conveyor) {
                         action(conveyor);
                         return true;
                       })
      .has_value();
}

}  // namespace

bool cnv_init() {
  const std::lock_guard lock(g_mutex);
  g_conveyors.fill({});
  return true;
}

void cnv_loop(double cycle_s) {
  const std::lock_guard lock(g_mutex);
  for (Conveyor& conveyor : g_conveyors) conveyor.advance(cycle_s);
}

bool cnv_setup(int index, const cnv_cfg& cfg) {
  if (cfg.active && (cfg.encoder_index < 0 || cfg.encoder_index >= kIoEncoderCount)) return false;
  return change_conveyor(index, [&](Conveyor& conveyor) { conveyor = Conveyor(cfg); });
}

std::optional<cnv_reading> cnv_get(int index) {
  return with_conveyor(index, [](Conveyor& conveyor) { return conveyor.reading(); });
}

std::optional<cnv_reading> cnv_get_rt_pos(int index) {
  return with_conveyor(index, [](Conveyor& conveyor) {
    return cnv_reading{conveyor.count_now(), conveyor.reading().speed};
  });
}

std::optional<cnv_counters> cnv_get_info(int index) {
  return with_conveyor(index, [](Conveyor& conveyor) { return conveyor.counters(); });
}

bool cnv_reset_drop_num(int index) {
  return change_conveyor(index, [](Conveyor& conveyor) { conveyor.forget_missed(); });
}

std::optional<double> cnv_cal_target_pos(int index, std::int64_t count, double offset, std::int64_t latch) {
  return with_conveyor(index, [&](Conveyor& conveyor) { return conveyor.position(count, offset, latch); });
}

std::optional<double> cnv_cal_target_offset_pos(int index, std::int64_t pulses) {
  return cnv_cal_target_pos(index, pulses, 0, 0);
}

bool cnv_tgt_list_add_tail(int index, const cnv_target& target) {
  return with_conveyor(index, [&](Conveyor& conveyor) { return conveyor.add(target); }).value_or(false);
}

std::optional<cnv_target_list> cnv_tgt_list_get_all(int index) {
  return with_conveyor(index, [](Conveyor& conveyor) { return conveyor.list(); });
}

bool cnv_tgt_list_is_full(int index) {
  return with_conveyor(index, [](Conveyor& conveyor) { return conveyor.is_full(); }).value_or(false);
}

bool cnv_tgt_list_reset_all(int index) {
  return change_conveyor(index, [](Conveyor& conveyor) { conveyor.clear(); });
}

std::optional<cnv_target> cnv_tgt_list_take_head(int index) {
  return with_conveyor(index, [](Conveyor& conveyor) { return conveyor.take_head(); }).value_or(std::nullopt);
}

}  // namespace tesmar
