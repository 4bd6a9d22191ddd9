// usage: demo_run PLATFORM_ID
// Runs the example program in simulated time, then a line to a pose that only the kinematics can find, and prints where
// the joints stand after each.
#include <cstdio>
#include <iostream>

#include "controller/motion/interface/mot.h"
#include "controller/x86/target.h"
#include "tests/support/programs.h"

namespace tesmar::test {
namespace {

bool report(SimCell& cell, const ProgramEnd& end) {
  if (end != ran_to_end()) std::cerr << end << '\n' << cell.log().dump();
  cell.run_for(0.2);
  const mot_joints joints = mot_get_motion_info().joints;
  for (int slot = 0; slot < kMaxRobotJoints; ++slot) std::printf("%.12f\n", joints.at_slot(slot));
  return end == ran_to_end();
}

bool run(const Target& target) {
  SimCell cell({.target = target});
  open_program(cell, "DEMO");
  start_task(cell);
  return report(cell, await_task(cell)) &&
         report(cell, run_program(cell, {"MOVL [[700,150,900,170,10,160],[0,0,0,0,0,0],[0,0,0],0,0,0,0] V=500 Z=0"}));
}

}  // namespace
}  // namespace tesmar::test

int main(int argc, char** argv) {
  using namespace tesmar;
  const bool x86 = argc > 1 && std::atoi(argv[1]) == kX86Target.platform_id;
  return test::run(x86 ? kX86Target : kArmTarget) ? EXIT_SUCCESS : EXIT_FAILURE;
}
