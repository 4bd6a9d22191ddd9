#include "controller/packages/conveyor/config.h"

#include <algorithm>
#include <limits>

#include "controller/core/format.h"
#include "controller/core/real_text.h"
#include "controller/core/yaml_fields.h"
#include "controller/devices/io/io.h"
#include "controller/script/engine/variables.h"

namespace tesmar {
namespace {

constexpr double kLongestTimeOffset = 1;
constexpr double kLongestObject = 10;

constexpr std::array<std::string_view, kConveyors> kRecordKeys{"cnv_track_1", "cnv_track_2", "cnv_track_3",
                                                               "cnv_track_4"};

/// Calls `visit(key, field, decimals)` in the order of the file; `decimals` are those of a real, written by
/// `real_text`.
void visit_fields(auto& cfg, auto visit) {
  visit("cnv_disable_log", cfg.cnv_disable_log, 0);
  visit("cnv_is_virtual", cfg.cnv_is_virtual, 0);
  visit("cnv_is_backward", cfg.cnv_is_backward, 0);
  visit("cnv_encoder_index", cfg.cnv_encoder_index, 0);
  visit("cnv_vir_pulse_per_second", cfg.cnv_vir_pulse_per_second, 0);
  visit("cnv_len_per_pulse", cfg.cnv_len_per_pulse, 9);
  visit("cnv_track_start_pos", cfg.cnv_track_start_pos, 6);
  visit("cnv_track_end_pos", cfg.cnv_track_end_pos, 6);
  visit("cnv_time_offset", cfg.cnv_time_offset, 6);
  visit("is_active", cfg.is_active, 0);
  visit("user_id", cfg.user_id, 0);
  visit("trigger_di", cfg.trigger_di, 0);
  visit("trigger_target_do", cfg.trigger_target_do, 0);
  visit("object_num", cfg.object_num, 0);
  visit("object_length", cfg.object_length, 6);
  visit("vision_x", cfg.vision_x, 6);
  visit("vision_y", cfg.vision_y, 6);
  visit("vision_z", cfg.vision_z, 6);
  visit("vision_rx", cfg.vision_rx, 6);
  visit("vision_ry", cfg.vision_ry, 6);
  visit("vision_rz", cfg.vision_rz, 6);
  visit("vision_offset_pulse", cfg.vision_offset_pulse, 0);
  visit("calib_tool_id", cfg.calib_tool_id, 0);
}

}  // namespace

std::optional<std::string_view> find_invalid_field(const cnvtrack_cfg& cfg) {
  const auto within = [](double value, double lowest, double highest) { return value >= lowest && value <= highest; };
  if (!cfg.is_active) return std::nullopt;
  if (!within(cfg.cnv_encoder_index, 1, kIoEncoderCount)) return "cnv_encoder_index";
  if (!within(cfg.cnv_len_per_pulse, 0, std::numeric_limits<double>::max())) return "cnv_len_per_pulse";
  if (!within(cfg.cnv_time_offset, -kLongestTimeOffset, kLongestTimeOffset)) return "cnv_time_offset";
  if (!within(cfg.user_id, 1, kFrameCount)) return "user_id";
  if (!within(cfg.trigger_di, 0, kIoDigitalCount)) return "trigger_di";
  if (!within(cfg.trigger_target_do, 0, kIoDigitalCount)) return "trigger_target_do";
  if (!within(cfg.object_num, 0, kMaxConveyorTargets)) return "object_num";
  if (!within(cfg.object_length, 0, kLongestObject)) return "object_length";
  return std::nullopt;
}

namespace {

cnvtrack_cfgs read_cnvtrack(const yaml::Document& document) {
  cnvtrack_cfgs cfgs{};
  for (const auto& entry : document.root().entries()) {
    // Every key but those of the first three conveyors stands for the fourth.
    const auto index = std::find(kRecordKeys.begin(), kRecordKeys.end() - 1, entry.first) - kRecordKeys.begin();
    if (!entry.second.expect(yaml::Kind::Map)) continue;
    visit_fields(cfgs[index], [&](std::string_view key, auto& field, int /*decimals*/) {
      if (const yaml::Node node = entry.second[key]) yaml::read_value(node, field);
    });
    // Such a conveyor is refused as a whole when it is set, so the file is not used whole.
    if (const std::optional<std::string_view> invalid = find_invalid_field(cfgs[index])) {
      entry.second.refuse(yaml::Verdict::Unusable, std::string(*invalid) + " is not a value for it");
    }
  }
  return cfgs;
}

}  // namespace

std::optional<cnvtrack_cfgs> read_cnvtrack_file() { return yaml::load_read(kCnvTrackConfigPath, read_cnvtrack); }

std::optional<cnvtrack_cfgs> read_whole_cnvtrack_file(std::string_view path) {
  return yaml::load_read_whole(path, read_cnvtrack);
}

namespace {

yaml::Writer writer_of(const cnvtrack_cfgs& cfgs) {
  yaml::Writer writer(yaml::Layout::Printed);
  for (int index = 0; index < kConveyors; ++index) {
    writer.map(kRecordKeys[index], yaml::Style::Block, [&] {
      visit_fields(cfgs[index], [&](std::string_view key, auto field, int decimals) {
        if constexpr (std::is_floating_point_v<decltype(field)>) {
          writer.scalar(key, real_text(field, decimals));
        } else {
          writer.scalar(key, std::to_string(field));
        }
      });
    });
  }
  return writer;
}

}  // namespace

bool cnvtrack_reads_back(const cnvtrack_cfgs& cfgs) {
  return yaml::reads_back(kCnvTrackConfigPath, writer_of(cfgs).text(), read_cnvtrack, writer_of);
}

bool write_cnvtrack_file(const cnvtrack_cfgs& cfgs) {
  return yaml::save_read_back(kCnvTrackConfigPath, writer_of(cfgs), read_cnvtrack, writer_of);
}

}  // namespace tesmar
