// The search, stamping and seam-tracking packages, configured through the RPC of the real program.
#include <gmock/gmock.h>

#include "pendant/rpc/seam_tracking.h"
#include "pendant/rpc/search.h"
#include "pendant/rpc/stamping.h"
#include "pendant/rpc/system.h"
#include "tests/support/modbus_peer.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

TEST(ProcessPackages, KeepTheirSettingsAcrossARestartAndReachTheSensor) {
  ModbusPeer sensor(0, 300);
  sensor.set(2, 1);
  sensor.set(3, static_cast<std::uint16_t>(-150));
  RunningCell cell;
  Client* client = cell.client();

  const rpc_sensor_search_cfg search{.di_pin = 12, .search_len = 0.08, .search_vel = 0.01};
  rpc_stamp_cfg_t stamp{.work_mode = 3, .press_tdc = 7, .stamp_resp = 400, .sched = 2};
  stamp.host = rpc_stamp_text("press: \"one\"");
  rpc_st_sensordata_t laser{.id = 1, .protocol = st_protocol::General, .port = sensor.port(), .timeout = 1000};
  laser.host = rpc_st_text("127.0.0.1");
  ASSERT_TRUE(rpc_sensor_search_set_cfg(client, 4, search)) << cell.process().log();
  ASSERT_TRUE(rpc_stamp_set_cfg(client, stamp));
  ASSERT_TRUE(rpc_st_set_sensordata(client, 0, laser));

  ASSERT_TRUE(rpc_sys_set_int(client, rpc_param_category_enum::SeamTracking, kStSensorOn, 1));
  EXPECT_EQ(sensor.get(101), 1);
  rpc_st_info_t info;
  ASSERT_TRUE(rpc_st_get_info(client, info));
  EXPECT_EQ(std::tuple(info.state, info.y), std::tuple(st_sensor_state::Connected, -1.5F));

  ASSERT_EQ(cell.process().stop(), 0);
  cell.process().start();
  cell.reconnect();
  client = cell.client();
  rpc_sensor_search_cfg read_search;
  rpc_stamp_cfg_t read_stamp;
  rpc_st_sensordata_t read_laser;
  ASSERT_TRUE(rpc_sensor_search_get_cfg(client, 4, read_search) && rpc_stamp_get_cfg(client, read_stamp) &&
              rpc_st_get_sensordata(client, 0, read_laser));
  EXPECT_EQ(read_search, search);
  EXPECT_EQ(read_stamp, stamp);
  EXPECT_EQ(read_laser, laser);
  EXPECT_THAT(cell.process().log(), testing::Not(testing::HasSubstr("[error]")));
}

}  // namespace
}  // namespace tesmar::test
