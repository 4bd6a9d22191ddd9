/// The laser seam sensor over Modbus TCP: one driver, and a table of what the three kinds of sensor differ in. Only
/// the first sensor definition is driven.
///
/// Switching the laser on is what connects. Any failed exchange drops the connection, and the next laser-on makes
/// it again. Every exchange blocks up to the sensor's time-out, so none of this is for the real-time thread; one
/// mutex serialises all traffic and is taken after the package's.
#pragma once

#include <optional>

#include "rpc/seam_tracking.h"

namespace tesmar {

/// The first argument of `st_sensor_set`.
enum class st_sensor_command : int { Laser = 2, SearchMode = 3, TrackingMode = 4, Job = 5 };

/// A seam point in millimetres: x is always 0, y and z are the sensor's offsets of the seam; all 0 when it sees none.
struct st_sensor_point {
  float x = 0, y = 0, z = 0;
};

struct st_sensor_reading {
  st_sensor_state state = st_sensor_state::NoSensor;
  std::optional<st_sensor_point> point;  ///< Nothing when there is no sensor or it could not be read.
};

/// Takes the definition and selects its driver, which does not connect yet. Another protocol gives no sensor.
void st_sensor_open(const rpc_st_sensordata_t& definition);
void st_sensor_close();
/// The same definition or a changed one: the old connection goes.
void st_sensor_reopen(const rpc_st_sensordata_t& definition);

st_sensor_reading st_sensor_get_data();
/// The sensor's verdict. A refused laser-on is logged.
bool st_sensor_set(st_sensor_command command, int value);
/// The job the sensor was last given: 0 at first, -1 once the laser has been switched off.
int st_sensor_get_joint_num();

}  // namespace tesmar
