#include "controller/core/kept_values.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "controller/core/files.h"
#include "controller/core/placed_files.h"
#include "controller/core/yaml.h"
#include "controller/platform/kept_file.h"
#include "tests/support/log_watcher.h"
#include "tests/support/pending_term.h"
#include "tests/support/temp_cell.h"

namespace tesmar {
namespace {

constexpr int kKeptInMemory = 201143, kSavedAtLast = 201144, kFileNotSaved = 201004;

/// A value with its file in a cell, whose saves can be refused.
class KeptValues : public testing::Test {
 protected:
  ~KeptValues() override { forget_kept_saves(); }

  static constexpr const char* kPath = "../config/kept.txt";

  KeptChange change_to(int value) {
    return {.apply =
                [this, value] {
                  if (refuse_apply) return false;
                  *in_force = value;
                  return true;
                },
            .save = [in_force = in_force] { return save_file(kPath, std::to_string(*in_force)); },
            .restore = [this] { return save_file(kPath, std::to_string(*in_force)); }};
  }

  std::string on_disk() const { return cell.read("config/kept.txt"); }

  test::TempCell cell;
  test::LogWatcher log;
  std::shared_ptr<int> in_force = std::make_shared<int>(1);
  bool refuse_apply = false;
};

TEST_F(KeptValues, SavedFirstComesInForceOnlyOnceOnDisk) {
  KeptChange change = change_to(2);
  change.save = [] { return save_file(kPath, "2"); };
  ASSERT_TRUE(set_kept(Keeping::SavedFirst, kPath, change));
  EXPECT_EQ(std::tuple(*in_force, on_disk()), std::tuple(2, std::string("2")));

  cell.block_saving("config/kept.txt");
  change = change_to(3);
  change.save = [] { return save_file(kPath, "3"); };
  EXPECT_FALSE(set_kept(Keeping::SavedFirst, kPath, change));
  EXPECT_EQ(std::tuple(*in_force, on_disk()), std::tuple(2, std::string("2")));
  EXPECT_TRUE(log.has(kFileNotSaved));
  EXPECT_FALSE(log.has(kKeptInMemory));
  EXPECT_FALSE(save_pending(kPath));

  // Refused once the file holds it: what was in force is written back.
  cell.block_saving("config/kept.txt", false);
  refuse_apply = true;
  EXPECT_FALSE(set_kept(Keeping::SavedFirst, kPath, change));
  EXPECT_EQ(std::tuple(*in_force, on_disk()), std::tuple(2, std::string("2")));
}

TEST_F(KeptValues, RetriedIsInForceSaidOnceAndSavedAsSoonAsItCanBe) {
  ASSERT_TRUE(set_kept(Keeping::Retried, kPath, change_to(2)));
  cell.block_saving("config/kept.txt");
  log.clear();

  EXPECT_FALSE(set_kept(Keeping::Retried, kPath, change_to(3)));
  EXPECT_FALSE(set_kept(Keeping::Retried, kPath, change_to(4)));
  EXPECT_EQ(*in_force, 4);
  EXPECT_EQ(on_disk(), "2");
  EXPECT_EQ(log.count(kKeptInMemory), 1) << log.dump();
  EXPECT_TRUE(save_pending(kPath));

  retry_kept_saves();
  retry_kept_saves();
  EXPECT_EQ(log.count(kFileNotSaved), 2) << "the retries say nothing while they fail";
  EXPECT_FALSE(log.has(kSavedAtLast));

  cell.block_saving("config/kept.txt", false);
  retry_kept_saves();
  EXPECT_EQ(on_disk(), "4");
  EXPECT_EQ(log.count(kSavedAtLast), 1);
  EXPECT_FALSE(save_pending(kPath));
  retry_kept_saves();
  EXPECT_EQ(log.count(kSavedAtLast), 1);
}

TEST_F(KeptValues, ARefusedChangeIsNeitherInForceNorKept) {
  refuse_apply = true;
  EXPECT_FALSE(set_kept(Keeping::Retried, kPath, change_to(5)));
  EXPECT_FALSE(cell.exists("config/kept.txt"));
  // Refused only once it was saved: what was in force is written back.
  EXPECT_FALSE(set_kept(Keeping::SavedFirst, kPath, change_to(5)));
  EXPECT_EQ(std::tuple(*in_force, on_disk()), std::tuple(1, std::string("1")));
  EXPECT_FALSE(save_pending(kPath));
}

// A change that leaves the value in force as it is, as a setter offers it: answered without a save only while the file
// holds that value. The next start reads the file, whatever the value.
TEST_F(KeptValues, AValueLeftAsItIsIsAnsweredOnlyWhereTheFileHoldsIt) {
  int saves = 0;
  const auto unchanged = [&] {
    KeptChange change = change_to(*in_force);
    change.save = [&, save = change.save] { return ++saves, save(); };
    change.unchanged = true;
    return change;
  };
  ASSERT_TRUE(set_kept(Keeping::SavedFirst, kPath, change_to(2)));
  EXPECT_TRUE(set_kept(Keeping::SavedFirst, kPath, unchanged()));
  EXPECT_EQ(saves, 0) << "the file holds it";

  // Put in place for the next start, which reads what the clearing left: no file at all.
  const std::string_view folders[] = {"../config/"};
  hold_placed_folders(folders);
  cell.remove("config/kept.txt");
  take_placed_folders(folders);
  log.clear();
  for (const Keeping keeping : {Keeping::SavedFirst, Keeping::Retried}) {
    EXPECT_FALSE(set_kept(keeping, kPath, unchanged()));
  }
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(log.count(201145), 1) << log.dump();
  EXPECT_FALSE(cell.exists("config/kept.txt"));

  // Removed by a client, so that the next start would read no file: saved again, once.
  forget_placed_files();
  forget_removed_file(kPath);
  for (const Keeping keeping : {Keeping::SavedFirst, Keeping::Retried}) {
    EXPECT_TRUE(set_kept(keeping, kPath, unchanged()));
  }
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(on_disk(), "2");

  // A save that failed waits for its retry: the next start would read the old value.
  cell.block_saving("config/kept.txt");
  EXPECT_FALSE(set_kept(Keeping::Retried, kPath, change_to(3)));
  cell.block_saving("config/kept.txt", false);
  EXPECT_TRUE(set_kept(Keeping::SavedFirst, kPath, unchanged()));
  EXPECT_EQ(saves, 2);
  EXPECT_EQ(on_disk(), "3");
  EXPECT_FALSE(save_pending(kPath));

  // Refused once the file held it, and what was in force could not be written back: the file holds the refused one.
  refuse_apply = true;
  KeptChange refused = change_to(4);
  refused.save = [] { return save_file(kPath, "4"); };
  refused.restore = [] { return false; };
  EXPECT_FALSE(set_kept(Keeping::SavedFirst, kPath, refused));
  EXPECT_EQ(std::tuple(*in_force, on_disk()), std::tuple(3, std::string("4")));
  refuse_apply = false;
  EXPECT_TRUE(set_kept(Keeping::SavedFirst, kPath, unchanged()));
  EXPECT_EQ(saves, 3);
  EXPECT_EQ(on_disk(), "3");
}

// A save that looked at the holds just before a folder was held has ended by the time the hold is in force: what a
// client then puts in place is not written over by it.
TEST(PlacedFolders, AreHeldOnlyOnceTheSavesThatCameBeforeHaveEnded) {
  const test::TempCell cell;
  const std::string_view folders[] = {"../prog/"};
  std::atomic<bool> saving = true;
  std::thread saver([&] {
    while (saving) static_cast<void>(save_file("../prog/GD.data", std::string(1 << 16, 's'), {.log_failure = false}));
  });
  int written_over = 0;
  for (int round = 0; round < 100; ++round) {
    std::this_thread::sleep_for(std::chrono::microseconds(round * 97 % 1000));
    hold_placed_folders(folders);
    cell.write("prog/GD.placed", "placed");
    ASSERT_EQ(std::rename(cell.path("prog/GD.placed").c_str(), cell.path("prog/GD.data").c_str()), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    written_over += cell.read("prog/GD.data") != "placed";
    forget_placed_files();
  }
  saving = false;
  saver.join();
  EXPECT_EQ(written_over, 0);
}

// A reader that the stop of the controller cuts short has learnt nothing against the file: the download and the
// restore say that the stop ended them, not that the next start would not use the file.
TEST(TrialReads, ThatTheStopCutsShortAreNotTakenForARefusal) {
  const test::TempCell cell;
  test::LogWatcher log;
  add_file_checker({.folder = "../config/", .name = "checked.txt", .reads = [](const std::string& path) {
                      return platform::read_kept_file(path, 1 << 16).status == platform::KeptFile::Status::Read;
                    }});
  cell.write("config/checked.txt.client1.tmp", "sound");
  cell.write("temp/built/checked.txt", "sound");
  const PlacedFile download{
      .path = "../config/checked.txt", .unfinished = "../config/checked.txt.client1.tmp", .place = [] { return true; }};
  {
    const test::PendingTerm term;
    EXPECT_FALSE(place_kept_file(download));
    const std::optional<StartRefusal> refusal = refused_at_start("../config/", "../temp/built/");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->path, "../temp/built/checked.txt");
    EXPECT_TRUE(refusal->ended);
  }
  EXPECT_EQ(log.text_of(201145),
            "File ../config/checked.txt is not changed: the controller was told to stop while it read what is put in "
            "its place; what is in force stays as it was");

  EXPECT_FALSE(refused_at_start("../config/", "../temp/built/"));
  EXPECT_TRUE(place_kept_file(download));
  forget_placed_files();
}

// A checker judges its own file alone: what it reads of another file, damaged or not, tells it how to judge, and a
// fault found there is that file's, which nothing copies or sets aside meanwhile. The file tried is named by the name
// that it is put in place as, in every message of its readers, never by where its bytes wait.
TEST(TrialReads, CountAgainstTheFileTriedAloneAndNameItByItsPlace) {
  const test::TempCell cell;
  test::LogWatcher log;
  // The verdict is the trial's alone: the reader would keep a copy of whichever of the two it cannot use.
  add_file_checker({.folder = "../config/", .name = "checked.yml", .reads = [](const std::string& path) {
                      static_cast<void>(yaml::load("../config/beside.yml"));
                      static_cast<void>(yaml::load(path));
                      return true;
                    }});
  const std::string sound = "---\nvalue: 1\n...\n", junk = "value: [1\n";
  const PlacedFile download{
      .path = "../config/checked.yml", .unfinished = "../config/checked.yml.client1.tmp", .place = [] { return true; }};
  struct Row {
    const char* what;
    std::string checked, beside;
    bool taken;
  };
  const Row kRows[] = {{"the file beside it damaged", sound, junk, true},
                       {"the file tried damaged", junk, sound, false},
                       {"both damaged", junk, junk, false}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    log.clear();
    cell.write("config/checked.yml.client1.tmp", row.checked);
    cell.write("config/beside.yml", row.beside);
    cell.write("temp/built/checked.yml", row.checked);
    cell.write("temp/built/beside.yml", row.beside);
    EXPECT_EQ(place_kept_file(download), row.taken);
    EXPECT_EQ(!refused_at_start("../config/", "../temp/built/"), row.taken);
    forget_placed_files();
    for (const char* kept :
         {"config/beside.yml.bad", "config/checked.yml.client1.tmp.bad", "temp/built/beside.yml.bad"}) {
      EXPECT_FALSE(cell.exists(kept)) << kept;
    }
    const std::string said = log.dump();
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("client1"))) << said;
    if (!row.taken) {
      EXPECT_THAT(log.text_of(201120), testing::StartsWith("File ../temp/built/checked.yml cannot be read")) << said;
      EXPECT_THAT(said, testing::HasSubstr("File ../config/checked.yml cannot be read")) << said;
    }
  }
}

