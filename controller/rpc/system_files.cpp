// The system family: file transfer, and the backup and clearing of folders.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <system_error>

#include "controller/core/compression.h"
#include "controller/core/files.h"
#include "controller/core/main_messages.h"
#include "controller/core/numbers.h"
#include "controller/core/placed_files.h"
#include "controller/platform/kept_file.h"
#include "controller/platform/paths.h"
#include "controller/rpc/families.h"
#include "controller/rpc/folder_replacement.h"
#include "controller/rpc/folders.h"
#include "rpc/files.h"

namespace tesmar {
namespace {

/// The job that makes the backup, and the name of the folder that holds it.
constexpr std::string_view kBackupJob = kReplacingJobs[0];
constexpr std::string_view kRestoreJob = kReplacingJobs[1];
constexpr auto kConfigFolderName = platform::name_in_cell(kConfigFolder);
/// The same as the controller names them.
constexpr std::string_view kLiveFolders[] = {kConfigFolder, kProgramFolder, kPlcFolder};
/// A backup without it cannot be one of a robot.
constexpr std::string_view kMotionConfigFile = "motion.yml";

std::optional<std::string> folder_path(rpc_sys_folder_enum folder) {
  switch (folder) {
    case rpc_sys_folder_enum::Config: return kConfigFolder;
    case rpc_sys_folder_enum::Prog: return kProgramFolder;
    case rpc_sys_folder_enum::Temp: return kTempFolder;
    case rpc_sys_folder_enum::Local: return kLocalFolder;
    case rpc_sys_folder_enum::Plc: return kPlcFolder;
    case rpc_sys_folder_enum::Cell: return std::string(platform::kCellFolder);
    case rpc_sys_folder_enum::Bin: return std::string(platform::kBinFolder);
    case rpc_sys_folder_enum::Root: return "/";
  }
  return std::nullopt;
}

/// Whether a relative path has a ".." step, with which it could lead out of its folder.
bool climbs(std::string_view path) { return ("/" + std::string(path) + "/").find("/../") != std::string::npos; }

/// Nothing for an unknown folder, and for a name that is empty, may have been cut, or leads out of its folder.
std::optional<std::string> file_path(rpc_sys_folder_enum folder, const rpc_sys_file_name& field) {
  const std::string_view name = field.view();
  if (name.empty() || name.size() > field.kMaxLength || climbs(name)) return std::nullopt;
  auto path = folder_path(folder);
  if (path) path->append(name);
  return path;
}

std::optional<std::string> file_path(const rpc_sys_file_head& head) { return file_path(head.folder, head.name); }

/// The name of a client's unfinished files: what the client sends of a file from its first chunk to its last comes
/// over its one connection, and gathers in its own unfinished file, which no save and no other client touches.
std::string writer_of(std::uint64_t client) { return "client" + std::to_string(client); }

/// The unfinished files of the clients that are connected, each of which is removed when its client leaves before
/// the last chunk. The RPC thread's alone.
std::map<std::uint64_t, std::set<std::string>>& downloads_under_way() {
  static std::map<std::uint64_t, std::set<std::string>> under_way;
  return under_way;
}

void forget_download(std::uint64_t client, const std::string& unfinished) {
  auto& under_way = downloads_under_way();
  const auto found = under_way.find(client);
  if (found == under_way.end()) return;
  found->second.erase(unfinished);
  if (found->second.empty()) under_way.erase(found);
}

void remove_downloads_of(std::uint64_t client) {
  const auto found = downloads_under_way().find(client);
  if (found == downloads_under_way().end()) return;
  for (const std::string& unfinished : found->second) sys_file_del(unfinished);
  downloads_under_way().erase(found);
}

/// The chunks gather in the client's unfinished file, which the module that keeps the file puts in place of the old
/// one only when it is complete, by the rule of `core/placed_files.h`: a program, a global data file or a record is
/// taken at once through its reader, or refused as the reader says why; any other file of config/, prog/ or plc/
/// waits for the next start. The file is put in place as what it is: through a link to another of the cell's folders,
/// or a link to a file, the file that the link leads to, which the link then still names. A failed chunk removes the
/// unfinished file, so that the chunks after it, which find none, cannot put a file with a hole in its place. The
/// folders that lead to a new file are made: a patch of the software update may go to any place below the root. A
/// name that climbs out of its folder has been refused before, and so is one that ends in "/", which names no file;
/// where a folder stands at the name nothing is made.
bool SysDownloadFile_Handler(const rpc_sys_download_chunk& chunk, RpcExchange& exchange) {
  auto path = file_path(chunk.folder, chunk.name);
  if (!path || path->ends_with('/') || chunk.length > exchange.tail().size()) return false;
  path = platform::resolved_path(*path);
  const std::string writer = writer_of(exchange.client());
  const std::string temporary = platform::unfinished_path(*path, writer);
  errno = 0;
  const std::optional<std::string> failure = [&]() -> std::optional<std::string> {
    if (chunk.first == 1) {
      if (!make_folder(path->substr(0, path->rfind('/') + 1))) return std::generic_category().message(errno);
      if (auto started = start_in_parts(*path, writer)) return started;
      downloads_under_way()[exchange.client()].insert(temporary);
    }
    auto added = add_part(*path, writer, exchange.tail().substr(0, chunk.length));
    if (added && errno == ENOENT) return "an earlier part of it was not received";
    return added;
  }();
  // A path that leads out has been named, and nothing is done there.
  const bool refused = failure && path_was_refused();
  const auto unfinished = [&] {
    if (!refused) sys_file_del(temporary);
    forget_download(exchange.client(), temporary);
    return false;
  };
  if (failure) {
    if (!refused) kMainMessages.error(MainMessage::FileNotSaved, *path, *failure);
    return unfinished();
  }
  if (chunk.last != 1) return true;
  const auto put_in_place = [&] {
    const std::optional<std::string> refusal = finish_in_parts(*path, writer);
    if (refusal && !path_was_refused()) kMainMessages.error(MainMessage::FileNotSaved, *path, *refusal);
    return !refusal;
  };
  // What refuses the file has said why.
  const bool placed = place_kept_file({.path = *path, .unfinished = temporary, .place = put_in_place});
  if (placed) forget_download(exchange.client(), temporary);
  return placed || unfinished();
}

/// Whether the file at `path` fits in what `field` carries, `largest` bytes; a larger one is named and refused.
bool carried(const std::string& path, std::uint64_t size, std::uint64_t largest, std::string_view field) {
  if (size <= largest) return true;
  kMainMessages.error(MainMessage::FileTooLargeToSend, path, std::to_string(size), std::to_string(largest), field);
  return false;
}

/// The offset of a chunk is an int32: a file with bytes beyond what it can name would reach its client cut short, as
/// if whole, so none of it is sent.
constexpr std::uint64_t kLargestUpload = std::uint64_t{std::numeric_limits<std::int32_t>::max()} + 1;

rpc_sys_upload_chunk SysUploadFile_Handler(const rpc_sys_file_head& head, RpcExchange& exchange) {
  const auto path = file_path(head);
  const bool sent = path && carried(*path, sys_file_get_size(*path), kLargestUpload, "an upload");
  const std::string data = sent ? read_part(*path, head.offset, kRpcFileChunk).value_or("") : "";
  exchange.append(data);
  return {.last = data.size() < kRpcFileChunk, .length = static_cast<std::uint32_t>(data.size())};
}

/// A file that is not there counts as removed. One that waited for the next start no longer does.
RpcStatus SysRemoveFile_Handler(const rpc_sys_file_head& head) {
  const auto path = file_path(head);
  if (!path) return {};
  errno = 0;
  if (!sys_file_del(*path)) {
    // A path that leads out has been named.
    if (!path_was_refused())
      kMainMessages.error(MainMessage::FileNotRemoved, *path, std::generic_category().message(errno));
    return {};
  }
  forget_removed_file(*path);
  return {true};
}

rpc_padded<std::uint32_t> SysGetFileSize_Handler(const rpc_sys_file_head& head) {
  const auto path = file_path(head);
  const std::uint64_t size = path ? sys_file_get_size(*path) : 0;
  constexpr std::uint32_t kLargest = std::numeric_limits<std::uint32_t>::max();
  return {path && carried(*path, size, kLargest, "the size answer") ? static_cast<std::uint32_t>(size) : 0};
}

bool SysCompressFile_Handler(const rpc_sys_file_head& head) {
  const auto path = file_path(head);
  return path && sys_compress_file(*path, *path + ".lzo");
}

enum class Listing { Files, Folders };

rpc_word append_names(std::string_view folder, Listing listing, RpcExchange& exchange) {
  std::size_t count = 0;
  for (const FolderEntry& entry : list_dir(folder)) {
    const bool is_folder = entry.type == EntryType::Folder;
    if (is_folder != (listing == Listing::Folders) || entry.name.size() > rpc_sys_file_name::kMaxLength) continue;
    exchange.append(rpc_bytes(rpc_sys_file_name(entry.name)));
    if (++count == kRpcMaxListedNames) break;
  }
  return {static_cast<std::int32_t>(count)};
}

rpc_word SysGetFileList_Handler(const rpc_padded<rpc_sys_folder_enum>& folder, RpcExchange& exchange) {
  const auto path = folder_path(folder.value);
  return path ? append_names(*path, Listing::Files, exchange) : rpc_word{};
}

rpc_word SysGetFolderList_Handler(const rpc_sys_file_name& field, RpcExchange& exchange) {
  const std::string_view path = field.view();
  return climbs(path)
             ? rpc_word{}
             : append_names(std::string(platform::kCellFolder) + std::string(path), Listing::Folders, exchange);
}

/// What is backed up and restored, the folders of the cell that a robot's work is in.
constexpr std::string_view kBackedUpFolders[] = {"config", "prog", "plc"};

std::string in_cell(std::string_view folder) { return std::string(platform::kCellFolder) + std::string(folder) + "/"; }

/// The backup is built whole and checked beside the earlier one, which it replaces in one step; one that fails names
/// what stopped it and leaves nothing of itself.
RpcStatus SysBackupAllFiles_Handler() {
  const auto failed = [](const CopyFailure& failure) {
    kMainMessages.error(MainMessage::BackupNotMade, failure.path, failure.reason);
    return RpcStatus{};
  };
  FolderReplacement replacement(kBackupJob);
  if (replacement.refusal()) return failed(*replacement.refusal());
  const std::string backup = replacement.built(kBackupJob);
  for (const std::string_view folder : kBackedUpFolders) {
    if (const auto failure = copy_dir(in_cell(folder), backup + std::string(folder) + "/")) return failed(*failure);
  }
  // A link copied as it stands leads, in the copy, into the copy: one to a folder that is not backed up (../temp, say)
  // leads to nothing there, and the restore would refuse the whole backup. It is looked at as the restore will.
  for (const std::string_view folder : kBackedUpFolders) {
    if (const auto failure = can_copy_dir(backup + std::string(folder) + "/", backup)) {
      const std::string live = std::string(platform::kCellFolder) + failure->path.substr(backup.size());
      return failed({live, "in the backup " + failure->reason});
    }
  }
  // So is each file that the next start reads: one damaged since a start found it so and marked it, or since the start
  // read it, would have the restore refuse the whole backup, which must not take the place of one that restores.
  for (const std::string_view folder : kBackedUpFolders) {
    if (const auto file = refused_at_start(in_cell(folder), backup + std::string(folder) + "/")) {
      const std::string live = std::string(platform::kCellFolder) + file->path.substr(backup.size());
      return failed({live, file->ended
                               ? "the controller was told to stop while it read the copy"
                               : "a restore would refuse it, for the next start would not use it, as said above"});
    }
  }
  if (auto failure = replacement.commit()) return failed(*failure);
  if (auto failure = replacement.put_in_place()) return failed(*failure);
  return {true};
}

/// Which folder is reached by the path, following its links; nothing when none is, and nothing is logged.
std::optional<std::pair<dev_t, ino_t>> identity_of(const std::string& folder) {
  const platform::Opened opened = platform::open_path(folder, O_PATH | O_DIRECTORY);
  struct stat status {};
  if (!opened || fstat(opened.handle.get(), &status) != 0) return std::nullopt;
  return std::pair{status.st_dev, status.st_ino};
}

/// Why a backup cannot be restored, if that is seen before anything is copied: it must hold the robot's motion
/// configuration, and none of its folders may be one of the live folders themselves, which a restore would put in its
/// own place.
std::optional<CopyFailure> restore_refusal() {
  const auto config = list_files(in_cell(kBackupJob) + kConfigFolderName);
  if (!config || !std::ranges::binary_search(*config, kMotionConfigFile)) {
    return CopyFailure{in_cell(kBackupJob),
                       std::string("it holds no ") + kConfigFolderName + std::string(kMotionConfigFile)};
  }
  for (const std::string_view folder : kBackedUpFolders) {
    const std::string backup = in_cell(kBackupJob) + std::string(folder) + "/";
    const auto backed_up = identity_of(backup);
    for (const std::string_view other : kBackedUpFolders) {
      if (backed_up && backed_up == identity_of(in_cell(other))) {
        return CopyFailure{backup, "it is the live folder " + in_cell(other) + " itself"};
      }
    }
  }
  return std::nullopt;
}

/// The folders are copied whole beside the live ones and checked there before they replace them, each in one step:
/// after a failure nothing has changed, and after a kill each live folder is the old one or the restored one, whole.
/// A folder that the backup lacks stays as it is. Without a backup nothing is touched and the error response goes
/// back; so too with one that is refused, which is named.
RpcStatus SysRestoreAllFiles_Handler() {
  if (!sys_file_exists(in_cell(kBackupJob))) return {};
  const auto refused = [](const CopyFailure& failure) {
    kMainMessages.error(MainMessage::NothingRestored, failure.path, failure.reason);
    return RpcStatus{};
  };
  if (const auto refusal = restore_refusal()) return refused(*refusal);
  FolderReplacement replacement(kRestoreJob);
  if (replacement.refusal()) return refused(*replacement.refusal());
  std::vector<std::string_view> restored;
  for (const std::string_view folder : kBackedUpFolders) {
    const std::string backup = in_cell(kBackupJob) + std::string(folder) + "/";
    if (!sys_file_exists(backup)) continue;
    if (const auto failure = copy_dir(backup, replacement.built(folder))) return refused(*failure);
    restored.push_back(folder);
  }
  // Their links are followed from where they will stand, as the cell will hold them.
  for (const std::string_view folder : restored) {
    if (const auto failure = can_copy_dir(replacement.built(folder), replacement.top())) {
      const std::string inside = failure->path.substr(replacement.top().size());
      return refused({in_cell(kBackupJob) + inside,
                      "restored as " + std::string(platform::kCellFolder) + inside + ", " + failure->reason});
    }
  }
  // Each file is read as the next start will read it, where it is built.
  for (const std::string_view folder : restored) {
    if (const auto file = refused_at_start(in_cell(folder), replacement.built(folder))) {
      const std::string backed_up = in_cell(kBackupJob) + file->path.substr(replacement.top().size());
      if (!file->ended) return refused({backed_up, "the next start would not use it, as said above"});
      kMainMessages.error(MainMessage::RestoreStopped, backed_up);
      return {};
    }
  }
  if (auto failure = replacement.commit()) return refused(*failure);
  hold_placed_folders(kLiveFolders);
  const auto failure = replacement.put_in_place();
  take_placed_folders(kLiveFolders);
  if (failure) {
    kMainMessages.error(MainMessage::FileNotSaved, failure->path, failure->reason);
    return {};
  }
  return {true};
}

/// What is cleared is what the next start reads, as with a restore.
RpcStatus clear_placed(std::string_view folder, std::span<const std::string_view> keep = {}) {
  const std::string_view folders[] = {folder};
  hold_placed_folders(folders);
  const bool cleared = clear_dir(folder, keep);
  take_placed_folders(folders);
  return {cleared};
}

}  // namespace

void rpc_sys_files_setup(rpc_sock_server& server) {
  server.OnClientLeft(remove_downloads_of);
  server.RegFunc(kRpcSysDownloadFile, SysDownloadFile_Handler);
  server.RegFunc(kRpcSysUploadFile, SysUploadFile_Handler);
  server.RegFunc(kRpcSysRemoveFile, SysRemoveFile_Handler);
  server.RegFunc(kRpcSysGetFileSize, SysGetFileSize_Handler);
  server.RegFunc(kRpcSysCompressFile, SysCompressFile_Handler);
  server.RegFunc(kRpcSysGetFileList, SysGetFileList_Handler);
  server.RegFunc(kRpcSysGetFolderList, SysGetFolderList_Handler);

  server.RegFunc(kRpcSysBackupAllFiles, SysBackupAllFiles_Handler);
  server.RegFunc(kRpcSysRestoreAllFiles, SysRestoreAllFiles_Handler);
  server.RegFunc(kRpcSysClearConfigFolder, [] { return clear_placed(kConfigFolder, kCalibrationFiles); });
  server.RegFunc(kRpcSysClearProgFolder, [] { return clear_placed(kProgramFolder); });
  server.RegFunc(kRpcSysClearPlcFolder, [] { return clear_placed(kPlcFolder); });
}

}  // namespace tesmar
