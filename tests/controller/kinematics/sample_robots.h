// One robot of each type, with lengths that all differ so that no two can be mixed up unnoticed.
#pragma once

#include <algorithm>
#include <random>
#include <string_view>

#include "controller/kinematics/robot.h"

namespace tesmar {

struct SampleRobot {
  int code;
  std::string_view joints;  ///< R for a rotary joint, P for a linear one.
  std::array<double, kRobotLengths> lengths;
  int postures = 1;  ///< The number of configuration words.
};

inline constexpr std::array<double, kRobotLengths> kVerticalArm{0.15, 0.64, 0.1, 0.03, 0.45, 0.57, 0.13, 0.02};

inline constexpr std::array<SampleRobot, 17> kSampleRobots{{
    {100, "R", {0.3}},
    {100, "P", {0.3}},
    {301, "PPP", {0.1, 0.2, 0.3}},
    {302, "RRR", {0.4, 0.3}, 2},
    {401, "RRPR", {0.4, 0.3, 0.2}, 2},
    {402, "PRRR", {0.4, 0.3, 0.2}, 2},
    {403, "RRRR", {0.2, 0.35, 0.8, 0.1, 0.05, 0.02, 0.07, 0.09}},
    {404, "RRRR", kVerticalArm},
    {405, "RPPR", kVerticalArm},
    {406, "PPPR", {0.1, 0.2, 0.3}},
    {407, "RPRR", {0.4, 0.3, 0.2}, 2},
    {408, "RPPR", {0.4, 0.3}},
    {409, "RRRR", kVerticalArm},
    {601, "RRRRRR", kVerticalArm, 8},
    {602, "RRRRRR", {0.11, 0.08, 0.09, 0.43, 0.39, 0.1}, 8},
    {603, "RRRRRR", {0.15, -0.64, 0.1, 0, 0.45, 0.57, -0.13, 0}, 8},  // Its forearm points backwards.
    {604, "RRRRRR", kVerticalArm, 8},
}};

/// At the origin, massless, geared 1:1, with limits that are out of the way.
inline rob_model model_of(const SampleRobot& robot) {
  rob_model model{
      .type = rob_mech_type{robot.code}, .dof = static_cast<int>(robot.joints.size()), .lengths = robot.lengths};
  for (int i = 0; i < model.dof; ++i) {
    model.joints[i] = {.type = robot.joints[i] == 'P' ? rob_joint_type::Linear : rob_joint_type::Rotary,
                       .pos_min = -10,
                       .pos_max = 10};
  }
  return model;
}

inline rob_model model_of(int code) { return model_of(*std::ranges::find(kSampleRobots, code, &SampleRobot::code)); }

/// The same numbers on every run.
class Dice {
 public:
  double between(double low, double high) { return low + (high - low) * engine_() / std::mt19937::max(); }
  double within(double bound) { return between(-bound, bound); }
  MATH64_Vector3 vector(double bound) { return {within(bound), within(bound), within(bound)}; }
  MATH64_Frame3 frame(double bound) { return {vector(bound), MATH64_Rotation3Rot(vector(1), within(MATH_Pi))}; }

  MATH64_Col column(int count, double bound) {
    MATH64_Col values = MATH64_ColInit1(count);
    for (double& value : values) value = within(bound);
    return values;
  }

  /// More than a turn either way; a delta's upper arms stay where its rods can meet.
  MATH64_Col joints(const rob_model& model) {
    if (model.type != rob_mech_type::Delta) return column(model.dof, 7);
    return make_col({between(-0.4, 1.2), between(-0.4, 1.2), between(-0.4, 1.2), within(7)});
  }

  rob_load_data body() {
    const MATH64_Vector3 products = vector(0.02);
    return {between(1, 20), vector(0.2),
            MATH64_InertiaInit(0.2 + within(0.05), 0.3, 0.4, products.x, products.y, products.z)};
  }

  /// `model` with masses on its links.
  rob_model weighted(rob_model model) {
    for (rob_load_data& link : model.links) link = body();
    return model;
  }

 private:
  std::mt19937 engine_{2718};
};

}  // namespace tesmar
