// The I/O devices of the supported-device table.
#include "controller/devices/ethercat/pdo_notation.h"
#include "controller/devices/ethercat/supported_devices.h"

namespace tesmar {
namespace {

using namespace pdo;
using ethercat::Object;

constexpr Watchdog kOff = Watchdog::Disabled;
constexpr std::uint32_t kTwelveBits = 4095;
constexpr std::uint32_t kHcFullScale = 32000;

/// A kind of device, which several rows may share.
struct Model {
  PdoLayout layout;
  std::variant<ServoObjects, IoObjects, CouplerKind> signals = IoObjects{};
};

/// A PDO that holds a single byte.
ethercat::Pdo byte_pdo(std::uint16_t pdo, int index, int subindex) { return {pdo, entry(index, subindex, 8)}; }

Model plain_16_16() {
  return {with_mailbox(out({{0x1600, entry(0x7000, 1, 16)}}), in({{0x1A00, entry(0x6000, 1, 16)}})),
          IoObjects{.di = {16, {{0x6000, 1}}}, .dout = {16, {{0x7000, 1}}}}};
}

Model ec4_ao4() {
  return {with_mailbox(out({{0x1600, join({array(0x7000, 4, 16), entry(0x7001, 1, 8)})}, {0, {}}}),
                       in({byte_pdo(0x1A00, 0x6000, 1)})),
          IoObjects{.di = {8, {{0x6000, 1}}}, .dout = {8, {{0x7001, 1}}}, .ao = {4, {{0x7000, 1}}}}};
}

Model without_process_data() { return {with_mailbox(out(), in())}; }

Model hub() { return {}; }

Model zelk(int inputs) {
  return {with_mailbox(out({{0x1600, array(0x7000, 16, 1)}, {0x1601, array(0x7010, 2, 16)}}),
                       in({{0x1A00, array(0x6000, inputs, 1)}, {0x1A01, array(0x6010, 4, 16)}})),
          IoObjects{.di = {inputs, {{0x6000, 1}}},
                    .dout = {16, {{0x7000, 1}}},
                    .ai = {4, {{0x6010, 1}}},
                    .ao = {2, {{0x7010, 1}}},
                    .full_scale = kTwelveBits}};
}

/// The frame has 32 points each way, however many are wired.
Model bestbot(int points, const Entries& further_outputs) {
  return {with_mailbox(
              out({{0x1600, join({array(0x7000, 32, 1), further_outputs})}, {0x1601, array(0x7010, 2, 16)}}),
              in({{0x1A00, array(0x6000, 32, 1)}, {0x1A01, array(0x6010, 2, 16)}, {0x1A02, array(0x6020, 4, 32)}})),
          IoObjects{.di = {points, {{0x6000, 1}}},
                    .dout = {points, {{0x7000, 1}}},
                    .ai = {2, {{0x6010, 1}}},
                    .ao = {2, {{0x7010, 1}}},
                    .encoders = {2, {{0x6020, 1}}},
                    .full_scale = kTwelveBits,
                    .encoder_stride = 8}};
}

Model em32dx() {
  return {{out({{0x1600, entry(0x0F00, 1, 16)}}), in({{0x1A00, entry(0x1002, 1, 16)}})},
          IoObjects{.di = {16, {{0x1002, 1}}}, .dout = {16, {{0x0F00, 1}}}}};
}

PdoLayout eio_layout(const Entries& counter) {
  return with_mailbox(out({{0x1601, join({entry(0x7011, 0, 16), entry(0x7012, 0, 16), entry(0x7013, 0, 16)})}}),
                      in({{0x1A00, join({entry(0x6001, 0, 16), counter})},
                          {0x1A02, join({entry(0x6002, 0, 16), entry(0x6003, 0, 16)})}}));
}

Model eio_100() {
  return {eio_layout(join({entry(0x6004, 0, 16), entry(0x6005, 0, 16)})),
          IoObjects{.di = {16, {{0x6001, 0}}}, .dout = {16, {{0x7011, 0}}}}};
}

Model eio_100b() {
  return {{out({byte_pdo(0x1600, 0x7001, 1)}), out({byte_pdo(0x1601, 0x7001, 2)}),
           in({byte_pdo(0x1A00, 0x6001, 1), byte_pdo(0x1A01, 0x6001, 2)})},
          IoObjects{.di = {16, {{0x6001, 1}}}, .dout = {16, {{0x7001, 1}, {0x7001, 2}}}}};
}

Model eio_200() {
  return {eio_layout(entry(0x6004, 0, 32)), IoObjects{.di = {16, {{0x6001, 0}}},
                                                      .dout = {16, {{0x7011, 0}}},
                                                      .ai = {2, {{0x6002, 0}}},
                                                      .ao = {2, {{0x7012, 0}}},
                                                      .encoders = {1, {{0x6004, 0}}},
                                                      .full_scale = kTwelveBits}};
}

Model eio_200b() {
  const Entries outputs = {{{0x7000, 1}, 32}, {{0x7000, 2}, 32}, {{0x7000, 3}, 16},
                           {{0x7000, 4}, 16}, {{0x7000, 5}, 32}, {{0x7000, 6}, 16},
                           {{0x7000, 7}, 16}, {{0x7000, 8}, 16}, {{0x7000, 9}, 32}};
  const Entries inputs = {{{0x6000}, 32}, {{0x6001}, 32}, {{0x6002}, 16}, {{0x6003}, 16},
                          {{0x6004}, 32}, {{0x6005}, 16}, {{0x6006}, 16}, {{0x6007}, 16},
                          {{0x6008}, 32}, {{0x6009}, 32}, {{0x600A}, 32}, {{0x600B}, 32}};
  return {with_mailbox(out({{0x1600, outputs}}), in({{0x1A00, inputs}}, kOff)),
          IoObjects{.di = {16, {{0x6005, 0}}},
                    .dout = {16, {{0x7000, 6}}},
                    .ai = {2, {{0x6006, 0}, {0x6007, 0}}},
                    .ao = {2, {{0x7000, 7}, {0x7000, 8}}},
                    .encoders = {2, {{0x6008, 0}, {0x6009, 0}}},
                    .full_scale = kTwelveBits}};
}

/// A sync manager for each output byte. Some makers number their PDOs the wrong way round, and want them sent so.
Model bytewise_16_16(std::uint16_t output_pdo, std::uint16_t input_pdo) {
  return {{out({byte_pdo(output_pdo, 0x3101, 1)}), out({byte_pdo(output_pdo + 1, 0x3101, 2)}),
           in({byte_pdo(input_pdo, 0x3001, 1), byte_pdo(input_pdo + 1, 0x3001, 2)}, kOff)},
          IoObjects{.di = {16, {{0x3001, 1}, {0x3001, 2}}}, .dout = {16, {{0x3101, 1}, {0x3101, 2}}}}};
}

Model ex_1100() { return {with_mailbox(out(), in({}, kOff)), CouplerKind::Ex1100}; }

Model el1809() {
  return {{in(repeated(0x1A00, 1, 16, entry(0x6000, 1, 1), 0x10))}, IoObjects{.di = {16, {{0x6000, 1}}}}};
}

Model el2809() {
  return {
      {out(repeated(0x1600, 1, 8, entry(0x7000, 1, 1), 0x10)), out(repeated(0x1608, 1, 8, entry(0x7080, 1, 1), 0x10))},
      IoObjects{.dout = {16, {{0x7000, 1}, {0x7080, 1}}}}};
}

Model el5101() {
  return {with_mailbox(out({{0x1600, join({entry(0x7000, 1, 8), entry(0x7000, 2, 16)})}}),
                       in({{0x1A00, join({entry(0x6000, 1, 8), entry(0x6000, 2, 16), entry(0x6000, 3, 16)})}})),
          IoObjects{.encoders = {1, {{0x6000, 2}}}, .encoder_bits = 16, .control = Object{0x7000, 1}}};
}

/// Digital channels whose every byte is subindex 1 of an object of its own.
IoChannels byte_objects(int first_index, int points) {
  IoChannels channels{points};
  for (int i = 0; i < points / 8; ++i) channels.entries.push_back({static_cast<std::uint16_t>(first_index + i), 1});
  return channels;
}

Model hc_inputs(int points) {
  return {{in(repeated(0x1A00, 1, points / 8, entry(0x6000, 1, 8), 1))}, IoObjects{.di = byte_objects(0x6000, points)}};
}

Model hc_outputs(int points) {
  PdoLayout layout;
  for (const ethercat::Pdo& pdo : repeated(0x1600, 1, points / 8, entry(0x7000, 1, 8), 1)) layout.push_back(out({pdo}));
  return {layout, IoObjects{.dout = byte_objects(0x7000, points)}};
}

Model hc_mixed_16() {
  return {{out({byte_pdo(0x1600, 0x7000, 1)}), in({byte_pdo(0x1A00, 0x6000, 1)})},
          IoObjects{.di = {8, {{0x6000, 1}}}, .dout = {8, {{0x7000, 1}}}}};
}

Model hc_mixed_32() {
  return {{out({byte_pdo(0x1600, 0x7000, 1)}), out({byte_pdo(0x1601, 0x7001, 1)}),
           in({byte_pdo(0x1A00, 0x6000, 1), byte_pdo(0x1A01, 0x6000, 2)})},
          IoObjects{.di = {16, {{0x6000, 1}, {0x6000, 2}}}, .dout = byte_objects(0x7000, 16)}};
}

Model hc_ad04() {
  return {with_mailbox(out(), in(repeated(0x1A01, 4, 4, entry(0x6010, 1, 16), 0x40))),
          IoObjects{.ai = {4, {{0x6010, 1}, {0x6050, 1}, {0x6090, 1}, {0x60D0, 1}}}, .full_scale = kHcFullScale}};
}

Model hc_da04() {
  return {with_mailbox(out({{0x1600, entry(0x7010, 1, 16)},
                            {0x1601, entry(0x7010, 2, 16)},
                            {0x1602, entry(0x7010, 3, 16)},
                            {0x1603, entry(0x7010, 4, 16)}}),
                       in()),
          IoObjects{.ao = {4, {{0x7010, 1}, {0x7010, 2}, {0x7010, 3}, {0x7010, 4}}}, .full_scale = kHcFullScale}};
}

// The second series numbers its PDOs the wrong way round.

Model hc2_inputs() {
  return {{in({byte_pdo(0x1600, 0x3001, 1), byte_pdo(0x1601, 0x3001, 2)})},
          IoObjects{.di = {16, {{0x3001, 1}, {0x3001, 2}}}}};
}

Model hc2_outputs() {
  return {{out({byte_pdo(0x1A00, 0x3101, 1), byte_pdo(0x1A01, 0x3101, 2)})},
          IoObjects{.dout = {16, {{0x3101, 1}, {0x3101, 2}}}}};
}

Model hc2_mixed() {
  return {{out({byte_pdo(0x1A00, 0x3101, 1)}), in({byte_pdo(0x1600, 0x3001, 1)})},
          IoObjects{.di = {8, {{0x3001, 1}}}, .dout = {8, {{0x3101, 1}}}}};
}

Model ax58200() {
  return {with_mailbox(out({{0x1600, entry(0x7000, 1, 16)}, {0x1602, entry(0x7001, 1, 16)}}),
                       in({{0x1A00, entry(0x6000, 1, 16)}, {0x1A02, array(0x6001, 8, 16)}})),
          IoObjects{.di = {16, {{0x6000, 1}}},
                    .dout = {16, {{0x7000, 1}}},
                    .ai = {2, {{0x6001, 1}}},
                    .control = Object{0x7001, 1}}};
}

/// The coupler's own control and status come before the modules' PDOs.
Model wago() {
  const Entries control = join({array(0xF200, 4, 1), gap(12), entry(0xF200, 5, 16)});
  const Entries status = join({array(0xF100, 4, 1), gap(11), entry(0x10F3, 4, 1), entry(0xF100, 5, 16)});
  return {with_mailbox(out({{0x16FF, control}}), in({{0x1AFF, status}}, kOff), kOff), CouplerKind::Wago};
}

Model moka() {
  const Entries tail = {{{0x6100}, 32}, {{0x6101}, 32}, {{0x6102}, 16}, {{0x6103}, 16}, {{0x6104}, 32}};
  const Entries outputs = join({array(0x7000, 16, 1), entry(0x7000, 0x11, 16), entry(0x7000, 0x12, 16),
                                entry(0x7000, 0x13, 32), shifted(tail, 0x1000)});
  const Entries inputs = join({array(0x6000, 16, 1), entry(0x6000, 0x11, 32), entry(0x6000, 0x12, 32), tail});
  return {with_mailbox(out({{0x1600, outputs}}), in({{0x1A00, inputs}}, kOff), kOff),
          IoObjects{.di = {16, {{0x6000, 1}}},
                    .dout = {16, {{0x7000, 1}}},
                    .ao = {2, {{0x7000, 0x11}, {0x7000, 0x12}}},
                    .encoders = {2, {{0x6000, 0x11}, {0x6000, 0x12}}},
                    .full_scale = kTwelveBits}};
}

struct IoRow {
  std::uint32_t vendor_id;
  std::uint32_t product_code;
  std::string_view name;
  int modules;
  Model model;
  bool distributed_clock = false;
};

}  // namespace

void ecat_io_add_driver(std::vector<ecat_support_item_t>& rows) {
  const IoRow table[] = {
      {0x00884443, 0x00000004, "IO EC4_1616A", 1, plain_16_16()},
      {0x00884443, 0x00000006, "IO EC4_1616B", 1, plain_16_16()},
      {0x00884443, 0x00000012, "IO EC4_AO4V1_D1", 1, ec4_ao4()},
      {0x00884443, 0x00000024, "IO EC6_EP2000", 1, without_process_data()},
      {0x99998888, 0x00000001, "IO zelk1", 1, zelk(24)},
      {0x99998888, 0x00000004, "IO zelk2", 1, zelk(16)},
      {0x1234ABCD, 0x00010001, "IO BESTBOT V1", 1, bestbot(32, entry(0x7000, 0x21, 16))},
      {0x1234ABCD, 0x00020001, "IO BESTBOT V2", 1, bestbot(24, entry(0x7000, 0x21, 16))},
      {0x00004321, 0x00000130, "IO EM32DX-E1", 1, em32dx()},
      {0x123F4560, 0x00010001, "IO GENE V1", 1, bestbot(24, {})},
      {0x00000025, 0x00000520, "EIO-100", 1, eio_100()},
      {0x00000025, 0x00001235, "EIO-100B", 1, eio_100b()},
      {0x00000025, 0x00000519, "EIO-200", 1, eio_200()},
      {0x00000025, 0x00000530, "EIO-200B", 1, eio_200b()},
      {0x00077777, 0x00000016, "EIO-100B", 1, bytewise_16_16(0x1600, 0x1A00)},
      {0x00444543, 0x00000204, "EC-HH00-C0NN", 1, plain_16_16()},
      {0x00444543, 0x00000205, "EC-HH00-C1NN", 1, plain_16_16()},
      {0x00444543, 0x00000001, "EX_1100", 0, ex_1100()},
      {0x00444543, 0x00000002, "EX_1100", 0, ex_1100()},
      {0x00000002, 0x044C2C52, "EK1100", 0, without_process_data()},
      {0x00000002, 0x07113052, "EL1809", 1, el1809()},
      {0x00000002, 0x0AF93052, "EL2809", 1, el2809()},
      {0x00000002, 0x13ED3052, "EL5101", 1, el5101()},
      {0xF0000001, 0x00001616, "HUB old", 1, hub(), true},
      {0x000116C7, 0x00000107, "HUB", 1, hub(), true},
      {0x000116C7, 0x1211EB40, "IO ID16", 1, hc_inputs(16)},
      {0x000116C7, 0x1211EB42, "IO OD16", 1, hc_outputs(16)},
      {0x000116C7, 0x1211EB44, "IO MD16", 1, hc_mixed_16()},
      {0x000116C7, 0x1211EB15, "IO ID32", 1, hc_inputs(32)},
      {0x000116C7, 0x1211EB16, "IO OD32", 1, hc_outputs(32)},
      {0x000116C7, 0x1211EB17, "IO MD32", 1, hc_mixed_32()},
      {0x000116C7, 0x00000104, "IO AD04", 1, hc_ad04()},
      {0x000116C7, 0x00000105, "IO DA04", 1, hc_da04()},
      {0x000116C7, 0x00039252, "IO ID16", 1, hc2_inputs()},
      {0x000116C7, 0x00029252, "IO OD16", 1, hc2_outputs()},
      {0x000116C7, 0x00049252, "IO MD16", 1, hc2_mixed()},
      {0x00000C48, 0x80000800, "IO AX58200", 1, ax58200()},
      {0x00000021, 0x07500354, "WAGO coupler", 0, wago()},
      {0x00000A19, 0x00000F3D, "MOKA IO R4A", 1, moka()},
      {0x00000B95, 0x00010200, "JTC IO 1616", 1, bytewise_16_16(0x1A00, 0x1600)},
  };
  for (const IoRow& row : table) {
    rows.push_back({row.vendor_id, row.product_code, row.name, row.modules, row.model.layout, row.model.signals,
                    row.distributed_clock});
  }
}

}  // namespace tesmar
