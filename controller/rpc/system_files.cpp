// The system family: file transfer, and the backup and clearing of folders.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "controller/core/compression.h"
#include "controller/core/files.h"
#include "controller/core/main_messages.h"
#include "controller/core/numbers.h"
#include "controller/packages/recplay/record_file.h"
#include "controller/packages/recplay/recplay.h"
#include "controller/platform/kept_file.h"
#include "controller/rpc/families.h"
#include "controller/rpc/folder_replacement.h"
#include "controller/rpc/folders.h"
#include "controller/script/engine/file_formats.h"
#include "controller/script/engine/files.h"
#include "rpc/files.h"

namespace tesmar {
namespace {

/// The job that makes the backup, and the name of the folder that holds it.
constexpr std::string_view kBackupJob = kReplacingJobs[0];
constexpr std::string_view kRestoreJob = kReplacingJobs[1];
constexpr auto kConfigFolderName = platform::name_in_cell(kConfigFolder);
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

/// Starts an empty file with the permissions that `path` is to have in the end. The folders that lead to it are made
/// when missing: a patch of the software update may go to any place below the root. A name that climbs out of its
/// folder has been refused before.
bool start_download(const std::string& temporary, const std::string& path) {
  std::optional<unsigned> mode = holds_passwords(path) ? platform::kOwnerOnly : sys_file_get_mode(path);
  if (mode) *mode &= ~platform::kSetIdBits;
  const std::string folder = path.substr(0, path.rfind('/') + 1);
  return make_folder(folder) && sys_file_del(temporary) && append_to_file(temporary, "") &&
         (!mode || sys_file_set_mode(temporary, *mode));
}

/// The program that a download brings, when it goes straight into the program folder.
std::optional<std::string> program_of(const rpc_sys_download_chunk& chunk) {
  const std::string_view name = chunk.name.view();
  if (chunk.folder != rpc_sys_folder_enum::Prog || name.find('/') != std::string_view::npos ||
      !name.ends_with(kProgramExtension)) {
    return std::nullopt;
  }
  return std::string(name.substr(0, name.size() - kProgramExtension.size()));
}

/// The record slot whose file a download brings, when it goes straight into the program folder.
std::optional<int> record_of(const rpc_sys_download_chunk& chunk) {
  return chunk.folder == rpc_sys_folder_enum::Prog ? record_slot_of(chunk.name.view()) : std::nullopt;
}

/// The chunks gather in a temporary file, which replaces the old one only when it is complete. A failed chunk
/// removes it, so that the chunks after it, which find none, cannot put a file with a hole in its place. A program
/// that arrives in the program folder is known to the interpreter as soon as it is there, or it does not go there:
/// the interpreter says why. The memo of a record that arrives there is its slot's at once.
bool SysDownloadFile_Handler(const rpc_sys_download_chunk& chunk, RpcExchange& exchange) {
  const auto path = file_path(chunk.folder, chunk.name);
  if (!path || chunk.length > exchange.tail().size()) return false;
  const std::string temporary = *path + std::string(platform::kUnfinishedEnding);
  if (chunk.first != 1 && !sys_file_exists(temporary)) {
    kMainMessages.error(MainMessage::FileNotSaved, *path, "an earlier part of it was not received");
    return false;
  }
  const std::optional<std::string> program = program_of(chunk);
  const std::optional<int> record = record_of(chunk);
  bool interpreter_asked = false;
  bool asked_to_place = false;
  bool placed = false;
  const auto put_in_place = [&] {
    asked_to_place = true;
    return placed = sys_file_rename(temporary, *path);
  };
  const auto finish = [&] {
    interpreter_asked = program.has_value();
    if (program) return se_file_receive(*program, put_in_place);
    return record ? recplay_file_receive(*record, put_in_place) : put_in_place();
  };
  errno = 0;
  const bool written = (chunk.first != 1 || start_download(temporary, *path)) &&
                       append_to_file(temporary, exchange.tail().substr(0, chunk.length)) &&
                       (chunk.last != 1 || (sys_file_sync(temporary) && finish()));
  if (!written && !path_was_refused()) {
    const std::string reason = std::generic_category().message(errno);
    sys_file_del(temporary);
    // What the interpreter refused, or could not read once it was in place, it has named.
    const bool named = interpreter_asked && (!asked_to_place || placed);
    if (!named) kMainMessages.error(MainMessage::FileNotSaved, *path, reason);
  }
  return written;
}

rpc_sys_upload_chunk SysUploadFile_Handler(const rpc_sys_file_head& head, RpcExchange& exchange) {
  const auto path = file_path(head);
  const std::string data = path ? read_part(*path, head.offset, kRpcFileChunk).value_or("") : "";
  exchange.append(data);
  return {.last = data.size() < kRpcFileChunk, .length = static_cast<std::uint32_t>(data.size())};
}

/// A file that is not there counts as removed.
RpcStatus SysRemoveFile_Handler(const rpc_sys_file_head& head) {
  const auto path = file_path(head);
  return {path && sys_file_del(*path)};
}

rpc_padded<std::uint32_t> SysGetFileSize_Handler(const rpc_sys_file_head& head) {
  const auto path = file_path(head);
  return {path ? saturate<std::uint32_t>(sys_file_get_size(*path)) : 0};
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
  if (auto failure = replacement.commit()) return refused(*failure);
  if (auto failure = replacement.put_in_place()) {
    kMainMessages.error(MainMessage::FileNotSaved, failure->path, failure->reason);
    return {};
  }
  return {true};
}

}  // namespace

void rpc_sys_files_setup(rpc_sock_server& server) {
  server.RegFunc(kRpcSysDownloadFile, SysDownloadFile_Handler);
  server.RegFunc(kRpcSysUploadFile, SysUploadFile_Handler);
  server.RegFunc(kRpcSysRemoveFile, SysRemoveFile_Handler);
  server.RegFunc(kRpcSysGetFileSize, SysGetFileSize_Handler);
  server.RegFunc(kRpcSysCompressFile, SysCompressFile_Handler);
  server.RegFunc(kRpcSysGetFileList, SysGetFileList_Handler);
  server.RegFunc(kRpcSysGetFolderList, SysGetFolderList_Handler);

  server.RegFunc(kRpcSysBackupAllFiles, SysBackupAllFiles_Handler);
  server.RegFunc(kRpcSysRestoreAllFiles, SysRestoreAllFiles_Handler);
  server.RegFunc(kRpcSysClearConfigFolder, [] { return RpcStatus{clear_dir(kConfigFolder, kCalibrationFiles)}; });
  server.RegFunc(kRpcSysClearProgFolder, [] { return RpcStatus{clear_dir(kProgramFolder)}; });
  server.RegFunc(kRpcSysClearPlcFolder, [] { return RpcStatus{clear_dir(kPlcFolder)}; });
}

}  // namespace tesmar
