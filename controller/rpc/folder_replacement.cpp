#include "controller/rpc/folder_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "controller/core/files.h"
#include "controller/core/main_messages.h"
#include "controller/platform/kept_file.h"
#include "controller/platform/paths.h"

namespace tesmar {
namespace {

/// The ending of the link, beside a built folder, whose text is the folder's inode number: its identity, which no
/// rename or exchange changes. A link is made in one step, so it is whole or not there.
constexpr std::string_view kIdentityEnding = ".id";
/// The ending of a replacement's folder once it is committed.
constexpr std::string_view kCommittedEnding = ".new";

std::string job_folder(std::string_view job, std::string_view ending) {
  return std::string(platform::kCellFolder) + std::string(job) + std::string(ending) + "/";
}

std::string system_reason(int error) { return std::generic_category().message(error); }

/// The inode of what stands at `name` in `folder`, itself and not what a link there leads to.
std::optional<ino_t> inode_at(int folder, const std::string& name) {
  struct stat status {};
  if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  return status.st_ino;
}

/// Puts each built folder of a committed replacement that is still to be put in place in the place of the cell's folder
/// of its name, by an exchange, or a rename where the cell has none; then removes what is left, the old folders. Run
/// again after a kill, it goes on where that fell.
std::optional<CopyFailure> put_committed_in_place(const std::string& committed) {
  const FileDescriptor folder = open_by_rule(committed, O_RDONLY | O_DIRECTORY);
  if (!folder) return CopyFailure{committed, system_reason(errno)};
  for (const FolderEntry& entry : folder_entries(folder)) {
    if (entry.type != EntryType::Folder) continue;
    const auto identity = platform::link_at(folder.get(), entry.name + std::string(kIdentityEnding));
    const auto inode = inode_at(folder.get(), entry.name);
    // With another identity, or none left, it is an old folder that an exchange put here.
    if (!identity || !inode || *identity != std::to_string(*inode)) continue;
    const std::string built = committed + entry.name;
    const std::string live = std::string(platform::kCellFolder) + entry.name;
    if (!(sys_file_exists(live) ? sys_file_exchange(built, live) : sys_file_rename(built, live))) {
      return CopyFailure{live, "it cannot be replaced (" + system_reason(errno) + "); what is to replace it waits in " +
                                   committed + " for the next start"};
    }
  }
  if (!remove_dir(committed)) {
    return CopyFailure{committed, "what was replaced cannot be removed: " + system_reason(errno)};
  }
  return std::nullopt;
}

}  // namespace

FolderReplacement::FolderReplacement(std::string_view job)
    : unfinished_(job_folder(job, platform::kUnfinishedEnding)), committed_(job_folder(job, kCommittedEnding)) {
  if (sys_file_exists(committed_)) refusal_ = put_committed_in_place(committed_);
  if (refusal_) return;
  if (!remove_dir(unfinished_)) {
    refusal_ = CopyFailure{unfinished_, "what an earlier one left there cannot be removed"};
  } else if (!make_folder(unfinished_)) {
    refusal_ = CopyFailure{unfinished_, "it cannot be made: " + system_reason(errno)};
  }
}

FolderReplacement::~FolderReplacement() {
  if (!is_committed_) remove_dir(unfinished_);
}

std::string FolderReplacement::built(std::string_view name) const { return unfinished_ + std::string(name) + "/"; }

std::optional<CopyFailure> FolderReplacement::commit() {
  const FileDescriptor folder = open_by_rule(unfinished_, O_RDONLY | O_DIRECTORY);
  if (!folder) return CopyFailure{unfinished_, system_reason(errno)};
  for (const FolderEntry& entry : folder_entries(folder)) {
    const auto inode = entry.type == EntryType::Folder ? inode_at(folder.get(), entry.name) : std::nullopt;
    const std::string identity = entry.name + std::string(kIdentityEnding);
    if (!inode || symlinkat(std::to_string(*inode).c_str(), folder.get(), identity.c_str()) != 0) {
      return CopyFailure{unfinished_ + entry.name, "it cannot be written down: " + system_reason(errno)};
    }
  }
  // The identities are on the disk before the name that makes them count.
  if (fsync(folder.get()) != 0 || !sys_file_rename(unfinished_, committed_)) {
    return CopyFailure{unfinished_, "it cannot be committed: " + system_reason(errno)};
  }
  is_committed_ = true;
  return std::nullopt;
}

std::optional<CopyFailure> FolderReplacement::put_in_place() {
  if (!is_committed_) return CopyFailure{unfinished_, "it is not committed"};
  return put_committed_in_place(committed_);
}

void complete_replacements() {
  for (const std::string_view job : kReplacingJobs) {
    remove_dir(job_folder(job, platform::kUnfinishedEnding));
    const std::string committed = job_folder(job, kCommittedEnding);
    if (!sys_file_exists(committed)) continue;
    if (const auto failure = put_committed_in_place(committed)) {
      kMainMessages.error(MainMessage::FileNotSaved, failure->path, failure->reason);
    }
  }
}

}  // namespace tesmar
