// The program directory: loading programs and global data, and saving what has changed.
//
// Whoever reads, writes or removes a file there holds the storage lock, which is taken before the
// engine lock. The engine thread never takes it, so no program waits for the storage device while
// a periodic save is under way. Slots are created, moved and destroyed only under both locks.
#pragma once

#include <string>
#include <string_view>

#include "controller/core/placed_files.h"
#include "controller/script/engine/file_formats.h"
#include "controller/script/engine/state.h"

namespace tesmar {

extern sys_mutex_t g_SEStorageMutex;

/// Both locks, in their order.
struct StorageLock {
  std::lock_guard<sys_mutex_t> storage{g_SEStorageMutex};
  std::lock_guard<sys_mutex_t> engine{g_SEMutex};
};

std::string program_path(std::string_view name);
std::string data_path(DataFile file);

// These need a StorageLock. They log their failures.

/// Replaces the contents of a slot by those of its file.
bool load_prog_file(ProgramSlot& slot);
/// Replaces all slots by the programs in the directory.
void load_prog_file_all();
/// Writes a slot at once. If that fails the retry of the kept values keeps trying. A file that is held is not written,
/// and the save fails with a message.
bool save_prog_file(ProgramSlot& slot);
/// Binds the lines to the foreground's instructions and reports the names that it does not know, through `reports`
/// when the lines were read from a file, so that one file's reports stay within its bound.
void bind_program(se_prog_file& program, LineValues* reports = nullptr);

enum class SaveScope {
  Due,  ///< What has changed, but for files that failed to be written and wait for the retry of the kept values.
  Modified,
  Everything,
};

/// Takes both locks itself, the engine lock only to copy what is to be written.
bool save_all_files(SaveScope scope);

/// For a caller that must answer whether a change is stored: writes the data file now if it has changes, and tells
/// whether its file holds them. A failure is reported as the periodic save reports it, and the change stays in force
/// for the next try. Takes both locks itself.
bool save_data_file(DataFile file);

/// Takes a global data file that a client puts in place (`core/placed_files.h`): read whole, as the start reads it,
/// it is put in place and its tables in force, and nothing that was in force before is saved over it. Otherwise it is
/// refused, the reader naming why, and the old file stays in place and in force. Takes both locks itself.
bool take_data_file(DataFile file, const PlacedFile& placed);

/// Has the older combined data file, which the start reads once and removes, read so, on trial, before a client puts
/// one in place.
void se_add_combined_data_checker();

}  // namespace tesmar
