// The simulated drives keep their counts across restarts, as absolute multi-turn encoders do.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

#include "controller/devices/servo/servo.h"
#include "controller/platform/sim/bus.h"
#include "tests/support/controller_process.h"
#include "tests/support/raw_rpc.h"
#include "tests/support/sim_cell.h"

namespace tesmar::test {
namespace {

namespace bus = platform::sim::bus;
using testing::HasSubstr;

constexpr int kMissing = 201018, kDamaged = 201019;
constexpr const char* kStore = "local/encoders.yml";

/// J1 powers on at 4000 counts, the others at 0.
void power_on_at_4000(const TempCell& files) {
  files.replace("local/sim.yml", "encoder_bits: 17}", "encoder_bits: 17, positions: [4000]}");
}

std::vector<std::int32_t> positions() { return bus::drive_positions(); }

TEST(KeptCounts, AFreshCellStartsAtItsPowerOnPositionsAndKeepsWhereTheDrivesCameToRest) {
  SimCell cell({.prepare = power_on_at_4000});
  EXPECT_THAT(cell.log().text_of(kMissing), HasSubstr("encoders.yml"));
  EXPECT_EQ(positions(), (std::vector<std::int32_t>{4000, 0, 0, 0, 0, 0}));
  cell.run_for(0.3);
  EXPECT_THAT(cell.files().read(kStore), HasSubstr("\ncounts: [4000, 0, 0, 0, 0, 0]\n"));

  // Turned by hand, as a motor without power may be: nothing is written while it turns.
  std::int32_t turned = 4000;
  cell.every(0.001, [&] {
    if (turned < 5000) bus::set_drive_position(3, ++turned);
  });
  ASSERT_TRUE(cell.run_until([&] {
    EXPECT_THAT(cell.files().read(kStore), HasSubstr("[4000, 0, 0, 0, 0, 0]"));
    return turned == 5000;
  }));
  cell.run_for(0.3);
  EXPECT_THAT(cell.files().read(kStore), HasSubstr("[4000, 0, 5000, 0, 0, 0]"));

  bus::set_drive_position(6, -123456);
  cell.restart();
  EXPECT_EQ(positions(), (std::vector<std::int32_t>{4000, 0, 5000, 0, 0, -123456}));
  EXPECT_FALSE(cell.log().has(kMissing) || cell.log().has(kDamaged)) << cell.log().dump();
}

TEST(KeptCounts, ClearedTurnsAreKept) {
  SimCell cell;
  bus::set_drive_position(1, 300'000);
  cell.run_for(0.3);
  ASSERT_TRUE(srv_clear_multi_cycle_value(0));
  cell.run_for(1.5);
  EXPECT_THAT(cell.files().read(kStore), HasSubstr("[37856, 0, 0, 0, 0, 0]"));
  cell.restart();
  EXPECT_EQ(bus::drive_position(1), 37856);
}

TEST(KeptCounts, ADamagedStoreFallsBackToThePowerOnPositionsAndIsMendedAtTheNextRest) {
  const struct {
    const char* content;
    const char* reason;
  } kStores[] = {
      {"counts: [1, 2, 3, 4, 5]\n", "it holds 5 counts for 6 drives"},
      {"counts: [1, 2, 3, 4, 5, six]\n", "counts cannot be \"six\""},
      {"counts: [1, 2, 3, 4, 5, .nan]\n", "counts cannot be \".nan\""},
      {"counts: [1, 2, 3, 4, 5, 1e10]\n", "counts cannot be \"1e10\""},
      {"counts: 7\n", "it has no list of counts"},
      {"positions: [1, 2, 3, 4, 5, 6]\n", "it has no list of counts"},
      {"counts: [1, 2, 3\n", "line 2"},
      {"", "it has no list of counts"},
  };
  for (const auto& [content, reason] : kStores) {
    SimCell cell({.prepare = [&](const TempCell& files) {
      power_on_at_4000(files);
      files.write(kStore, content);
    }});
    EXPECT_THAT(cell.log().text_of(kDamaged), HasSubstr(reason)) << content;
    EXPECT_EQ(positions(), (std::vector<std::int32_t>{4000, 0, 0, 0, 0, 0})) << content;
    cell.run_for(0.3);
    EXPECT_THAT(cell.files().read(kStore), HasSubstr("\ncounts: [4000, 0, 0, 0, 0, 0]\n")) << content;
    EXPECT_EQ(cell.files().read("local/encoders.yml.bad"), content);
  }
}

TEST(KeptCounts, ACountWrittenWithDecimalsIsUsedWithoutThemAndSaidSo) {
  SimCell cell({.prepare = [](const TempCell& files) { files.write(kStore, "counts: [1000.5, 0, 0, 0, 0, 0]\n"); }});
  EXPECT_EQ(positions(), (std::vector<std::int32_t>{1000, 0, 0, 0, 0, 0}));
  EXPECT_THAT(cell.log().dump(LogLevel::Warning), HasSubstr("counts[1] holds \"1000.5\""));
  EXPECT_FALSE(cell.log().has(kDamaged));
}

// Read below the controller's core, these once hung the start on a FIFO and filled the memory from /dev/zero.
TEST(KeptCounts, TheSimulatorsFilesThatCannotBeReadAreNamedAndTheStartGoesOnWithoutThem) {
  using enum TempCell::Impostor;
  // Whether it is set aside: a file whose bytes could not be read is renamed before anything can save over it.
  const std::tuple<TempCell::Impostor, std::string, bool> kImpostors[] = {
      {Fifo, "it is a FIFO", false},
      {Directory, "it is a directory", false},
      {LinkToZeros, "it is a link to /dev/zero, which leads out of the cell", true},
      {LinkToRandom, "it is a link to /dev/urandom, which leads out of the cell", true},
      {Oversized, "it holds 4194305 bytes, more than the 4194304 that a file of its kind may hold", true},
  };
  const struct {
    const char* file;
    std::string message;
    std::string set_aside;
  } kReaders[] = {
      {"local/sim.yml", "201120 File ../local/sim.yml cannot be read (%s); it is not used",
       "201137 File ../local/sim.yml cannot be read (%s); it is not used, and it is set aside with the ending .bad"},
      {kStore,
       "201129 The encoder counts kept in ../local/encoders.yml cannot be read (%s); the drives start at "
       "their power-on positions",
       "201138 The encoder counts kept in ../local/encoders.yml cannot be read (%s); they are set aside with the "
       "ending .bad, and the drives start at their power-on positions"},
  };
  for (const auto& reader : kReaders) {
    for (const auto& [impostor, reason, set_aside] : kImpostors) {
      SCOPED_TRACE(std::string(reader.file) + ": " + reason);
      SimCell cell({.prepare = [&](const TempCell& files) { files.put(reader.file, impostor); }});
      std::string message = set_aside ? reader.set_aside : reader.message;
      message.replace(message.find("%s"), 2, reason);
      EXPECT_THAT(cell.log().dump(), HasSubstr(message));
      // The six drives of the simulator's defaults, or of the cell's sim.yml, at their power-on positions.
      EXPECT_EQ(positions(), (std::vector<std::int32_t>(6, 0)));
      EXPECT_EQ(cell.files().exists(std::string(reader.file) + ".bad"), set_aside);
    }
  }
}

TEST(KeptCounts, AFailedSaveIsReportedOnceAndTriedAgainWhenTheDrivesHaveMoved) {
  SimCell cell({.prepare = [](const TempCell& files) { files.block_saving(kStore); }});
  cell.run_for(0.3);
  EXPECT_EQ(cell.log().count(201004), 1);
  cell.run_for(0.3);
  EXPECT_EQ(cell.log().count(201004), 1);
  cell.files().block_saving(kStore, false);
  bus::set_drive_position(1, 77);
  cell.run_for(0.3);
  EXPECT_THAT(cell.files().read(kStore), HasSubstr("[77, 0, 0, 0, 0, 0]"));
}

/// The real program, restarted in each of its three ways.
class KeptCountsProcess : public testing::Test {
 protected:
  static constexpr int kAutomatic = 1, kEnabled = 4;

  Payload status() { return rpc_->call(2020, Payload(8)); }

  /// Of the six joints, at rest.
  std::array<std::int32_t, 6> counts() {
    EXPECT_TRUE(eventually([&] { return status().get<bool>(60) && status().i32(16) == 0; })) << controller_.log();
    const Payload info = status();
    std::array<std::int32_t, 6> counts{};
    for (int joint = 0; joint < 6; ++joint) counts[joint] = info.i32(120 + 136 * joint + 12);
    return counts;
  }

  void connect() {
    ASSERT_TRUE(controller_.await_ready()) << controller_.log();
    ASSERT_TRUE(eventually([&] { return (rpc_ = std::make_unique<RawConnection>(5555))->connected(); }));
  }

  /// Jogs every joint by an increment of its own, and waits until the robot has come to rest.
  void jog_all_joints(double step) {
    ASSERT_EQ(rpc_->call(1010, Payload(8).put(0, 2).put(4, 1)).i64(), 1);
    ASSERT_TRUE(eventually([&] { return status().i32(4) == kAutomatic; }));
    ASSERT_EQ(rpc_->call(2043, Payload(8)).i64(), 1);
    ASSERT_TRUE(eventually([&] { return status().i32(20) == kEnabled; })) << controller_.log();
    rpc_->call(2024, Payload(16).put(8, 1.0));
    ASSERT_EQ(rpc_->call(2019, Payload(8).put(4, 1)).i64(), 1);
    for (int joint = 0; joint < 6; ++joint) {
      ASSERT_GT(rpc_->call(2005, Payload(104).put(4, joint).doubles(88, {step * (joint + 1), 1})).i64(), 0);
      ASSERT_TRUE(eventually([&] { return status().i32(16) == 0; }));
    }
  }

  TempCell cell_{TempCell::Content::Example};
  ControllerProcess controller_{cell_};
  std::unique_ptr<RawConnection> rpc_;
};

TEST_F(KeptCountsProcess, EveryJointStandsWhereItStoodAfterATermARebootAndAKill) {
  connect();
  const std::array<std::int32_t, 6> power_on = counts();
  EXPECT_THAT(controller_.log(), HasSubstr("] 201018 "));

  const struct {
    const char* restart;
    double step;
    std::function<void()> restart_it;
  } kRestarts[] = {
      {"SIGTERM", 0.02,
       [&] {
         ASSERT_EQ(controller_.stop(SIGTERM), 0) << controller_.log();
         controller_.start();
       }},
      {"reboot", -0.03, [&] { EXPECT_EQ(rpc_->call(0, Payload(256).text(0, "reboot")).i64(), 255); }},
      {"SIGKILL", 0.04,
       [&] {
         std::this_thread::sleep_for(std::chrono::seconds(1));
         controller_.stop(SIGKILL);
         controller_.start();
       }},
  };
  for (const auto& [restart, step, restart_it] : kRestarts) {
    jog_all_joints(step);
    const std::array<std::int32_t, 6> stood = counts();
    restart_it();
    connect();
    const std::array<std::int32_t, 6> stands = counts();
    EXPECT_THAT(controller_.log(), testing::Not(testing::ContainsRegex("] 20101[89] "))) << restart;
    std::int32_t furthest = 0;
    for (int joint = 0; joint < 6; ++joint) {
      EXPECT_NE(stood[joint], power_on[joint]) << restart << " J" << joint + 1;
      EXPECT_NEAR(stands[joint], stood[joint], 1) << restart << " J" << joint + 1;
      furthest = std::max(furthest, std::abs(stands[joint] - stood[joint]));
    }
    std::cout << "after " << restart << " J1 to J6 stand " << testing::PrintToString(stands) << ", at most " << furthest
              << " counts from where they stood\n";
  }
  EXPECT_EQ(controller_.stop(SIGTERM), 0);
}

}  // namespace
}  // namespace tesmar::test
