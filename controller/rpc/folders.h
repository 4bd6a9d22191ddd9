/// Whole folders, for listings, backup and restore. Every entry is followed by the rule of `core/files.h`: nothing is
/// reached out of the cell, and what removes acts on a link as a link. These block and take no lock: nothing keeps
/// another module from writing into a folder meanwhile.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "controller/core/files.h"

namespace tesmar {

/// In the order of the file system. Empty when the folder cannot be read.
std::vector<FolderEntry> list_dir(std::string_view folder);

/// The deepest folder that a copy goes into, counted from the folder copied. A tree that goes deeper is refused by name
/// rather than walked for as long as the names hold out. Deeper than a client can make folders through the file calls
/// (a name of 80 characters holds 40 of them), so that every tree made so is backed up.
inline constexpr int kDeepestCopiedFolder = 64;

/// Why a copy stopped: the entry that could not be copied, as the controller names it, and why.
struct CopyFailure {
  std::string path;
  std::string reason;
};

/// Copies a tree into an empty or new folder, each entry once, with its permissions but no set-id bit and no folder
/// writable by everyone; nothing when all of it was copied. Every entry is made anew, so nothing that stood at a name
/// is written through, and each file and folder is synced. A link is copied as a link, as it stands, where its path
/// leads to a file or folder of the cell; one that leads out of the cell (which is also named, 201146), to nothing or
/// round in a loop stops the copy, as do a FIFO, a device or a socket, and a folder more than `kDeepestCopiedFolder`
/// deep; but one set aside so (`platform::is_set_aside`) is copied as it stands, as the mark of a file found damaged. A
/// writer's unfinished file (`platform::is_unfinished`), a file or a link, is none of the cell's and is not copied.
/// What was copied before the first failure stays, for the caller to remove.
std::optional<CopyFailure> copy_dir(std::string_view source, std::string_view destination);
/// What would stop `copy_dir`, without copying: every file is opened to be read. Given `bound`, a folder above
/// `source` (both as the controller names them, "../restore.tmp/" and "../restore.tmp/prog/"), each link is followed
/// beneath it as if it were the cell: for a tree that is to take the place of folders of the cell, whose links are so
/// looked at from where they will stand. One that would lead out of the cell from there, or to nothing, stops it.
std::optional<CopyFailure> can_copy_dir(std::string_view source, std::optional<std::string_view> bound = std::nullopt);

/// Removes everything in a folder but the names in `keep` and their ".bad" (`platform::set_aside_name`), compared
/// without regard to case, and what lies on the way from each of them that is a link to what it leads to
/// (`platform::way_of`): every link of a chain, the file at its end, and of a folder below that the way passes through,
/// what of it lies on the way. A folder at a kept name is set aside as its ".bad", and, as one that a kept link leads
/// to, emptied.
bool clear_dir(std::string_view folder, std::span<const std::string_view> keep = {});

/// True when the folder is gone afterwards, also if it never existed.
bool remove_dir(std::string_view folder);

}  // namespace tesmar
