// A camera on a real socket reports the parts on a moving belt; the robot picks them while the program is paused and
// resumed at random moments, and whatever else the camera sends makes no target.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>

#include "controller/devices/io/io.h"
#include "controller/motion/interface/mot.h"
#include "controller/packages/conveyor/cnv_track.h"
#include "controller/packages/vision/vision.h"
#include "controller/script/engine/data.h"
#include "tests/support/camera_peer.h"
#include "tests/support/programs.h"

namespace tesmar::test {
namespace {

constexpr int kTriggerOutput = 22;  // DO[23], from 0.
constexpr int kGripper = 20;        // DO[21].
constexpr double kMetresPerPulse = 0.00001;
constexpr double kPickHeight = 10;  // mm, above the part: P[7].

/// Where a part lies in the camera's frame, which is the belt's, when the camera is triggered: mm and degrees.
struct Part {
  double x, y, angle;
};
constexpr std::array<Part, 4> kParts{{{-40, 20, 0}, {10, -30, 30}, {-80, 0, -45}, {30, 40, 90}}};

/// The belt's frame, USER[16], as the program teaches it: along world Y from (750, -400, 550) mm, its Y along world -X.
MATH64_Vector3 belt_to_world_mm(double x, double y, double z) { return {750 - y, -400 + x, 550 + z}; }

double belt_travel_mm() { return static_cast<double>(cnvtrack_get_info(0).encoder) * kMetresPerPulse * 1000; }

/// What the camera sends for its exposure `number`, from 1, of part `index`: a telegram with that number as its
/// result, and around it what must make no target.
std::vector<std::string> telegram_pieces(int number, std::size_t index) {
  const Part& part = kParts[index];
  const std::string telegram = std::to_string(number) + ",1," + std::to_string(part.x) + "," + std::to_string(part.y) +
                               "," + std::to_string(part.angle);
  switch (index) {
    case 0:  // Overlong, then the telegram split, its CR and its LF in reads of their own.
      return {std::string(3000, 'z') + "\r\n", telegram.substr(0, 5), telegram.substr(5) + "\r", "\n"};
    case 1:  // Garbled and joined to it in one read.
      return {std::string("\x01\xfe\x7f#;--..,,\r\n", 13) + telegram + "\r\n"};
    case 2:  // Headers without objects, an object cut short, an empty telegram.
      return {"9,1,\r\n", "8,0\r\n", "5,-2,1,2,3\r\n", "7,1,12.5,xx,9\r\n", "\r\n", "abc,def\r\n" + telegram + "\r\n"};
    default:  // Ended by a zero byte.
      return {telegram + std::string(1, '\0')};
  }
}

VisionSystemV2 camera_on_the_belt(int port) {
  VisionSystemV2 system{};
  VisionPara& camera = system[0];
  camera.id = 1;
  camera.synccv = 1;
  camera.host = rpc_vision_text("127.0.0.1");
  camera.commport = port;
  camera.commtout = 3000;
  camera.trigmode = rpc_vision_trigmode_enum::Output;
  camera.trigiodo = kTriggerOutput + 1;
  camera.endtype = rpc_vision_endtype_enum::CrLf;
  camera.resultflag = 1;
  camera.getrx = 180;
  camera.getz = 0;
  camera.user = 16;
  return system;
}

rpc_se_point cartesian(std::array<double, 6> values, int user = 0) {
  return {.robot_values = values, .user_index = user};
}

TEST(CameraOnAConveyor, EveryPartIsPickedWhereItIsThoughTheProgramIsPausedAtRandom) {
  SimCell cell;
  CameraPeer camera;
  ASSERT_TRUE(VisionSetConfigFile(camera_on_the_belt(camera.port())));
  se_data_set_P(0, {.robot_values = {0, 0, 0, 0, 90, 0}, .is_joint = 1});
  se_data_set_P(1, cartesian({750, -400, 550}));
  se_data_set_P(2, cartesian({750, 0, 550}));
  se_data_set_P(3, cartesian({550, -400, 550}));
  se_data_set_P(5, cartesian({0, 0, 80, 180, 0, 90}, 16));
  se_data_set_P(6, cartesian({0, 0, kPickHeight, 180, 0, 90}, 16));
  se_data_set_P(7, cartesian({950, -150, 700, 180, 0, 180}));

  // The camera exposes at the rising edge of its trigger output; each part then rides on with the belt.
  struct Exposure {
    std::size_t part;
    double belt_mm;
  };
  std::vector<Exposure> exposures;
  struct Pick {
    int exposure;  ///< From 1, as the program has it from the target.
    double closed_at;
    double worst_mm = 0;
    bool interrupted = false;  ///< By a pause while the gripper closed.
  };
  std::vector<Pick> picks;
  bool gripper = false;
  cell.every(0.001, [&, trigger = false]() mutable {
    camera.poll(cell.seconds());
    if (!std::exchange(trigger, io_read_ext_do(kTriggerOutput)) && trigger) {
      exposures.push_back({exposures.size() % kParts.size(), belt_travel_mm()});
      for (const std::string& piece : telegram_pieces(static_cast<int>(exposures.size()), exposures.back().part)) {
        camera.queue(piece);
      }
    }
    if (!std::exchange(gripper, io_read_ext_do(kGripper)) && gripper) {
      picks.push_back({static_cast<int>(global_value("I[2]")), cell.seconds()});
    }
    // While it closes, the gripper must stay on its part.
    if (!gripper || picks.empty() || cell.seconds() - picks.back().closed_at > 0.15) return;
    Pick& pick = picks.back();
    if (pick.exposure < 1 || std::cmp_greater(pick.exposure, exposures.size())) {
      pick.worst_mm = INFINITY;
      return;
    }
    const Exposure& exposure = exposures[pick.exposure - 1];
    const Part& part = kParts[exposure.part];
    const mot_pose flange = mot_get_motion_info().flange;
    const MATH64_Vector3 tool{flange.x * 1000, flange.y * 1000, flange.z * 1000};
    const MATH64_Vector3 expected = belt_to_world_mm(part.x + belt_travel_mm() - exposure.belt_mm, part.y, kPickHeight);
    pick.worst_mm = std::max(pick.worst_mm, MATH64_Vector3Norm(tool - expected));
  });

  mot_set_vel_scale(1);
  open_lines(cell,
             {"MFRAME USER[16] P[2] P[3] P[4]", "SYRESET ID=1", "VISON ID=1", "ABSJ P[1] VJ=50 ZJ=0",
              "FOR I[1] = 1 TO 4", "VISTRIG ID=1", "SYSTART ID=1", "SYGETDATA P[6] EXT=I[2]", "SYGETDATA P[7] EXT=I[2]",
              "SYMOVL P[6] V=800 Z=10 CTP=0", "SYMOVL P[7] V=400 Z=0 CTP=0", "MOVDONE", "DOUT DO[21] 1", "TIMER T=200",
              "SYMOVL P[6] V=400 Z=10 CTP=0", "SYEND ID=1", "MOVL P[8] V=800 Z=0", "DOUT DO[21] 0", "END"});
  std::int64_t cycles = task_status().statistics.cycles;
  start_task(cell);

  // A pause that stops the robot while it rides with the belt leaves the motion in error: the operator puts the
  // program back to its start, which also drops the camera, and starts it again.
  std::mt19937 random(14);
  std::uniform_real_distribution<double> running(0.05, 2.5), paused(0.02, 0.8);
  const auto ended = [] { return task_status().state == se_run_state::Stopped; };
  int pauses = 0, restarts = 0;
  std::size_t picks_before_restart = 0;
  while (pauses < 12) {
    const double until = cell.seconds() + running(random);
    if (cell.run_until([&] { return ended() || cell.seconds() >= until; }, 400) && ended()) break;
    if (gripper && !picks.empty()) picks.back().interrupted = true;
    se_pause();
    ++pauses;
    cell.run_for(paused(random));
    if (se_resume()) continue;
    ASSERT_TRUE(se_pptomain()) << cell.log().dump(LogLevel::Warning);
    ++restarts;
    picks_before_restart = picks.size();
    cycles = task_status().statistics.cycles;
    start_task(cell);
  }
  ASSERT_TRUE(cell.run_until(ended, 300)) << "line " << task_status().pp_ins + 1;
  const se_info program = task_status();
  EXPECT_EQ(std::tuple(program.statistics.cycles - cycles, program.pp_ins), std::tuple(1, 0))
      << cell.log().dump(LogLevel::Warning);
  EXPECT_GE(restarts, 1);

  // The run that went to its end took four parts, one from each exposure after its start.
  ASSERT_EQ(picks.size() - picks_before_restart, kParts.size()) << cell.log().dump(LogLevel::Warning);
  std::set<int> taken;
  for (const Pick& pick : picks) {
    SCOPED_TRACE("exposure " + std::to_string(pick.exposure));
    EXPECT_TRUE(taken.insert(pick.exposure).second);
    if (!pick.interrupted) {
      EXPECT_LE(pick.worst_mm, 1.0);
    }
  }
  const cnvtrack_info belt = cnvtrack_get_info(0);
  EXPECT_EQ(std::tuple(belt.found, belt.in_list, belt.missed_end), std::tuple(4, 0, 0)) << "no target was made up";
}

}  // namespace
}  // namespace tesmar::test
