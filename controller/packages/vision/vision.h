/// Vision: up to eight cameras, each a TCP server that is triggered and answers with the objects that it sees. `id` is
/// the number in a camera's record; of two with the same number the first is meant, and one that no record has gives
/// false, nothing or 0.
///
/// `VisionLoop` has a thread of its own, which keeps sockets out of the real-time cycle; any other ordinary thread may
/// call the rest. One mutex guards the cameras, and no call waits for the network. It is taken inside the interpreter's
/// lock, and that of conveyor tracking inside it.
#pragma once

#include <optional>
#include <string_view>

#include "rpc/vision.h"

namespace tesmar {

using VisionPara = rpc_vision_para;
using VisionSystemV2 = rpc_vision_system;
using VisionState = rpc_vision_state_enum;
using VisionInfo = rpc_vision_info;

/// An object as a program wants it: in millimetres and degrees, with the frames that the camera's record names.
struct VSTarget {
  rpc_se_pose pose{};
  int tool = 0;
  int user = 0;
};

bool app_vision_init();
/// Joins the interpreter. From then on, opening, closing or resetting a program switches every camera off.
bool app_vision_open();
void app_vision_close();

/// Connects, receives, sends and triggers as the time has come.
void VisionLoop();

/// Configures the cameras from vision.yml, with defaults for what it lacks. False when it is missing or does not parse.
bool VisionLoadConfigFile();
/// Saves the file, and only then configures the cameras (Keeping::SavedFirst): when the save fails they stay as they
/// were.
bool VisionSetConfigFile(const VisionSystemV2& system);
VisionSystemV2 VisionGetConfigFile();

/// Begins a new connection; `VisionGetState` tells how it goes.
bool VisionOn(int id);
/// Closes the connection and forgets the camera's objects.
bool VisionOFF(int id);
void VisionCloseAll();

VisionState VisionGetState(int id);
VisionInfo VisionGetInfo();

/// False unless the camera is connected and has a command or an output to be triggered by.
bool VisionTrig(int id);
/// Queues the text and the terminator. False when the camera has long stopped taking what it is sent.
bool VisionSend(int id, std::string_view text);

/// Takes the oldest object. A camera that is bound to a conveyor keeps none.
std::optional<VSTarget> VisionGetTarget(int id);
int VisionGetBufferNum(int id);
/// The result number of the last telegram.
int VisionGetResult(int id);
bool VisionClearBuffer(int id);

}  // namespace tesmar
