#include "controller/packages/tuning/config.h"

#include <algorithm>

#include "controller/core/yaml_fields.h"
#include "controller/packages/tuning/auto_tune.h"
#include "controller/packages/tuning/messages.h"

namespace tesmar {
namespace {

constexpr const char* kPath = kAutoTuneConfigPath.c_str();
constexpr const char* kWarmUpKey = "warm_up_time";

constexpr std::pair<const char*, rpc_autotune_joints<double> rpc_autotune_cfg::*> kPoses[] = {
    {"home", &rpc_autotune_cfg::home},
    {"max", &rpc_autotune_cfg::max},
    {"min", &rpc_autotune_cfg::min},
};

constexpr int kLongestWarmUp = 3600;
/// The file keeps six decimals, so a value on a limit may come back just beyond it.
constexpr double kLimitTolerance = 1e-6;

auto joint_key(int joint) { return format_text("j_%d", joint + 1); }

std::optional<TuneMessage> find_fault(double min, double home, double max, const rob_joint& joint) {
  const auto reachable = [&](double value) {
    return value >= joint.pos_min - kLimitTolerance && value <= joint.pos_max + kLimitTolerance;
  };
  if (max < home) return TuneMessage::MaxBelowHome;
  if (home < min) return TuneMessage::HomeBelowMin;
  if (!reachable(max)) return TuneMessage::MaxBeyondLimit;
  if (!reachable(min)) return TuneMessage::MinBeyondLimit;
  if (!reachable(home)) return TuneMessage::HomeBeyondLimit;
  return std::nullopt;
}

}  // namespace

bool check_tuning_cfg(const rpc_autotune_cfg& cfg, const mot_common& common) {
  if (cfg.warm_up_time < 0 || cfg.warm_up_time > kLongestWarmUp) {
    kTuneMessages.error(TuneMessage::WarmUpTooLong);
    return false;
  }
  for (int joint = 0; joint < kMaxRobotJoints; ++joint) {
    if (const auto fault = find_fault(cfg.min[joint], cfg.home[joint], cfg.max[joint], common.joints[joint])) {
      kTuneMessages.error(*fault, joint + 1);
      return false;
    }
  }
  return true;
}

namespace {

rpc_autotune_cfg read_cfg(const yaml::Document& document) {
  rpc_autotune_cfg cfg{};
  yaml::refuse_foreign(document, [](std::string_view key) {
    return key == kWarmUpKey || std::ranges::any_of(kPoses, [&](const auto& pose) { return key == pose.first; });
  });
  yaml::read_value(document[kWarmUpKey], cfg.warm_up_time);
  for (const auto& [key, pose] : kPoses) {
    const yaml::Node joints = document[key];
    if (!joints.expect(yaml::Kind::Map)) continue;
    for (int joint = 0; joint < kMaxRobotJoints; ++joint)
      yaml::read_value(joints[joint_key(joint)], (cfg.*pose)[joint]);
  }
  return cfg;
}

}  // namespace

std::optional<rpc_autotune_cfg> auto_tune_load_cfg() { return yaml::load_read(kPath, read_cfg); }

std::optional<rpc_autotune_cfg> auto_tune_load_whole_cfg(std::string_view path) {
  return yaml::load_read_whole(path, read_cfg);
}

namespace {

yaml::Writer writer_of(const rpc_autotune_cfg& cfg) {
  yaml::Writer writer(yaml::Layout::Printed);
  writer.value(kWarmUpKey, cfg.warm_up_time);
  for (const auto& pose : kPoses) {
    writer.map(pose.first, yaml::Style::Flow, [&] {
      for (int joint = 0; const double value : cfg.*pose.second) writer.value(joint_key(joint++), value);
    });
  }
  return writer;
}

}  // namespace

bool tuning_cfg_reads_back(const rpc_autotune_cfg& cfg) {
  return yaml::reads_back(kPath, writer_of(cfg).text(), read_cfg, writer_of);
}

bool auto_tune_save_cfg(const rpc_autotune_cfg& cfg) {
  return yaml::save_read_back(kPath, writer_of(cfg), read_cfg, writer_of);
}

}  // namespace tesmar
