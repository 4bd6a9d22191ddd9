// The seam-tracking family: the sensor, track and search definitions, the sensor's status and its calibration. An
// index out of range gets the error response.
#include "controller/core/numbers.h"
#include "controller/packages/seam/st_system.h"
#include "controller/rpc/families.h"

namespace tesmar {
namespace {

template <class Record>
auto reader(std::optional<Record> (*get)(int)) {
  return [get](const rpc_word& index) { return get(index.value); };
}

template <class Record>
auto writer(std::optional<bool> (*set)(int, const Record&)) {
  return [set](const rpc_indexed<Record>& request) { return set(request.index, request.value); };
}

/// The words that do not travel read as 0.
std::optional<rpc_st_sensordata_t> StGetSensordata_Handler(const rpc_word& index) {
  std::optional<rpc_st_sensordata_t> record = st_get_sensordata(index.value);
  if (record) record->reserved1 = record->reserved2 = {};
  return record;
}

std::optional<rpc_st_trackdata_t> StGetTrackdata_Handler(const rpc_word& index) {
  std::optional<rpc_st_trackdata_t> record = st_get_trackdata(index.value);
  if (record) record->reserved = {};
  return record;
}

std::optional<rpc_st_calib_result> StCalibSensorInHand_Handler(const rpc_st_calib_request& request) {
  if (!valid_index(request.sensor, kStSensors)) return std::nullopt;
  const st_calibration calibration = st_calib_sensor_in_hand(request.pairs);
  return rpc_st_calib_result{.result = 1, .error = calibration.error, .matrix = calibration.matrix};
}

std::optional<rpc_st_calib_result> StCalibSensorToHand_Handler(const rpc_st_calib_request& request) {
  if (!valid_index(request.sensor, kStSensors)) return std::nullopt;
  return rpc_st_calib_result{.result = st_calib_sensor_to_hand()};
}

}  // namespace

void rpc_st_setup(rpc_sock_server& server) {
  server.RegFunc(kRpcStGetSensordata, StGetSensordata_Handler);
  server.RegFunc(kRpcStSetSensordata, writer(st_set_sensordata));
  server.RegFunc(kRpcStGetTrackdata, StGetTrackdata_Handler);
  server.RegFunc(kRpcStSetTrackdata, writer(st_set_trackdata));
  server.RegFunc(kRpcStGetSearchdata, reader(st_get_searchdata));
  server.RegFunc(kRpcStSetSearchdata, writer(st_set_searchdata));
  server.RegFunc(kRpcStGetInfo, st_get_info);
  server.RegFunc(kRpcStCalibSensorInHand, StCalibSensorInHand_Handler);
  server.RegFunc(kRpcStCalibSensorToHand, StCalibSensorToHand_Handler);
}

}  // namespace tesmar
