/// The configuration of remote operation and its file, remote.yml. Plain values and functions of them; fields bear the
/// names of the keys. Signals are user inputs and outputs counted from 1; 0 is none.
#pragma once

#include <array>
#include <string_view>

#include "controller/core/files.h"
#include "controller/core/text.h"
#include "rpc/remote.h"

namespace tesmar {

inline constexpr int kRemoteTasks = kRpcRemoteTasks;
inline constexpr auto kRemoteConfigPath = kConfigFolder + "remote.yml";

struct RemoteInputs {
  int enable = 0, clear = 0, start = 0, close = 0, pptomain = 0, pause = 0;
};

struct RemoteOutputs {
  int error = 0, enabled = 0, loaded = 0, running = 0;
};

/// A job: the program of one station, booked by an input.
struct RemoteTask {
  int enable = 0;
  FixedText<80> program;
  int di = 0;
  int dout = 0;  ///< On while the job waits or runs.
  int ext_enable = 0;
  int ext_cnt = 0;  ///< The extra program follows every so many executions.
  FixedText<80> ext_prog;
};

struct Arc_RemoteAppCfg {
  rpc_remote_enable_enum enable = rpc_remote_enable_enum::Off;
  rpc_remote_mode_enum mode = rpc_remote_mode_enum::MainProgram;
  RemoteInputs di;
  RemoteOutputs dout;
  double presstime = 0;  ///< Seconds for which the start input and a job's input must be held.
  float speed = 0;       ///< The override that is set when remote operation takes over; 0 leaves it as it is.
  FixedText<80> program;
  std::array<RemoteTask, kRemoteTasks> tasks{};
};

/// Defaults for whatever the file lacks, or for everything if it is missing or does not parse (which is logged).
Arc_RemoteAppCfg app_remote_load_cfg();
/// Whether the start would use the file at `path` whole, putting nothing of it in force.
bool app_remote_cfg_reads_whole(std::string_view path);
/// A failure is logged and leaves the old file.
bool app_remote_save_cfg(const Arc_RemoteAppCfg& cfg);

}  // namespace tesmar
