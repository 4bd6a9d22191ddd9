#include "controller/packages/recplay/recplay.h"

#include <algorithm>
#include <utility>

#include "controller/core/files.h"
#include "controller/core/kept_values.h"
#include "controller/core/mutex.h"
#include "controller/core/placed_files.h"
#include "controller/core/system_info.h"
#include "controller/motion/interface/mot.h"
#include "controller/packages/recplay/playback.h"
#include "controller/packages/recplay/record_file.h"
#include "controller/script/engine/data.h"
#include "controller/script/engine/events.h"
#include "controller/script/engine/instruction.h"
#include "controller/script/engine/records.h"

namespace tesmar {
namespace {

using State = rpc_recplay_state_enum;

/// The loaded record, and the one that a load fills before the two change places. They are never copied, so the
/// real-time thread never waits for megabytes to move.
std::array<RecordImage, 2> g_images;

struct RecPlay {
  rpc_recplay_info status;
  Playback playback;
  bool unload_pending = false;
  rpc_recplay_memos memos;
  RecordImage* record = &g_images[0];
  RecordImage* spare = &g_images[1];
};

/// Whatever would change the record while idle takes this too, so a save can read it without `g_mutex`.
sys_mutex_t g_file_mutex;
sys_mutex_t g_mutex;
RecPlay g_data;

/// Logs `refusal` unless the state is idle.
bool is_idle(RecPlayMessage refusal) {
  if (g_data.status.state != State::Idle) kRecPlayMessages.error(refusal);
  return g_data.status.state == State::Idle;
}

void end_recording() {
  g_data.status.state = State::Idle;
  g_data.status.index = 0;
  g_data.status.total = g_data.record->header.count;
}

void record_sample() {
  std::int32_t& count = g_data.record->header.count;
  const MATH64_Col joints = mot_get_motion_info().joints.robot;
  RecordValues& values = g_data.record->samples[count].values;
  std::copy_n(joints.begin(), values.size(), values.begin());
  g_data.status.index = ++count;
  if (count < kMostRecordSamples) return;
  kRecPlayMessages.error(RecPlayMessage::RecordFull);
  end_recording();
}

bool start_playback(const rpc_se_user& user, const rpc_se_tool& tool, const rpc_se_load& load) {
  const std::lock_guard lock(g_mutex);
  if (!is_idle(RecPlayMessage::PlayNotIdle)) return false;
  if (const mot_state_enum state = mot_get_motion_info().state; state != MOT_STATE_ENABLE && state != MOT_STATE_READY) {
    kRecPlayMessages.error(RecPlayMessage::PlayNotEnabled);
    return false;
  }
  if (g_data.record->header.count == 0) {
    kRecPlayMessages.error(RecPlayMessage::RecordEmpty);
    return false;
  }
  g_data.playback = Playback({{to_frame(user.pose), to_frame(tool.pose)}, to_load_data(load)});
  g_data.status.state = State::Preparing;
  g_data.status.index = 0;
  g_data.status.progress = 0;
  kRecPlayMessages.info(RecPlayMessage::PlayStarted, g_data.status.slot);
  return true;
}

void stop_playback() {
  if (!rpc_recplay_is_playing(g_data.status.state)) return;
  mot_stop(mot_wait::No);
  g_data.status.state = State::Stopping;
}

void drop_record() {
  kRecPlayMessages.info(RecPlayMessage::Unloaded, g_data.status.slot);
  g_data.status = {};
  g_data.record->header = {};
  g_data.unload_pending = false;
}

/// The slot to write, if a save is possible and has anything to do.
/// The slot whose record is to be written; 0 when it holds nothing new, nothing when a save is refused.
std::optional<int> slot_to_save() {
  const std::lock_guard lock(g_mutex);
  if (!is_idle(RecPlayMessage::SaveNotIdle)) return std::nullopt;
  if (g_data.status.slot == 0) {
    kRecPlayMessages.error(RecPlayMessage::NothingLoaded);
    return std::nullopt;
  }
  return g_data.status.modified ? g_data.status.slot : 0;
}

/// ID=slot, where 0 unloads
InsResult LOADREC_Handler(InsCall& call) {
  constexpr std::string_view kKeyword = "ID=";
  call.require_arguments(1);
  const Argument argument = call.arg(1);
  const std::optional<std::int32_t> slot =
      argument.starts_with(kKeyword) ? se_query_ins_int(call, argument.text().substr(kKeyword.size())) : std::nullopt;
  if (!slot) {
    kRecPlayMessages.error(RecPlayMessage::ArgumentSyntax, argument.position());
  } else if (*slot == 0) {
    recplay_unload();
    return InsResult::Done;
  } else if (!is_record_slot(*slot)) {
    kRecPlayMessages.error(RecPlayMessage::ArgumentRange, argument.position(), *slot, 1, kRpcRecordSlots);
  } else if (recplay_load(*slot)) {
    return InsResult::Done;
  }
  return InsResult::Failed;
}

/// Plays the loaded record, whatever its arguments say. A playback that a pause has stopped is not taken up again.
InsResult PLAYREC_Handler(InsCall& call) {
  if (call.first_call()) {
    const bool started = start_playback(se_query_active_USER(), se_query_active_TOOL(), se_query_active_LOAD());
    return started ? InsResult::Again : InsResult::Failed;
  }
  const std::lock_guard lock(g_mutex);
  if (g_data.status.state != State::Idle) return InsResult::Again;
  return g_data.playback.has_failed() ? InsResult::Failed : InsResult::Done;
}

/// A pause is met before it stops the robot, which the playback would take for a fault.
bool on_program_event(se_app_event_enum event, const se_app_event_data& /*data*/) {
  if (event == SE_APP_EVENT_START || event == SE_APP_EVENT_PRE_PAUSE || event == SE_APP_EVENT_PAUSE) {
    recplay_play_stop();
  }
  return true;
}

/// Under the lock of the files, or at the start.
void read_all_memos() {
  rpc_recplay_memos memos;
  for (int slot = 1; is_record_slot(slot); ++slot) memos[slot - 1] = read_record_memo(slot);
  const std::lock_guard lock(g_mutex);
  g_data.memos = memos;
}

}  // namespace

bool recplay_init() {
  g_data = {};
  g_data.record->header = {};
  read_all_memos();
  // A record that a client puts in place is the slot's at once; a loaded one stays as it was.
  add_file_taker({.module = "records",
                  .folder = kProgramFolder,
                  .owns = [](std::string_view name) { return record_slot_of(name).has_value(); },
                  .take =
                      [](const PlacedFile& file) {
                        const std::string_view name = std::string_view(file.path).substr(file.path.rfind('/') + 1);
                        return recplay_file_receive(*record_slot_of(name), file.place);
                      },
                  .take_all =
                      [] {
                        const std::lock_guard file_lock(g_file_mutex);
                        read_all_memos();
                        return true;
                      }});
  return true;
}

bool recplay_open() {
  se_reg_ins("LOADREC", LOADREC_Handler);
  se_reg_ins("PLAYREC", PLAYREC_Handler);
  se_reg_app_cb(on_program_event);
  return true;
}

void recplay_loop() {
  const std::lock_guard lock(g_mutex);
  if (g_data.status.state == State::Idle) return;
  if (g_data.status.state == State::Recording) return record_sample();
  g_data.playback.update(*g_data.record, g_data.status);
  if (g_data.status.state == State::Idle && g_data.unload_pending) drop_record();
}

rpc_recplay_info recplay_get_info() {
  const std::lock_guard lock(g_mutex);
  return g_data.status;
}

bool recplay_load(int slot) {
  if (!is_record_slot(slot)) return false;
  const std::lock_guard file_lock(g_file_mutex);
  rpc_memo memo;
  if (!read_record(slot, memo, *g_data.spare)) return false;

  const std::lock_guard lock(g_mutex);
  if (!is_idle(RecPlayMessage::LoadNotIdle)) return false;
  std::swap(g_data.record, g_data.spare);
  g_data.status = {.slot = slot, .total = g_data.record->header.count};
  g_data.memos[slot - 1] = memo;
  kRecPlayMessages.info(RecPlayMessage::Loaded, slot);
  return true;
}

void recplay_unload() {
  const std::lock_guard file_lock(g_file_mutex);
  const std::lock_guard lock(g_mutex);
  if (g_data.status.slot == 0) return;
  stop_playback();
  g_data.unload_pending = true;
  if (g_data.status.state != State::Stopping) drop_record();
}

bool recplay_save() {
  const std::lock_guard file_lock(g_file_mutex);
  const std::optional<int> slot = slot_to_save();
  if (!slot || *slot == 0) return slot.has_value();
  if (!write_record(*slot, g_data.memos[*slot - 1], *g_data.record)) {
    kRecPlayMessages.error(RecPlayMessage::NotSaved, *slot);
    return false;
  }
  const std::lock_guard lock(g_mutex);
  g_data.status.modified = false;
  kRecPlayMessages.info(RecPlayMessage::Saved, *slot);
  return true;
}

bool recplay_record_start() {
  const std::lock_guard file_lock(g_file_mutex);
  const std::lock_guard lock(g_mutex);
  if (!is_idle(RecPlayMessage::RecordNotIdle)) return false;
  RecordImage::Header& header = g_data.record->header;
  header.count = 0;
  header.period_ms = ECAT_SRV_LOOP_TIME_IN_US / 1000;
  header.holds_poses = false;
  g_data.status = {
      .slot = g_data.status.slot, .state = State::Recording, .modified = true, .total = kMostRecordSamples};
  kRecPlayMessages.info(RecPlayMessage::RecordStarted, g_data.status.slot);
  return true;
}

void recplay_record_stop() {
  const std::lock_guard lock(g_mutex);
  if (g_data.status.state != State::Recording) return;
  end_recording();
  kRecPlayMessages.info(RecPlayMessage::RecordStopped, g_data.status.slot);
}

bool recplay_play_start() {
  return start_playback(se_data_get_active_USER2(), se_data_get_active_TOOL2(), se_data_get_active_LOAD2());
}

void recplay_play_stop() {
  const std::lock_guard lock(g_mutex);
  stop_playback();
}

bool recplay_set_memo(int slot, const rpc_memo& memo) {
  if (!is_record_slot(slot)) return false;
  const std::lock_guard file_lock(g_file_mutex);
  return set_kept(Keeping::SavedFirst, record_path(slot),
                  {.apply = always([&] {
                     const std::lock_guard lock(g_mutex);
                     g_data.memos[slot - 1] = memo;
                   }),
                   .save = [&] { return write_record_memo(slot, memo); }});
}

bool recplay_file_receive(int slot, const std::function<bool()>& place) {
  const std::lock_guard file_lock(g_file_mutex);
  if (!place()) return false;
  const rpc_memo memo = read_record_memo(slot);
  const std::lock_guard lock(g_mutex);
  g_data.memos[slot - 1] = memo;
  return true;
}

rpc_recplay_memos recplay_get_all_memo() {
  const std::lock_guard lock(g_mutex);
  return g_data.memos;
}

}  // namespace tesmar
