/// Whole folders, for listings, backup and restore. These block and take no lock: nothing keeps another module from
/// writing into a folder meanwhile.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tesmar {

/// Where a backup of the cell gathers until it is complete and takes the name of the backup.
inline constexpr const char* kUnfinishedBackupFolder = "../backup.tmp/";

struct FolderEntry {
  std::string name;
  bool is_folder = false;  ///< A link to a folder is none.
};

/// In the order of the file system. Empty when the folder cannot be read.
std::vector<FolderEntry> list_dir(std::string_view folder);

/// Copies a tree with its permissions and syncs every file. Stops at the first failure.
bool copy_dir(std::string_view source, std::string_view destination);

/// Removes everything in a folder but the files in `keep`, whose names compare without regard to case.
bool clear_dir(std::string_view folder, std::span<const std::string_view> keep = {});

/// True when the folder is gone afterwards, also if it never existed.
bool remove_dir(std::string_view folder);

}  // namespace tesmar
