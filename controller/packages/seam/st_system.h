/// Seam tracking: switches the laser seam sensor and its tracking mode, runs sensor searches that correct a taught
/// point by where the sensor sees the seam, and keeps the sensor, track and search definitions. Tracking is the
/// sensor's own mode: nothing here corrects the path.
///
/// `st_loop` runs in the real-time thread and never waits: not for the sensor, nor for the package mutex, which the
/// instruction back ends hold across their exchanges with the sensor (it skips a pass instead). While tracking is on
/// it has the sensor read once per pass by `st_sensor_loop`, on a thread of its own. The back ends are for the
/// interpreter's thread, under its lock; any thread may call the rest. The package mutex is taken inside the
/// interpreter's and before the sensor's.
#pragma once

#include <optional>
#include <string_view>

#include "controller/math/frame.h"
#include "controller/packages/seam/st_calib.h"
#include "controller/script/engine/instruction.h"
#include "rpc/seam_tracking.h"

namespace tesmar {

/// The special relay that tells the PLC that the last sensor search found no seam.
inline constexpr int kSmNoSeam = 369;

bool st_init();
/// Adds the instructions, loads the three files and opens the sensor of the first definition.
bool st_open();
void st_close();
bool st_is_active();

/// One pass, after the other packages.
void st_loop();
/// Reads the sensor when the real-time pass has asked for it.
void st_sensor_loop();

// The definitions count from 0. A write saves its whole table and takes effect only when that worked; a new first
// sensor definition is connected afresh. Nothing for an index out of range.

std::optional<rpc_st_sensordata_t> st_get_sensordata(int index);
std::optional<bool> st_set_sensordata(int index, const rpc_st_sensordata_t& record);
std::optional<rpc_st_trackdata_t> st_get_trackdata(int index);
std::optional<bool> st_set_trackdata(int index, const rpc_st_trackdata_t& record);
std::optional<rpc_st_searchdata_t> st_get_searchdata(int index);
std::optional<bool> st_set_searchdata(int index, const rpc_st_searchdata_t& record);

/// One reading of the sensor.
rpc_st_info_t st_get_info();

/// The named values of the category `SeamTracking`, rpc/seam_tracking.h has their keys: commands that go straight to
/// the sensor, whatever it answers. False for an unknown key.
bool st_set_param_int(std::string_view key, std::int32_t value);

st_calibration st_calib_sensor_in_hand(const rpc_st_calib_pairs& pairs);
/// A sensor fixed in the cell cannot be calibrated: always false.
bool st_calib_sensor_to_hand();

// The instructions' back ends. While a search has failed, all but SENSOROFF fail until the program starts or resumes,
// is opened again or goes back to main.

InsResult st_ins_sensoron();
InsResult st_ins_sensoroff();
InsResult st_ins_trackon();
InsResult st_ins_trackoff();
/// One pass of a sensor search with search data `index` (from 0): waits a second for the sensor to settle on the
/// search's job, then writes where it sees the seam into the position of `point`, by the frames in metres and radians.
InsResult st_ins_search(int index, rpc_se_point& point, const MATH64_Frame3& tool, const MATH64_Frame3& user);

// What the interpreter's events do.

void st_cb_start();       ///< Started or resumed: a search begins afresh.
void st_cb_pre_pause();   ///< A search under way waits.
void st_cb_open_prog();   ///< Opened, or back to main.
void st_cb_clr_motion();  ///< Without the package mutex.

/// The instruction unit's: registers the five instructions and their event callback.
void se_st_register();

}  // namespace tesmar
