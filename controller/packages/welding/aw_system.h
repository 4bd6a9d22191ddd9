/// The arc-welding package: its life cycle, its status and its named values. The records that configure it are in
/// aw_shared_data.h, the welder's own thread is in welder/aw_welder.h.
///
/// Any thread may call, an instruction handler too. The package mutex is taken inside the interpreter's and is never
/// held while a file or the welder is waited for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rpc/welding.h"

namespace tesmar {

/// The special relays in which a CAN welder's signals are mirrored for the soft PLC and for programs.
enum aw_plc_sm_map : int {
  kSmArcOk = 360,
  kSmWelderReady = 361,
  kSmGunTouch = 362,
  kSmWireStuck = 363,
  kSmArcOn = 364,
  kSmWirefeedForward = 365,
  kSmWirefeedBackward = 366,
  kSmGasOn = 367,
  kSmGunTouchEnabled = 368,
};

bool aw_init();
/// Adds the instructions to the interpreter, loads the files and opens the welder. Missing files are no failure.
bool aw_open();
/// Puts the arc out and releases the welder's connection.
void aw_close();
/// Abandons the present seam and loads the files again, while no program runs. The same welder stays connected.
void aw_reopen();
bool aw_is_active();

/// One pass of the arc state machine. Real-time thread only, after the motion cycle.
void aw_loop();

rpc_aw_info_t aw_get_info();

/// Hands the collision input of the system options to the motion core.
void aw_set_collision_di();

// The named values; rpc/welding.h has their keys. Commands go straight to the welder, even while welding is disabled.

/// False for an unknown key.
bool aw_set_param_int(std::string_view key, std::int32_t value);
/// Always true: an unknown key is ignored.
bool aw_set_param_double(std::string_view key, double value);
/// False for an unknown key, or a value that is not "address,value".
bool aw_set_param_string(std::string_view key, std::string_view value);
std::optional<std::string> aw_get_param_text(std::string_view key);

}  // namespace tesmar
