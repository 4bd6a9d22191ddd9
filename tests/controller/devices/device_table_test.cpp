// Every supported device on the simulated bus, judged by what arrives on the far side of the wire.
#include <gmock/gmock.h>

#include <map>

#include "controller/devices/ethercat/ecat_io.h"
#include "controller/devices/ethercat/supported_devices.h"
#include "tests/controller/devices/device_rig.h"

namespace tesmar::test {
namespace {

using testing::ElementsAre;

std::vector<ecat_support_item_t> rows_added_by(void (*add)(std::vector<ecat_support_item_t>&)) {
  std::vector<ecat_support_item_t> rows;
  add(rows);
  return rows;
}

TEST(DeviceTable, EveryDriveIsMatchedEnabledAndFollows) {
  const auto rows = rows_added_by(ecat_servo_add_driver);
  ASSERT_EQ(rows.size(), 42U);
  for (const ecat_support_item_t& row : rows) {
    SCOPED_TRACE(row.name);
    DeviceRig rig({{{.vendor_id = row.vendor_id, .product_code = row.product_code, .axes = row.count}}});
    rig.open();
    EXPECT_THAT(std::string(ecat_app_get_network().slaves[0].name), testing::StartsWith(std::string(row.name)));
    ASSERT_EQ(ecat_dev_get_servo_num(), row.count);

    rig.enable_drives(row.count);
    for (int axis = 0; axis < row.count; ++axis) rig.command(axis, {.position = -100'000 * (axis + 1)});
    for (int axis = 0; axis < row.count; ++axis) {
      EXPECT_EQ(bus::drive_position(axis + 1), -100'000 * (axis + 1));
      EXPECT_EQ(ecat_dev_read_servo_pos(axis), -100'000 * (axis + 1));
      EXPECT_TRUE(ecat_dev_read_servo(axis)->enabled);
      EXPECT_EQ(bus::parameter(0, {static_cast<std::uint16_t>(0x6040 + 0x800 * axis)}), 0x80U);
    }
    EXPECT_EQ(rig.log.errors(), "");
  }
}

TEST(DeviceTable, BrandsAreSpokenToInTheirOwnUnits) {
  // Commanded: ten turns a second backwards on a 17-bit encoder, and 25.7 % of the rated torque. Then error 0x1234.
  constexpr int kSpeed = -10 << 17;
  const struct {
    std::uint32_t vendor, product;
    int wire_velocity, wire_torque, velocity, torque;
    std::uint32_t error_code;
    bool told_the_period;
  } cases[] = {
      {0x99998888, 0x20001, kSpeed, 257, kSpeed, 257, 0x1234, true},
      {0x60A, 1, -600'000, 257, kSpeed, 257, 0x1234, true},
      {0x766, 0x402, -6000, 257, kSpeed, 257, 0x1234, true},
      {0x768, 1, -6000, 25, kSpeed, 250, 0x1234, false},
      {0x7E6, 0x53445633, kSpeed, 257, -286'331'153, 257, 0x1234, false},  // Reads its own target as 0.1 rpm.
      {0xAB, 0x1030, 10 * kSpeed, 257, kSpeed, 257, 0x1234, true},
      {0x66F, 77, kSpeed, 257, kSpeed, 257, 0x34, true},
      {0x556, 0x10305070, kSpeed, 257, kSpeed, 257, 0x34, false},
      {0x116C7, 0x3E0402, kSpeed, 257, kSpeed, 257, 0x1234, false},
      {0x1BA, 0x26483062, kSpeed, 257, kSpeed, 257, 0, true},
      {0xBD, 0x12D0000, kSpeed, 257, kSpeed, 257, 0, true},
      {0x5A5A5A, 0x3004, 0, 0, 0, 0, 0x1234, true},
      {0xCEBA, 0x16A2F, 0, 0, 0, 0, 0, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.vendor);
    DeviceRig rig({{{.vendor_id = each.vendor, .product_code = each.product, .axes = 1}}});
    rig.open().enable_drives(1);
    ecat_dev_servo_set_encoder_res_bit(0, 17);
    rig.command(0, {.velocity = kSpeed, .torque = 257});
    EXPECT_EQ(bus::last_set_point(1).velocity, each.wire_velocity);
    EXPECT_EQ(bus::last_set_point(1).torque, each.wire_torque);
    EXPECT_EQ(ecat_dev_read_servo(0)->velocity, each.velocity);
    EXPECT_EQ(ecat_dev_read_servo(0)->torque, each.torque);
    EXPECT_EQ(bus::parameter(0, {0x60C2, 1}) == 1U && bus::parameter(0, {0x60C2, 2}) == 0xFDU, each.told_the_period);

    bus::inject_drive_fault(1, 0x1234);
    rig.cycles(1);
    EXPECT_EQ(ecat_dev_read_servo(0)->error_code, each.error_code);
  }
}

TEST(DeviceTable, FamilyRowsServeTheProductsThatHaveNoRowOfTheirOwn) {
  const struct {
    std::uint32_t vendor, product;
    std::string_view name;
    ServoType type;
  } cases[] = {
      {0x748, 10, "SRV tsino RD2", ServoType::TsinoRd},
      {0x748, 7, "SRV tsino RA", ServoType::TsinoRd},
      {0x748, 5, "SRV tsino", ServoType::Tsino},
      {0x100000, 0xC010B, "SRV inovance 4in1", ServoType::Inovance},
      {0x100000, 0xC010D, "SRV inovance", ServoType::Inovance},
      {0x116C7, 0x7E0402, "SRV HC Y7", ServoType::HcY7},
      {0x60A, 1, "SRV ESTUN", ServoType::Unknown},
      {0x7FB, 1, "", ServoType::Ruking},
  };
  for (const auto& each : cases) {
    const ecat_support_item_t* row = find_supported_device(each.vendor, each.product);
    EXPECT_EQ(row ? device_name(*row, each.product) : "", each.name);
    EXPECT_EQ(servo_type_of(each.vendor, each.product), each.type) << each.name;
  }
}

struct Channels {
  int di = 0, dout = 0, ai = 0, ao = 0, encoders = 0;
  int full_scale = 65535;
  int encoder_bits = 32;
};

constexpr int kProbedBits = 640;

std::vector<int> output_bits_set() {
  std::vector<int> bits;
  for (int bit = 0; bit < kProbedBits; ++bit) {
    if (bus::output_bit(0, bit)) bits.push_back(bit);
  }
  return bits;
}

/// Raises each input bit of slave 0 in turn. Every channel must answer to a run of bits of its own, in their order.
void expect_inputs(DeviceRig& rig, const Channels& expected) {
  std::vector<int> di, ai, encoders;
  for (int bit = 0; bit < kProbedBits; ++bit) {
    bus::set_input_bit(0, bit, true);
    rig.cycles(1);
    const EcatIoImage image = ecat_io_read_all();
    for (int i = 0; i < 64; ++i) {
      if (image.di[i]) di.push_back(i);
      if (image.ai[i] == 0x800 * 10'000 / expected.full_scale) ai.push_back(i);
      if (i < kEcatEncoderCount && image.encoders[i] % (std::int64_t{1} << expected.encoder_bits) != 0) {
        encoders.push_back(i);
      }
    }
    bus::set_input_bit(0, bit, false);
  }
  const auto each_in_order = [](int count, int times) {
    std::vector<int> channels;
    for (int i = 0; i < count * times; ++i) channels.push_back(i / times);
    return channels;
  };
  EXPECT_EQ(di, each_in_order(expected.di, 1));
  EXPECT_EQ(ai, each_in_order(expected.ai, 1));
  EXPECT_EQ(encoders, each_in_order(expected.encoders, expected.encoder_bits));
}

/// Raises one output after the other. Each must raise bits of its own, and one past the last must raise none.
void expect_outputs(DeviceRig& rig, const Channels& expected) {
  std::size_t raised = output_bits_set().size();
  const auto newly_raised = [&] {
    rig.cycles(1);
    const std::size_t before = std::exchange(raised, output_bits_set().size());
    return static_cast<int>(raised - before);
  };
  for (int pin = 0; pin <= expected.dout; ++pin) {
    ecat_io_write_do(pin, true);
    EXPECT_EQ(newly_raised(), pin < expected.dout) << "DO " << pin;
  }
  for (int channel = 0; channel <= expected.ao; ++channel) {
    ecat_io_write_ao(channel, 10'000);
    EXPECT_EQ(newly_raised(), channel < expected.ao ? std::popcount<unsigned>(expected.full_scale) : 0) << channel;
  }
}

void expect_channels(const bus::SlaveDescription& slave, const Channels& expected) {
  DeviceRig rig({{slave, bus::plain_drive()}});
  rig.open();
  expect_inputs(rig, expected);
  expect_outputs(rig, expected);
  EXPECT_EQ(rig.log.errors(), "");
}

TEST(DeviceTable, EveryIoDeviceExchangesAllItsChannels) {
  const std::map<std::string_view, Channels> unlike_16_and_16 = {
      {"IO EC4_AO4V1_D1", {8, 8, 0, 4}},
      {"IO EC6_EP2000", {}},
      {"IO zelk1", {24, 16, 4, 2, 0, 4095}},
      {"IO zelk2", {16, 16, 4, 2, 0, 4095}},
      {"IO BESTBOT V1", {32, 32, 2, 2, 2, 4095}},
      {"IO BESTBOT V2", {24, 24, 2, 2, 2, 4095}},
      {"IO GENE V1", {24, 24, 2, 2, 2, 4095}},
      {"EIO-200", {16, 16, 2, 2, 1, 4095}},
      {"EIO-200B", {16, 16, 2, 2, 2, 4095}},
      {"EX_1100", {}},
      {"EK1100", {}},
      {"EL1809", {16}},
      {"EL2809", {0, 16}},
      {"EL5101", {.encoders = 1, .encoder_bits = 16}},
      {"HUB old", {}},
      {"HUB", {}},
      {"IO ID16", {16}},
      {"IO OD16", {0, 16}},
      {"IO MD16", {8, 8}},
      {"IO ID32", {32}},
      {"IO OD32", {0, 32}},
      {"IO AD04", {.ai = 4, .full_scale = 32000}},
      {"IO DA04", {.ao = 4, .full_scale = 32000}},
      {"IO AX58200", {16, 16, 2}},
      {"WAGO coupler", {}},
      {"MOKA IO R4A", {16, 16, 0, 2, 2, 4095}},
  };
  const auto rows = rows_added_by(ecat_io_add_driver);
  ASSERT_EQ(rows.size(), 40U);
  for (const ecat_support_item_t& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(find_supported_device(row.vendor_id, row.product_code)->name, row.name);
    const auto listed = unlike_16_and_16.find(row.name);
    expect_channels({row.vendor_id, row.product_code},
                    listed != unlike_16_and_16.end() ? listed->second : Channels{16, 16});
  }
}

bus::SlaveDescription ex_1100(std::vector<std::uint32_t> modules) {
  return {.vendor_id = 0x444543, .product_code = 1, .modules = std::move(modules)};
}

TEST(Couplers, EveryKindOfModuleIsDetectedAndExchanges) {
  expect_channels(ex_1100({1, 5, 2, 48, 63, 3, 7, 66, 68, 13, 76}), {56, 56, 12, 12, 1});
  expect_channels({.vendor_id = 0x21,
                   .product_code = 0x7500354,
                   .modules = {0x80000081, 0x80000082, 0x80000101, 0x046641AD, 0x80000102, 0x0496259C}},
                  {24, 24, 10, 0, 0, 32761});
}

TEST(Couplers, TheListEndsAtAnEmptySlotOrAnErrorAndSkipsWhatIsUnknown) {
  DeviceRig rig({{ex_1100({999, 48, 0, 1}), ex_1100({1, 1})}});
  bus::set_parameter(1, {0xF050, 0}, 3);
  rig.open();
  EXPECT_EQ(ecat_app_get_network().slaves[0].count, 2);
  EXPECT_EQ(ecat_app_get_network().slaves[1].count, 2);
  EXPECT_EQ(rig.log.text_of(102064), "ECAT unknown sub module found, slave 1 vid 444543, pcode 1, module 1  0x3e7");
  EXPECT_EQ(rig.log.count(102062), 1);
  EXPECT_THAT(output_bits_set(), ElementsAre(3)) << "the encoder module is told to count";
}

TEST(Couplers, ADeviceThatDoesNotFitIsLeftOutAndLaterOnesAreStillBuilt) {
  // 272 inputs, then 32 that do not fit, then 16 that do.
  std::vector<bus::SlaveDescription> slaves{ex_1100(std::vector(8, 63U)), bus::plain_io_module(), ex_1100({63, 2})};
  DeviceRig rig({slaves});
  rig.open();
  bus::set_input(2, {0x6010, 16}, 1);
  rig.cycles(1);
  EXPECT_TRUE(ecat_io_read_di(287));
  EXPECT_EQ(rig.log.count(102059), 1);
}

}  // namespace
}  // namespace tesmar::test
