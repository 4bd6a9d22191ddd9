/// The jogs and moves that a client can ask for, with their parameters taken from registers 901 to 939. For the
/// register thread, which they hold up until the motion is ready.
///
/// All of them use the active payload, and are refused with a message while a program runs. What the motion interface
/// makes of them does not reach the client.
#pragma once

#include "controller/fieldbus/registers/register_pass.h"

namespace tesmar {

/// The slots of the axes that a jog code can name, or the six directions of the tool: X, Y, Z, RX, RY, RZ.
struct JogAxis {
  int index;
  double sign;  ///< 1 or -1.
};

/// A continuous jog has to be asked for again in every pass. False when there is nothing to jog.
bool jog_axis(JogAxis axis);
bool jog_tool(const RegisterPass& pass, JogAxis direction);

void jog_axis_increment(const RegisterPass& pass, JogAxis axis);
void jog_tool_increment(const RegisterPass& pass, JogAxis direction);

/// Of every axis. Home positions count from 0.
mot_joints home_position(const mot_common& common, int home);

/// A joint move at a share of the top speed, without blending.
void mov_j(const mot_joints& target, double speed);

// Moves at the speed of registers 906 and 907, with the zone of register 908.

mot_joints get_joint_target(const RegisterPass& pass);
MATH64_Frame3 get_frame_target(const RegisterPass& pass);

void mov_j(const RegisterPass& pass, const mot_joints& target);
void mov_p(const RegisterPass& pass);
void mov_l(const RegisterPass& pass);
void mov_c(const RegisterPass& pass, const MATH64_Frame3& via);

/// Makes the USER and the TOOL of these moves the active ones.
void activate_frames(const RegisterPass& pass);

}  // namespace tesmar
