// A recorded motion played back: the path that the drives follow, and records that were damaged on the disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "controller/core/compression.h"
#include "controller/packages/recplay/record_file.h"
#include "controller/packages/recplay/recplay.h"
#include "tests/support/log_watcher.h"
#include "tests/support/motion_rig.h"
#include "tests/support/programs.h"

namespace tesmar::test {
namespace {

constexpr const char* kHome = "ABSJ [[0,0,0,0,90,0],[0,0,0,0,0,0],[0,0,0],0,0,1,0] VJ=50 ZJ=0";

/// The robot's joints as the drives get them, every 4 ms while `on`.
struct JointProbe {
  explicit JointProbe(MotionRig& cell) {
    cell.every(0.004, [this, &cell] {
      if (on) samples.push_back(cell.joints().robot);
    });
  }
  bool on = false;
  std::vector<MATH64_Col> samples;
};

double joint_distance(const MATH64_Col& a, const MATH64_Col& b) {
  double sum = 0;
  for (int i = 0; i < 6; ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(sum);
}

TEST(Replay, FollowsTheRecordedPathWithinOneSampleAndRefusesDamagedFilesByName) {
  MotionRig cell;
  JointProbe probe(cell);
  ASSERT_EQ(run_program(cell, {kHome, "LOADREC ID=4"}), ran_to_end());
  ASSERT_TRUE(recplay_record_start()) << cell.log().dump();
  probe.on = true;
  ASSERT_EQ(run_program(cell, {"ABSJ [[30,-20,15,40,60,-30],[0,0,0,0,0,0],[0,0,0],0,0,1,0] VJ=40 ZJ=50",
                               "ABSJ [[-10,10,30,-20,100,45],[0,0,0,0,0,0],[0,0,0],0,0,1,0] VJ=60 ZJ=0"}),
            ran_to_end());
  probe.on = false;
  recplay_record_stop();
  recplay_save();
  const std::vector<MATH64_Col> recorded = std::exchange(probe.samples, {});
  ASSERT_GT(recorded.size(), 100U);

  // What a joint covers in one 16 ms sample of the record, at the fastest.
  double step = 0;
  for (std::size_t i = 4; i < recorded.size(); ++i) step = std::max(step, joint_distance(recorded[i], recorded[i - 4]));
  ASSERT_EQ(run_program(cell, {kHome, "LOADREC ID=0", "LOADREC ID=4", "MOVDONE"}), ran_to_end());
  probe.on = true;
  ASSERT_EQ(run_program(cell, {"PLAYREC"}), ran_to_end()) << cell.log().dump();
  probe.on = false;
  ASSERT_GT(probe.samples.size(), recorded.size() / 2);
  double furthest = 0;
  for (const MATH64_Col& played : probe.samples) {
    double nearest = INFINITY;
    for (const MATH64_Col& sample : recorded) nearest = std::min(nearest, joint_distance(played, sample));
    furthest = std::max(furthest, nearest);
  }
  EXPECT_LE(furthest, step) << "one sample covers " << step << " rad";
  EXPECT_LT(joint_distance(probe.samples.back(), recorded.back()), 1e-3);

  // Damaged on the disk: named, kept as .bad and not loaded, so that nothing says it was. A memo alone is an empty
  // record.
  const std::string file = cell.files().read("prog/4.rec");
  const std::string memo = file.substr(0, 48);
  std::string garbled = file;
  for (std::size_t i = 60; i < garbled.size(); i += 7) garbled[i] = static_cast<char>(garbled[i] ^ 0x5A);
  std::mt19937 generator(4);
  std::string noise(5000, '\0');
  for (char& byte : noise) byte = static_cast<char>(generator());
  const auto impossible = std::make_unique<RecordImage>();
  impossible->header.count = kMostRecordSamples + 1;
  const struct {
    const char* name;
    std::string bytes;
    bool damaged;
  } kFiles[] = {
      {"cut in half", file.substr(0, file.size() / 2), true},
      {"garbled", garbled, true},
      {"a memo and random bytes", memo + noise, true},
      {"a count beyond any record", memo + sys_compress(rpc_bytes(*impossible)).value(), true},
      {"its memo alone", memo, false},
  };
  for (const auto& [name, bytes, damaged] : kFiles) {
    SCOPED_TRACE(name);
    cell.files().write("prog/4.rec", bytes);
    std::filesystem::remove(cell.files().path("prog/4.rec.bad"));
    LogWatcher log;
    const MATH64_Col before = cell.joints().robot;
    const ProgramEnd end = run_program(cell, {"LOADREC ID=0", "LOADREC ID=4", "PLAYREC"});
    EXPECT_NE(end.kind, ProgramEnd::Kind::StillRunning) << log.dump();
    EXPECT_LT(joint_distance(cell.joints().robot, before), 1e-9);
    EXPECT_EQ(recplay_get_info().total, 0);
    EXPECT_EQ(log.has(208019), !damaged) << log.dump();
    if (damaged) {
      EXPECT_EQ(end.line, 2) << log.dump();
      EXPECT_EQ(recplay_get_info().slot, 0);
      EXPECT_NE(log.errors().find("File ../prog/4.rec is damaged ("), std::string::npos) << log.dump();
      EXPECT_EQ(cell.files().read("prog/4.rec.bad"), bytes);
    } else {
      EXPECT_FALSE(cell.files().exists("prog/4.rec.bad"));
    }
  }
}

}  // namespace
}  // namespace tesmar::test
