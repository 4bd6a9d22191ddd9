#include "controller/packages/conveyor/cnv_track.h"

#include <algorithm>

#include "controller/core/files.h"
#include "controller/core/kept_values.h"
#include "controller/core/mutex.h"
#include "controller/core/numbers.h"
#include "controller/core/placed_files.h"
#include "controller/motion/interface/mot.h"
#include "controller/packages/conveyor/config.h"
#include "controller/packages/conveyor/instructions.h"
#include "controller/packages/conveyor/messages.h"
#include "controller/packages/conveyor/target_feed.h"
#include "controller/script/engine/data.h"
#include "controller/script/engine/records.h"

namespace tesmar {
namespace {

static_assert(kRpcConveyors == kConveyors && kRpcConveyorTargets == kMaxConveyorTargets);

sys_mutex_t g_mutex;
std::array<TargetFeed, kConveyors> g_feeds;

bool exists(int index) { return valid_index(index, kConveyors); }

void apply(int index, const cnvtrack_cfg& cfg) {
  const std::lock_guard lock(g_mutex);
  mot_track_end(true);
  g_feeds[index] = TargetFeed(index, cfg);
}

std::optional<std::string_view> refused_field(int index, const cnvtrack_cfg& cfg) {
  if (!exists(index)) return "conveyor";
  const auto field = find_invalid_field(cfg);
  if (field) kCnvTrackMessages.error(CnvTrackMessage::InvalidField, *field);
  return field;
}

}  // namespace

bool cnvtrack_init() {
  for (int index = 0; index < kConveyors; ++index) g_feeds[index] = TargetFeed(index, {});
  // As cnvtrack_load_cfg reads it: a record that it would not apply is refused too.
  add_file_checker({.folder = kConfigFolder,
                    .name = std::string(std::string_view(kCnvTrackConfigPath).substr(kConfigFolder.view().size())),
                    .reads = [](const std::string& path) {
                      const std::optional<cnvtrack_cfgs> cfgs = read_whole_cnvtrack_file(path);
                      if (!cfgs) return false;
                      for (int index = 0; index < kConveyors; ++index) {
                        if (refused_field(index, (*cfgs)[index])) {
                          kCnvTrackMessages.error(CnvTrackMessage::InvalidInFile, index + 1);
                          return false;
                        }
                      }
                      return true;
                    }});
  return true;
}

bool cnvtrack_open() {
  register_conveyor_instructions();
  return true;
}

void cnvtrack_loop() {
  const std::lock_guard lock(g_mutex);
  for (TargetFeed& feed : g_feeds) feed.watch_trigger();
}

bool cnvtrack_load_cfg() {
  const std::optional<cnvtrack_cfgs> cfgs = read_cnvtrack_file();
  if (!cfgs) return !sys_file_exists(kCnvTrackConfigPath);
  for (int index = 0; index < kConveyors; ++index) {
    if (!cnvtrack_set_cfg(index, (*cfgs)[index])) kCnvTrackMessages.error(CnvTrackMessage::InvalidInFile, index + 1);
  }
  return true;
}

namespace {

cnvtrack_cfgs cfgs_in_force() {
  cnvtrack_cfgs cfgs;
  for (int index = 0; index < kConveyors; ++index) cfgs[index] = *cnvtrack_get_cfg(index);
  return cfgs;
}

bool save(const cnvtrack_cfgs& cfgs) {
  if (write_cnvtrack_file(cfgs)) return true;
  kCnvTrackMessages.error(CnvTrackMessage::NotSaved);
  return false;
}

}  // namespace

bool cnvtrack_save_cfg() { return save(cfgs_in_force()); }

bool cnvtrack_keep_cfg(int index, const cnvtrack_cfg& cfg) {
  if (refused_field(index, cfg)) return false;
  cnvtrack_cfgs cfgs = cfgs_in_force();
  cfgs[index] = cfg;
  if (!cnvtrack_reads_back(cfgs)) return false;
  return set_kept(Keeping::SavedFirst, kCnvTrackConfigPath,
                  {.apply = [&] { return cnvtrack_set_cfg(index, cfg); }, .save = [&] { return save(cfgs); }});
}

std::optional<cnvtrack_cfg> cnvtrack_get_cfg(int index) {
  if (!exists(index)) return std::nullopt;
  const std::lock_guard lock(g_mutex);
  return g_feeds[index].cfg();
}

bool cnvtrack_set_cfg(int index, const cnvtrack_cfg& cfg) {
  if (refused_field(index, cfg)) return false;
  apply(index, cfg);
  return true;
}

bool cnvtrack_reset(int index) {
  if (!exists(index)) return false;
  const std::lock_guard lock(g_mutex);
  mot_track_reset_error();
  mot_track_end(true);
  g_feeds[index].reset();
  return true;
}

cnvtrack_info cnvtrack_get_info(int index) {
  if (!exists(index)) return {};
  const mot_track_info track = mot_get_motion_info().track;
  const mot_cnv_info& conveyor = track.conveyors[index];

  const std::lock_guard lock(g_mutex);
  cnvtrack_info info = g_feeds[index].info();
  info.max_comp_error = static_cast<float>(conveyor.max_error);
  if (track.active && track.conveyor == index) {
    info.tracking = true;
    info.sync_move = conveyor.synchronous;
    info.compensating = track.compensating;
    info.track_pos = conveyor.track_pos;
  }
  return info;
}

cnv_reading cnvtrack_get_cnv_rt_pos(int index) { return cnv_get_rt_pos(index).value_or(cnv_reading{}); }

bool cnvtrack_add_vis_target(int index, const MATH64_Frame3& user, const cnv_reading& latch,
                             const MATH64_Frame3& target, int tag) {
  if (!exists(index)) return false;
  const std::lock_guard lock(g_mutex);
  return g_feeds[index].add_from_camera(user, target, latch.speed, {.latch = latch.count, .tag = tag});
}

bool cnvtrack_add_vis_target2(int index, const cnv_reading& latch, const mot_pose& target, int tag) {
  if (!exists(index)) return false;
  const std::lock_guard lock(g_mutex);
  TargetFeed& feed = g_feeds[index];
  if (!feed.cfg().is_active) return false;
  // The copy, since a pause holds the interpreter's lock while it waits for the real-time thread.
  const std::optional<rpc_se_user> user = se_copy_USER(feed.cfg().user_id - 1);
  return user && feed.add_from_camera(to_frame(user->pose), mot_pose_to_frame(target), latch.speed,
                                      {.latch = latch.count, .tag = tag, .extra = {target.rx, target.ry, target.rz}});
}

}  // namespace tesmar
