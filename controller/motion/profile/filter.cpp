#include "controller/motion/profile/filter.h"

#include <algorithm>
#include <array>

#include "controller/core/system_info.h"

namespace tesmar {
namespace {

constexpr int kMaxLevel = 100;
constexpr int kTorqueLevel = 16;

class MovingAverage {
 public:
  void reset(std::span<const double> values) {
    if (values.size() > kMaxAxes) return;
    for (AxisValues& sample : history_) std::ranges::copy(values, sample.begin());
  }

  /// Averages each value with the `level` before it.
  void filter(std::span<double> values, int level) {
    if (values.size() > kMaxAxes) return;
    newest_ = (newest_ + 1) % kSamples;
    std::ranges::copy(values, history_[newest_].begin());

    // Summing differences makes the average of equal samples exactly their value.
    AxisValues lag{};
    for (int age = 1; age <= level; ++age) {
      const AxisValues& sample = history_[(newest_ + kSamples - age) % kSamples];
      for (std::size_t i = 0; i < values.size(); ++i) lag[i] += sample[i] - values[i];
    }
    for (std::size_t i = 0; i < values.size(); ++i) values[i] += lag[i] / (level + 1);
  }

 private:
  static constexpr int kSamples = kMaxLevel + 1;

  std::array<AxisValues, kSamples> history_{};
  int newest_ = 0;
};

int g_smt_filter_level_pos = 0;
MovingAverage g_smt_filter_pos;
MovingAverage g_smt_filter_trq;

double drive_delay(const mot_common& common) {
  return ECAT_COM_TIME * ECAT_SRV_INT_NUM * (ECAT_SRV_INT_BUFF_NUM + 1) + common.cfg.motion.servo_delay;
}

}  // namespace

void mot_filter_set_param(int level) { g_smt_filter_level_pos = std::clamp(level, 0, kMaxLevel); }

void mot_filter_reset(std::span<const double> positions) { g_smt_filter_pos.reset(positions); }

void mot_filter_exe(std::span<double> positions) { g_smt_filter_pos.filter(positions, g_smt_filter_level_pos); }

void mot_trq_filter_reset(std::span<const double> torques) { g_smt_filter_trq.reset(torques); }

void mot_trq_filter_exe(std::span<double> torques) { g_smt_filter_trq.filter(torques, kTorqueLevel); }

double mot_filter_get_move_delay() { return std::max(g_smt_filter_level_pos - 1, 0) * ECAT_COM_TIME / 2; }

double mot_filter_get_stop_delay() { return g_smt_filter_level_pos * ECAT_COM_TIME; }

double mot_filter_get_window() { return mot_filter_get_stop_delay() + ECAT_COM_TIME; }

double vp_get_move_delay(const mot_common& common) { return mot_filter_get_move_delay() + drive_delay(common); }

double vp_get_move_delay_when_stop(const mot_common& common) {
  return mot_filter_get_stop_delay() + drive_delay(common);
}

}  // namespace tesmar
