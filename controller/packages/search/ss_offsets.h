/// Search offsets: how far, and for some variants how much turned, a workpiece lies from where it was taught, from the
/// reference and found poses of its data sets. An offset is a transform in the world, metres and radians; every
/// computation gives nothing where its points do not determine one.
///
/// The stack of offsets and the instructions are for the interpreter's thread, under its lock.
#pragma once

#include <optional>
#include <span>

#include "controller/math/frame.h"
#include "controller/motion/mot_cfg.h"

namespace tesmar {

inline constexpr int kSsMostOffsets = 8;

// Searches and data sets count from 0. A data set that holds no reference gives nothing.

std::optional<mot_pose> ss_offset_1d(int search, int a);
std::optional<mot_pose> ss_offset_2d(int search, int a, int b);
std::optional<mot_pose> ss_offset_3d(int search, int a, int b, int c);
/// Two lines, from a to b and from c to d.
std::optional<mot_pose> ss_offset_2d1r(int search, int a, int b, int c, int d);
/// A plane through a, b and c, and two lines in it, d to e and f to g.
std::optional<mot_pose> ss_offset_3d3r(int search, std::span<const int, 7> sets);
std::optional<mot_pose> ss_offset_circle(int search, int a, int b, int c);
/// Poses in the world, as taught and as found.
mot_pose ss_offset_2points(const mot_pose& taught, const mot_pose& found);
std::optional<mot_pose> ss_offset_6points(std::span<const mot_pose, 6> poses);

/// The frame whose origin lies midway on the common perpendicular of the lines p1 to p2 and p3 to p4, with x along
/// the first and z normal to both.
std::optional<MATH64_Frame3> cal_frame_by_2d1r(const MATH64_Vector3& p1, const MATH64_Vector3& p2,
                                               const MATH64_Vector3& p3, const MATH64_Vector3& p4);
/// That of the lines q after they have been projected onto the plane through p.
std::optional<MATH64_Frame3> cal_frame_by_3d3r(std::span<const MATH64_Vector3, 3> p,
                                               std::span<const MATH64_Vector3, 4> q);

/// The top of the stack, which SEARCHL searches along; nothing when the stack is empty.
std::optional<mot_pose> ss_offset_top();
/// Empties the stack and takes the offset off the motion instructions.
void ss_offset_clear();

void ss_offset_register();

}  // namespace tesmar
