/// Folders built to take the place of folders of the cell, the backup or the cell's own config/, prog/ and plc/, and
/// put in place so that a kill or a power cut at any moment leaves each of them the old one or the new one, whole.
///
/// A replacement builds its folders in "../<job>.tmp/", each under the name of the cell's folder that it is to take
/// the place of. Nothing of the cell changes meanwhile, and what a start finds so named was cut short and goes. Once
/// they are built and synced, `commit` writes down the identity of each and renames the lot "../<job>.new/": from then
/// on the replacement is as good as done, and a start that finds one completes it. `put_in_place` exchanges each built
/// folder with the live one in one step, so that the live name never lacks a whole folder, and then removes what the
/// exchanges left, the old folders, with "../<job>.new/". By the identities a start tells, after a kill between an
/// exchange and that removal, a built folder still to be put in place from an old one that is to go.
///
/// The RPC thread replaces, one job at a time; the start completes, before anything reads the folders.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "controller/rpc/folders.h"

namespace tesmar {

/// The names of the jobs that replace folders, each also the name of its folders "../<job>.tmp/" and "../<job>.new/".
inline constexpr std::string_view kReplacingJobs[] = {"backup", "restore"};

class FolderReplacement {
 public:
  /// Begins a job of `kReplacingJobs`: completes one of its name that a kill cut short after its commit, and removes
  /// what an unfinished one left.
  explicit FolderReplacement(std::string_view job);
  /// An unfinished replacement leaves nothing of itself.
  ~FolderReplacement();
  FolderReplacement(const FolderReplacement&) = delete;
  FolderReplacement& operator=(const FolderReplacement&) = delete;

  /// Why it cannot begin, when it cannot.
  const std::optional<CopyFailure>& refusal() const { return refusal_; }
  /// "../<job>.tmp/", which stands for the cell while the folders are built.
  const std::string& top() const { return unfinished_; }
  /// Where the folder that is to take the place of the cell's folder `name` is built: "../<job>.tmp/<name>/".
  std::string built(std::string_view name) const;

  /// Writes down the folders built and makes the replacement one that a start completes.
  std::optional<CopyFailure> commit();
  /// Puts each committed folder in the place of the cell's folder of its name and removes the old ones. After a failure
  /// the next start puts in place what is left.
  std::optional<CopyFailure> put_in_place();

 private:
  std::string unfinished_;
  std::string committed_;
  bool is_committed_ = false;
  std::optional<CopyFailure> refusal_;
};

/// For the start, before any folder of the cell is made or read: completes each replacement that a kill cut short
/// after its commit, and removes each one cut short before.
void complete_replacements();

}  // namespace tesmar
