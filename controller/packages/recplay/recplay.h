/// Record and replay: samples the robot's joints once in each motion cycle, keeps up to 32 such records as files, and
/// plays one back under external guidance. One record is loaded at a time. What is refused is logged.
///
/// `recplay_loop` runs on the real-time thread; any ordinary thread may call the rest. One mutex guards the state and
/// is held for small copies only. A second, taken before it and never by the real-time thread, is held while a file is
/// read or written. Both come after the interpreter's lock.
#pragma once

#include <functional>
#include <string_view>

#include "rpc/recplay.h"

namespace tesmar {

constexpr bool is_record_slot(int slot) { return slot >= 1 && slot <= static_cast<int>(kRpcRecordSlots); }

/// Reads the memos of the record files.
bool recplay_init();
/// Joins the interpreter: LOADREC and PLAYREC. Starting or pausing a program stops a playback.
bool recplay_open();
void recplay_loop();

rpc_recplay_info recplay_get_info();

/// Only while idle. A file that is missing or damaged loads as an empty record.
bool recplay_load(int slot);
/// Drops the record, saved or not. A playback is stopped first.
void recplay_unload();
/// Only while idle, and only what has been recorded since the last save. False when refused or not written.
bool recplay_save();

/// Replaces the loaded record. Recording ends by itself after 60000 samples.
bool recplay_record_start();
void recplay_record_stop();

/// Moves to the first sample and plays from there, with the active tool, user frame and load of this moment. It takes
/// the interpreter's lock to read those.
bool recplay_play_start();
void recplay_play_stop();

/// Writes the memo into the slot's file, which is made if there is none. False, with nothing changed, when that fails.
bool recplay_set_memo(int slot, const rpc_memo& memo);
/// `place` puts a file that has come from elsewhere in the place of the slot's own, under the lock of the files; once
/// it is there, its memo is the slot's. A loaded record stays as it was. The result is that of `place`.
bool recplay_file_receive(int slot, const std::function<bool()>& place);
rpc_recplay_memos recplay_get_all_memo();

}  // namespace tesmar
