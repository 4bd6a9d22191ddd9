/// The frames of the motion calls with the suffix 3, which take whole user and tool records.
#pragma once

#include "rpc/motion_records.h"

struct RpcFrameRecords {
  rpc_mot_user user{};
  rpc_mot_tool tool{};
  rpc_mot_load load{};  ///< For moves only.

  rpc_mot_frames_by_value values() const { return {user.frame, tool.frame, load}; }
  rpc_mot_frame_words words() const { return {tool.stationary, tool.reserved, user.mounting, user.reserved}; }
};