// Once a file stands in place its taker reads it whole though the stop comes, after a download and after a restore: it
// is what the next start reads, and is answered so. What the taker reads before, where the bytes wait, the stop
// still ends, as it does every reading after the taking.
TEST(FileTakers, ReadWhatStandsInPlaceWholeThoughTheStopComes) {
  using Status = platform::KeptFile::Status;
  const test::TempCell cell;
  struct Reads {
    Status waiting = Status::Missing, placed = Status::Missing, again = Status::Missing;
  };
  const auto reads = std::make_shared<Reads>();
  const auto status = [](std::string_view path) { return platform::read_kept_file(path, 1 << 16).status; };
  add_file_taker({.module = "taken",
                  .folder = "../prog/",
                  .owns = [](std::string_view name) { return name == "taken.txt"; },
                  .take =
                      [=](const PlacedFile& file) {
                        reads->waiting = status(file.unfinished);
                        if (!file.place()) return false;
                        reads->placed = status(file.path);
                        return reads->placed == Status::Read;
                      },
                  .take_all =
                      [=] {
                        reads->again = status("../prog/taken.txt");
                        return reads->again == Status::Read;
                      }});
  cell.write("prog/taken.txt.client1.tmp", "new");
  const PlacedFile download{.path = "../prog/taken.txt", .unfinished = "../prog/taken.txt.client1.tmp", .place = [&] {
                              return std::rename(cell.path("prog/taken.txt.client1.tmp").c_str(),
                                                 cell.path("prog/taken.txt").c_str()) == 0;
                            }};
  const std::string_view folders[] = {"../prog/"};
  {
    const test::PendingTerm term;
    EXPECT_TRUE(place_kept_file(download));
    EXPECT_EQ(reads->waiting, Status::Ended);
    EXPECT_EQ(reads->placed, Status::Read);
    EXPECT_EQ(status("../prog/taken.txt"), Status::Ended);
    hold_placed_folders(folders);
    take_placed_folders(folders);
    EXPECT_EQ(reads->again, Status::Read);
    EXPECT_EQ(status("../prog/taken.txt"), Status::Ended);
  }
  EXPECT_EQ(cell.read("prog/taken.txt"), "new");
  forget_placed_files();
}

}  // namespace
}  // namespace tesmar
