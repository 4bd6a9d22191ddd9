/// Whole folders, for listings, backup and restore. Every entry is followed by the rule of `core/files.h`: nothing is
/// reached out of the cell, and what removes acts on a link as a link. These block and take no lock: nothing keeps
/// another module from writing into a folder meanwhile.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "controller/core/files.h"
#include "controller/platform/kept_file.h"

namespace tesmar {

/// Where a backup of the cell gathers until it is complete and takes the name of the backup.
inline const std::string kUnfinishedBackupFolder = "../backup" + std::string(platform::kUnfinishedEnding) + "/";

/// In the order of the file system. Empty when the folder cannot be read.
std::vector<FolderEntry> list_dir(std::string_view folder);

/// Copies a tree with its permissions and syncs every file. Stops at the first failure: also at a link that leads out,
/// or at what is neither file nor folder.
bool copy_dir(std::string_view source, std::string_view destination);
/// Whether `copy_dir` would find everything that it copies, without copying.
bool can_copy_dir(std::string_view source);

/// Removes everything in a folder but the files in `keep`, whose names compare without regard to case.
bool clear_dir(std::string_view folder, std::span<const std::string_view> keep = {});

/// True when the folder is gone afterwards, also if it never existed.
bool remove_dir(std::string_view folder);

}  // namespace tesmar
