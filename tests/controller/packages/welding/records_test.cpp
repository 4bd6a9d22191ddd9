// The package's records: in its files, and on the wire.
#include <gmock/gmock.h>

#include "controller/devices/io/io.h"
#include "controller/motion/interface/mot.h"
#include "controller/packages/welding/aw_math.h"
#include "controller/packages/welding/aw_shared_data.h"
#include "controller/packages/welding/record_ring.h"
#include "pendant/rpc/files.h"
#include "pendant/rpc/system.h"
#include "pendant/rpc/welding.h"
#include "tests/support/rpc_cell.h"

namespace tesmar::test {
namespace {

using namespace testing;
using enum aw_welder_table;

constexpr std::string_view kAwkward = "a\"b\\c: #{[焊\n'";

/// Every word differs. As a number it is small, and as a real one that six decimals hold.
template <class Record>
Record patterned(std::initializer_list<std::pair<int, int>> real_words) {
  std::array<std::int32_t, sizeof(Record) / 4> words;
  for (int i = 0; i < std::ssize(words); ++i) words[i] = i + 1;
  for (const auto& [first, last] : real_words) {
    for (int i = first / 4; i <= last / 4; ++i) words[i] = std::bit_cast<std::int32_t>(float(i) + 0.25F);
  }
  return std::bit_cast<Record>(words);
}

TEST(WeldingRecords, ReadBackFromTheirFilesAsTheyWereSent) {
  auto weld = patterned<rpc_aw_welddata_t>({{60, 68}, {84, 88}, {100, 108}, {120, 136}});
  auto weave = patterned<rpc_aw_weavedata_t>({{56, 68}, {80, 96}});
  auto welder = patterned<rpc_aw_welderdata_t>({{120, 128}, {184, 436}, {452, 452}});
  const auto options = patterned<rpc_aw_system_config_t>({{20, 28}, {40, 44}, {52, 52}, {64, 64}});
  weld.desc = weave.desc = welder.host = kAwkward;
  welder.name = rpc_aw_text(std::string(47, 'n'));  // The longest that the file gives back.

  RpcCell cell;
  Client* client = cell.client();
  ASSERT_TRUE(rpc_aw_set_welddata(client, 31, weld) && rpc_aw_set_weavedata(client, 2, weave) &&
              rpc_aw_set_welderdata(client, Active, 3, welder) && rpc_aw_set_welderdata(client, User, 31, welder) &&
              rpc_aw_set_system_config(client, options));
  cell.restart();

  const auto read = [&]<class Record>(bool (*get)(Client*, int, Record&), int index) {
    Record record;
    EXPECT_TRUE(get(client, index, record));
    return record;
  };
  weld.id = 32;
  weave.id = 3;
  welder.id = 32;
  welder.name = {std::string(47, 'n')};
  rpc_aw_welderdata_list_t list;
  rpc_aw_welderdata_t active;
  rpc_aw_system_config_t read_options;
  ASSERT_TRUE(rpc_aw_get_welderdata_list(client, list) && rpc_aw_get_welderdata(client, Active, 3, active) &&
              rpc_aw_get_system_config(client, read_options));
  EXPECT_EQ(read(rpc_aw_get_welddata, 31), weld);
  EXPECT_EQ(read(rpc_aw_get_weavedata, 2), weave);
  EXPECT_EQ(list.user[31], welder);
  EXPECT_EQ(std::pair(active.id, active.host), std::pair(4, welder.host));
  EXPECT_EQ(read_options, options);

  // Each key has the word of its offset.
  EXPECT_THAT(cell.files().read("config/welddata.yml"),
              AllOf(StartsWith("---\nitems:\n- id: 1\n  desc: \"Fillet"), EndsWith(R"(
  ign: {prog: 14, mode: 15, A: 15.250000, V: 16.250000}
  ign_otf: 19
  weld: {prog: 20, mode: 21, A: 21.250000, V: 22.250000}
  exting: {prog: 24, mode: 25, A: 25.250000, V: 26.250000}
  anti_stick: {prog: 29, mode: 30, A: 30.250000, V: 31.250000}
  time: {ign: 17.250000, exting: 27.250000, anti_stick: 32.250000, preflow: 33.250000, postflow: 34.250000}
...
)")));
  EXPECT_THAT(cell.files().read("config/welder.yml"),
              AllOf(HasSubstr("comm: {type: 16, protocol: 111, host: "), HasSubstr(R"(
  time: {ign_max: 30.250000, ign_check: 31.250000, exting_check: 32.250000, arcoff_timeout: 113.250000}
  do_pin: {ign: 34, wf_fwd: 35, wf_bwd: 36, gas_test: 37, gte: 38}
  di_pin: {arc_ok: 39, ready: 40, gt: 41, stick: 42}
  ao_pin: {curr: 43, volt: 44}
  ai_pin: {curr: 45, volt: 46}
  ao_curr_map: [46.250000,47.250000,)")));
}

TEST(WeldingRecords, BadRequestsAndFailedSavesChangeNothing) {
  RpcCell cell;
  Client* client = cell.client();
  const aw_shared_data_t before = aw_get_shared_data();
  rpc_aw_welddata_t weld;
  rpc_aw_welderdata_t welder;
  EXPECT_FALSE(rpc_aw_get_welddata(client, 32, weld) || cell.log().has(201028));
  EXPECT_FALSE(rpc_call(client, kRpcAwGetWeavedata, {-1}));
  EXPECT_TRUE(cell.log().has(201028));
  EXPECT_FALSE(rpc_call(client, kRpcAwSetWelddata, {.index = 32}));
  EXPECT_FALSE(rpc_aw_get_welderdata(client, Active, 4, welder) ||
               rpc_aw_get_welderdata(client, aw_welder_table{3}, 0, welder));
  EXPECT_TRUE(rpc_aw_get_welderdata(client, System, 31, welder));
  EXPECT_FALSE(rpc_aw_set_welderdata(client, System, 0, welder).exchanged);
  EXPECT_FALSE(rpc_arcweld_search(client, {}).exchanged);
  EXPECT_EQ(cell.call(6010).size(), 0U);
  EXPECT_FALSE(rpc_sys_set_int(client, rpc_param_category_enum::ArcWelding, "aw_unknown", 1));

  for (const char* file : {"welddata", "weavedata", "welder", "aw"}) {
    cell.files().block_saving(std::string("config/") + file + ".yml");
  }
  for (const RpcResult result : {rpc_aw_set_welddata(client, 0, {}), rpc_aw_set_weavedata(client, 0, {}),
                                 rpc_aw_set_welderdata(client, Active, 0, {}), rpc_aw_set_system_config(client, {})}) {
    EXPECT_TRUE(result.exchanged && !result);
  }
  for (const int message : {205015, 205020, 205010, 205005}) EXPECT_TRUE(cell.log().has(message)) << message;
  const aw_shared_data_t after = aw_get_shared_data();
  EXPECT_TRUE(after.welddata == before.welddata && after.weavedata == before.weavedata &&
              after.welders == before.welders && after.options == before.options);
}

TEST(WeldingRecords, ASlaveAddressIsItsLowEightBitsInTheFileTheSetterAndADownload) {
  constexpr std::array<std::pair<int, int>, 3> kSlaves = {{{300, 44}, {511, 255}, {1000, 232}}};
  const std::string welders = "items: [{comm: {slave: 300}}, {comm: {slave: 511}}, {comm: {slave: 1000}}]\n";
  RpcCell cell;
  Client* client = cell.client();
  cell.files().write("config/welder.yml", welders);
  cell.files().write("config/welderusr.yml", welders);
  cell.restart();
  const auto slave = [&](aw_welder_table table, int index) {
    rpc_aw_welderdata_t welder;
    EXPECT_TRUE(rpc_aw_get_welderdata(client, table, index, welder));
    return welder.slave;
  };
  for (int index = 0; const auto& [written, read] : kSlaves) {
    SCOPED_TRACE(written);
    EXPECT_EQ(slave(Active, index), read);
    EXPECT_EQ(slave(User, index), read);
    ++index;
  }
  EXPECT_FALSE(cell.files().exists("config/welder.yml.bad"));
  EXPECT_FALSE(cell.log().has(201117)) << cell.log().dump();

  // What is set is in force as the next start reads it, and a file that holds such a slave is taken for that start.
  ASSERT_TRUE(rpc_aw_set_welderdata(client, User, 5, {.slave = 300}));
  EXPECT_EQ(slave(User, 5), 44);
  EXPECT_TRUE(
      rpc_sys_download_file(client, rpc_sys_folder_enum::Config, "welder.yml", "items: [{comm: {slave: 1000}}]\n"));
  cell.restart();
  EXPECT_EQ(slave(User, 5), 44);
  EXPECT_EQ(slave(Active, 0), 232);
}

TEST(WeldingRecords, TheCollisionInputTakesEffectWhenSaved) {
  RpcCell cell;
  io_write_ext_di(39, true);
  ASSERT_TRUE(rpc_aw_set_system_config(cell.client(), {.collision_enabled = 1, .collision_di = 40}));
  cell.run_for(0.2);
  EXPECT_FALSE(mot_get_motion_info().collision_input);
  io_write_ext_di(39, false);
  EXPECT_TRUE(cell.run_until([] { return mot_get_motion_info().collision_input; }, 1));
}

TEST(WeldingFiles, AMissingOneNeitherHidesTheLaterOnesNorClearsTheDefaultWelder) {
  const TempCell files;
  LogWatcher log;
  aw_shared_data_t data = aw_init_conf();
  aw_load_conf(data);
  EXPECT_EQ(data.welddata[0], rpc_aw_welddata_t{});
  EXPECT_EQ(data.welders, aw_init_conf().welders);
  EXPECT_EQ(log.dump(), "");

  files.write("config/welddata.yml", "items: [7, {id: 9}]");
  files.write("config/weavedata.yml", "items: []");
  files.write("config/welder.yml", "items: [{comm: {slave: 300}, ao_curr_map: [1, 2, 3]}, word, {id: 3}]");
  files.write("config/welderusr.yml", "items: [{}, {}, {}, {}, {id: 5}]");
  files.write("config/aw.yml", "restart: {times: 4}");
  aw_load_conf(data);
  EXPECT_TRUE(log.has(205025) && log.has(205008) && log.has(205003));
  EXPECT_EQ(data.welddata[1].id, 9);
  EXPECT_EQ(data.welders[0], (rpc_aw_welderdata_t{.welding_type = aw_welding_type::MigMag,
                                                  .work_mode = aw_work_mode::Single,
                                                  .comm_type = aw_comm_type::Io,
                                                  .timeout = 1000,
                                                  .ao_curr_map = {{{1, 2}}},
                                                  .slave = 44}));
  EXPECT_EQ(data.welders[2].id, 0);
  EXPECT_EQ(data.models.user[4], rpc_aw_welderdata_t{.id = 5});
  EXPECT_EQ(data.options, (rpc_aw_system_config_t{1, 1, 1, 0, 4}));

  files.write("config/weavedata.yml", "items: [");
  EXPECT_FALSE(aw_load_weavedatas(kAwWeavedataPath, data.weavedata));
  EXPECT_TRUE(log.has(205019));
}

TEST(WeldGeometry, MeasuresAnArcAboutItsAxis) {
  const auto length = [](MATH64_Vector3 end, MATH64_Vector3 axis) {
    const auto circle = aw_math_calc_circle_by_2p_and_norm({0.1, 0, 0.3}, end, {}, axis);
    return circle ? circle->arc_length / MATH_Pi : -1;
  };
  EXPECT_NEAR(length({0, 0.1, 0}, {0, 0, 2}), 0.05, 1e-12);
  EXPECT_NEAR(length({0, 0.1, 0}, {0, 0, -1}), 0.15, 1e-12);
  EXPECT_NEAR(length({0, 0.2, 0}, kUnitZ), 1.0 / 15, 1e-12);
  EXPECT_EQ(length({0.1, 0, 0}, kUnitZ), -1);
  EXPECT_EQ(length({0, 0, 1}, kUnitZ), -1);
}

TEST(RecordRing, OverwritesItsOldestRecord) {
  RecordRing<char, 3> ring;
  for (const char record : {'a', 'b', 'c', 'd'}) ring.push(record);
  EXPECT_EQ(std::tuple(ring.size(), ring.oldest(), ring.newest(), ring.newest(2)), std::tuple(3, 'b', 'd', 'b'));
  ring.pop_oldest();
  ring.pop_newest();
  EXPECT_EQ(std::tuple(ring.size(), ring.oldest(), ring.newest()), std::tuple(1, 'c', 'c'));
}

}  // namespace
}  // namespace tesmar::test
