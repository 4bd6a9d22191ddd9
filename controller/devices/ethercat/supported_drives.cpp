// The drives of the supported-device table.
#include "controller/devices/ethercat/pdo_notation.h"
#include "controller/devices/ethercat/supported_devices.h"
#include "controller/devices/ethercat/vendors.h"

namespace tesmar {
namespace {

using namespace pdo;
using ethercat::PdoEntry;

// CiA 402 objects.
constexpr PdoEntry kErrorCode{{0x603F}, 16};
constexpr PdoEntry kControlWord{{0x6040}, 16};
constexpr PdoEntry kStatusWord{{0x6041}, 16};
constexpr PdoEntry kMode{{0x6060}, 8};
constexpr PdoEntry kModeDisplay{{0x6061}, 8};
constexpr PdoEntry kPosition{{0x6064}, 32};
constexpr PdoEntry kVelocity{{0x606C}, 32};
constexpr PdoEntry kTargetTorque{{0x6071}, 16};
constexpr PdoEntry kTorque{{0x6077}, 16};
constexpr PdoEntry kCurrent{{0x6078}, 16};
constexpr PdoEntry kTargetPosition{{0x607A}, 32};
constexpr PdoEntry kPositionOffset{{0x60B0}, 32};
constexpr PdoEntry kVelocityOffset{{0x60B1}, 32};
constexpr PdoEntry kTorqueOffset{{0x60B2}, 16};
constexpr PdoEntry kDigitalInputs{{0x60FD}, 16};
constexpr PdoEntry kDigitalOutputs{{0x60FE}, 16};
constexpr PdoEntry kTargetVelocity{{0x60FF}, 32};
constexpr PdoEntry kPaddingByte{{}, 8};

// Which of them carry the signals.
constexpr ServoObjects kTargets{};
constexpr ServoObjects kOffsets{.target_velocity = 0x60B1, .target_torque = 0x60B2};
constexpr ServoObjects kTargetsError213F{.error_code = 0x213F};
constexpr ServoObjects kTargetsError60FD{.error_code = 0x60FD};
constexpr ServoObjects kTargetsTorque6078{.actual_torque = 0x6078};
constexpr ServoObjects kPositionOnly{
    .target_velocity = 0, .target_torque = 0, .actual_velocity = 0, .actual_torque = 0, .error_code = 0};
constexpr ServoObjects kNoModeNoFeedForward{.mode = 0, .target_velocity = 0, .target_torque = 0};
constexpr ServoObjects kNoModeNoError{.mode = 0, .error_code = 0};

Entries offset_outputs() { return {kControlWord, kMode, kTargetPosition, kVelocityOffset, kTorqueOffset}; }
Entries target_outputs() { return {kControlWord, kMode, kTargetPosition, kTargetVelocity, kTargetTorque}; }
Entries usual_inputs() { return {kStatusWord, kPosition, kVelocity, kTorque, kErrorCode}; }

/// What sets the drives' layouts apart: each axis has one output and one input PDO of the same number.
struct Mapping {
  Entries outputs;
  Entries inputs = usual_inputs();
  int first_pdo = 0;  ///< Above 0x1600 and 0x1A00.
  int pdo_step = 0x10;
  Watchdog mailbox_watchdog = Watchdog::Default;
  Watchdog output_watchdog = Watchdog::Enabled;
  Watchdog input_watchdog = Watchdog::Enabled;
};

PdoLayout layout(const Mapping& mapping, int axes = 1) {
  const auto pdos = [&](int base, const Entries& entries) {
    return repeated(base + mapping.first_pdo, mapping.pdo_step, axes, entries, kAxisIndexStride);
  };
  return with_mailbox(out(pdos(0x1600, mapping.outputs), mapping.output_watchdog),
                      in(pdos(0x1A00, mapping.inputs), mapping.input_watchdog), mapping.mailbox_watchdog);
}

/// Four axes in a single PDO each way.
PdoLayout zelk_4in1() {
  const auto four = [](const Entries& axis) {
    return join({axis, shifted(axis, kAxisIndexStride), shifted(axis, 2 * kAxisIndexStride),
                 shifted(axis, 3 * kAxisIndexStride)});
  };
  return layout({.outputs = four(offset_outputs()), .inputs = four(usual_inputs())});
}

/// These drives have further sync managers, which stay empty: one, or three in the second generation.
PdoLayout keba(int axes, int generation) {
  PdoLayout managers = layout(
      {.outputs = {kControlWord, kMode, kTargetPosition}, .inputs = {kModeDisplay, kStatusWord, kPosition}}, axes);
  managers[2].pdos.front().entries = {kMode, kControlWord, kTargetPosition};
  managers.push_back(out());
  if (generation == 2) managers.insert(managers.end(), {out(), in()});
  return managers;
}

struct DriveRow {
  std::uint32_t vendor_id;
  std::uint32_t product_code;
  std::string_view name;
  int axes;
  PdoLayout layout;
  ServoObjects objects;
};

}  // namespace

void ecat_servo_add_driver(std::vector<ecat_support_item_t>& rows) {
  constexpr Watchdog kOff = Watchdog::Disabled;
  const Mapping offsets{.outputs = offset_outputs()};
  const Mapping targets{.outputs = target_outputs()};
  const Mapping targets_unwatched{.outputs = target_outputs(), .input_watchdog = kOff};
  const Mapping estun{.outputs = offset_outputs(), .first_pdo = 2};
  const Mapping motong{.outputs = target_outputs(), .first_pdo = 3};
  const Mapping hc{.outputs = target_outputs(),
                   .inputs = {kStatusWord, kPosition, kVelocity, kTorque, {{0x213F}, 16}},
                   .first_pdo = 1};
  const Mapping tsv{.outputs = target_outputs(), .pdo_step = 0x40, .output_watchdog = kOff, .input_watchdog = kOff};
  const Mapping tsino{.outputs = {kControlWord, kMode, {{0x5FFE}, 8}, kTargetPosition, kTargetVelocity, kTargetTorque},
                      .input_watchdog = kOff};
  const Mapping tsino_rd{.outputs = {kControlWord, kTargetPosition, kTargetVelocity, kTargetTorque, kPositionOffset,
                                     kVelocityOffset, kTorqueOffset, kMode, PdoEntry{{0x27FE}, 8}},
                         .first_pdo = 1};
  const Mapping wmc{.outputs = {kControlWord, kTargetPosition}};
  const Mapping dongli{.outputs = {kControlWord, kTargetPosition, kTargetVelocity, kTargetTorque, {{0x2001, 3}, 16}},
                       .inputs = {kStatusWord, kPosition, kVelocity, kTorque, {{0x2023, 1}, 16}}};
  const Mapping diamond{.outputs = {kControlWord, kTargetPosition, kVelocityOffset, kTorqueOffset, kTargetVelocity,
                                    kTargetTorque, kMode, kPaddingByte},
                        .inputs = {kStatusWord, kPosition, kVelocity, kTorque, kModeDisplay, kPaddingByte, kErrorCode},
                        .mailbox_watchdog = kOff,
                        .input_watchdog = kOff};
  const Mapping mltor{
      .outputs = {kControlWord, kTargetPosition, kTargetVelocity, kTargetTorque, kMode, kPaddingByte, kTorqueOffset,
                  kDigitalOutputs},
      .inputs = {kStatusWord, kPosition, kVelocity, kTorque, kModeDisplay, kPaddingByte, kDigitalInputs},
      .mailbox_watchdog = kOff,
      .input_watchdog = kOff};
  const Mapping sdv{.outputs = {kControlWord, kTargetPosition, kTargetVelocity, kTargetTorque, kMode},
                    .inputs = {kStatusWord, kPosition, kVelocity, kCurrent, kErrorCode},
                    .mailbox_watchdog = kOff,
                    .input_watchdog = kOff};

  using namespace vendor;
  const DriveRow table[] = {
      {kZelk, 0x00020001, "SRV zelk", 1, layout(offsets), kOffsets},
      {kZelk, 0x00020004, "SRV zelk 4in1", 4, zelk_4in1(), kOffsets},
      {kThinkvo, 0x00010000, "SRV thinkvo", 1, layout(offsets), kOffsets},
      {kThinkvo, 0x00020000, "SRV thinkvo 2in1", 2, layout(offsets, 2), kOffsets},
      {kPanasonic, 0x00000000, "SRV panasonic", 1, layout(offsets), kOffsets},
      {kTsino, 0x0000000B, "SRV tsino RD3", 3, layout(tsino_rd, 3), kTargets},
      {kTsino, 0x0000000A, "SRV tsino RD2", 2, layout(tsino_rd, 2), kTargets},
      {kTsino, 0x00000000, "SRV tsino", 1, layout(tsino), kTargets},
      {kTronix, 0x00000000, "SRV tronix", 1, layout(offsets), kOffsets},
      {kInovance, 0x000C010B, "SRV inovance 4in1", 4, layout(offsets, 4), kOffsets},
      {kInovance, 0x00000000, "SRV inovance", 1, layout(offsets), kOffsets},
      {kRuking, 0x00000000, "SRV ruking", 1, layout(offsets), kOffsets},
      {kMotong, 0x00000402, "SRV MOTONG 2in1", 2, layout(motong, 2), kTargets},
      {kHc, 0x003E0402, "SRV HC", 1, layout(hc), kTargetsError213F},
      {kKeba, 0x00016A2F, "SRV KEBA DA31x", 1, keba(1, 1), kPositionOnly},
      {kKeba, 0x00016C65, "SRV KEBA DA32x", 2, keba(2, 1), kPositionOnly},
      {kKeba, 0x00016A2D, "SRV KEBA DA33x", 3, keba(3, 1), kPositionOnly},
      {kKeba, 0x0001A06D, "SRV KEBA DA31x2", 1, keba(1, 2), kPositionOnly},
      {kKeba, 0x0001A06C, "SRV KEBA DA32x2", 2, keba(2, 2), kPositionOnly},
      {kKeba, 0x0001A06B, "SRV KEBA DA33x2", 3, keba(3, 2), kPositionOnly},
      {kKeba, 0x00016A31, "SRV KEBA DR36x1", 3, keba(3, 1), kPositionOnly},
      {kKeba, 0x00016A32, "SRV KEBA DR36x2", 3, keba(3, 1), kPositionOnly},
      {kKossi, 0x00020000, "SRV kossi", 1, layout(targets), kTargets},
      {kEstun, 0x00000001, "SRV ESTUN", 1, layout(estun), kOffsets},
      {kHc, 0x006B0402, "SRV HC", 1, layout(hc), kTargetsError213F},
      {kWmc, 0x00003004, "SRV WMC", 1, layout(wmc), kNoModeNoFeedForward},
      {kTsv, 0x00000006, "SRV TSV 6A", 6, layout(tsv, 6), kTargets},
      {kTech, 0x00001030, "SRV TECH", 1, layout(targets), kTargets},
      {kDongli, 0x012D0000, "SRV DONGLI", 1, layout(dongli), kNoModeNoError},
      {kHc, 0x007E0402, "SRV HC Y7", 1, layout(hc), kTargetsError213F},
      {kEura, 0x00000001, "SRV EURA", 1, layout(targets_unwatched), kTargets},
      {kDiamond, 0x00009252, "SRV DIAMOND", 1, layout(diamond), kTargets},
      {kMltor, 0x26483062, "SRV MLTOR", 1, layout(mltor), kTargetsError60FD},
      {kThinkvo, 0x88710000, "SRV thinkvo I7DS", 1, layout(offsets), kOffsets},
      {kThinkvo, 0x88720000, "SRV thinkvo I7DW", 2, layout(offsets, 2), kOffsets},
      {kSdv, 0x53445633, "SRV SDV3", 1, layout(sdv), kTargetsTorque6078},
      {kSdv, 0x53444132, "SRV SDA2", 1, layout(sdv), kTargetsTorque6078},
      {kEura, 0x00000030, "SRV EURA", 1, layout(targets_unwatched), kTargets},
      {kTiantai, 0x00009252, "SRV TIANTAI", 1, layout(targets_unwatched), kTargets},
      {kXinjie, 0x10305070, "SRV XINJIE", 1, layout(targets_unwatched), kTargets},
      {kXinjie, 0x10305071, "SRV XINJIE", 1, layout(targets_unwatched), kTargets},
      {kRaynen, 0x00000A01, "SRV RAYNEN", 1, layout(targets_unwatched), kTargets},
  };
  for (const DriveRow& row : table) {
    rows.push_back({row.vendor_id, row.product_code, row.name, row.axes, row.layout, row.objects, true});
  }
}

}  // namespace tesmar
