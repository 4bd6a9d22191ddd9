#include "controller/devices/ethercat/coupler.h"

#include <algorithm>
#include <utility>

#include "controller/core/clock.h"
#include "controller/devices/ethercat/ecat_messages.h"
#include "controller/devices/ethercat/pdo_notation.h"

namespace tesmar {
namespace {

using namespace pdo;
using enum EcatMessage;
using ethercat::RequestState;

constexpr std::uint16_t kDetectedModules = 0xF050;
constexpr std::uint32_t kMaxModules = 32;
constexpr int kMaxPolls = 10'000;
constexpr int kPollPauseUs = 1000;

/// The objects of the module in slot k are those of slot 0 plus k times this.
constexpr int kSlotIndexStride = 0x10;
constexpr std::uint16_t kFirstOutputPdo = 0x1600;
constexpr std::uint16_t kFirstInputPdo = 0x1A00;
constexpr std::size_t kOutputManager = 2;
constexpr std::size_t kInputManager = 3;
constexpr std::size_t kMaxEntriesEachWay = 256;

/// As it appears in slot 0.
struct ModuleType {
  std::vector<std::uint32_t> identifiers;
  Entries outputs;
  Entries inputs;
  IoObjects objects;
};

ModuleType digital_in(std::vector<std::uint32_t> identifiers, int points, const Entries& status = {}) {
  return {std::move(identifiers), {}, join({array(0x6000, points, 1), status}), {.di = {points, {{0x6000, 1}}}}};
}

ModuleType digital_out(std::vector<std::uint32_t> identifiers, int points, const Entries& status = {}) {
  return {std::move(identifiers), array(0x7000, points, 1), status, {.dout = {points, {{0x7000, 1}}}}};
}

ModuleType analog_in(std::vector<std::uint32_t> identifiers, int channels, std::uint16_t index,
                     std::uint32_t full_scale = IoObjects().full_scale) {
  return {std::move(identifiers),
          {},
          array(index, channels, 16),
          {.ai = {channels, {{index, 1}}}, .full_scale = full_scale}};
}

ModuleType analog_out(std::vector<std::uint32_t> identifiers, int channels) {
  return {std::move(identifiers), array(0x7001, channels, 16), {}, {.ao = {channels, {{0x7001, 1}}}}};
}

/// Two flags from the given subindex on, filled up to a word.
Entries status_word(int subindex) {
  return join({entry(0x6002, subindex, 1), entry(0x6002, subindex + 1, 1), entry(0x6002, 3, 14)});
}

ModuleType encoder(std::vector<std::uint32_t> identifiers) {
  constexpr std::uint8_t kCountEnable = 0x08;
  return {std::move(identifiers),
          join({array(0x7000, 5, 1), entry(0x7001, 1, 32), gap(11)}),
          join({entry(0x6000, 1, 1), entry(0x6000, 2, 15), entry(0x6001, 3, 32), entry(0x6001, 4, 32), status_word(5)}),
          {.encoders = {1, {{0x6001, 3}}}, .control = ethercat::Object{0x7000, 1}, .control_bits = kCountEnable}};
}

std::vector<ModuleType> module_types(CouplerKind kind) {
  if (kind == CouplerKind::Ex1100) {
    return {
        digital_in({1, 17, 84, 85}, 8),
        digital_in({2, 18}, 16, status_word(0x11)),
        digital_in({63}, 32),
        digital_out({3, 4, 19}, 8),
        digital_out({5, 6}, 16, status_word(1)),
        digital_out({66, 67}, 32),
        analog_in({7, 8, 9, 10, 21, 22}, 4, 0x6001),
        analog_in({68, 69, 72}, 8, 0x6001),
        analog_out({13, 14, 15, 16, 20, 23}, 4),
        analog_out({76, 78, 80}, 8),
        encoder({48, 49, 50}),
    };
  }
  constexpr std::uint32_t kWagoFullScale = 32761;
  return {
      digital_in({0x80000081}, 8),
      digital_in({0x80000101}, 16),
      digital_out({0x80000082}, 8),
      digital_out({0x80000102}, 16),
      analog_in({0x046641AD}, 2, 0x6000, kWagoFullScale),
      analog_in({0x0496259C}, 8, 0x6000, kWagoFullScale),
  };
}

void report(EcatMessage message, const ecat_slave_t& slave, const auto&... details) {
  kEcatMessages.error(message, slave.number(), slave.info.vendor_id, slave.info.product_code, details...);
}

/// Reads the entries of the module list, all within one allowance of polls.
class ModuleListReader {
 public:
  explicit ModuleListReader(const ecat_slave_t& slave) : slave_(slave) {}

  int polls() const { return polls_; }

  template <typename T>
  std::optional<std::uint32_t> read(std::uint8_t subindex) {
    ethercat::SdoRequest* request = slave_.config->create_sdo_request({kDetectedModules, subindex}, sizeof(T));
    if (!request) return give_up(ModuleRequestFailed);
    for (request->read(); polls_ < kMaxPolls; ++polls_) {
      sys_sleep_us(kPollPauseUs);
      const RequestState state = request->state();
      if (state == RequestState::Error) return give_up(ModuleRequestError);
      if (state != RequestState::Success) continue;
      const std::uint32_t value = read_wire<T>(request->data().data());
      kEcatMessages.info(ModuleListEntry, slave_.number(), subindex, value);
      return value;
    }
    return give_up(ModuleListTimeout);
  }

 private:
  std::nullopt_t give_up(EcatMessage message) const {
    report(message, slave_);
    return std::nullopt;
  }

  const ecat_slave_t& slave_;
  int polls_ = 0;
};

std::vector<std::uint32_t> read_module_list(const ecat_slave_t& slave, CouplerKind kind) {
  std::vector<std::uint32_t> identifiers;
  if (!slave.config) return identifiers;
  ModuleListReader reader(slave);
  const std::uint32_t count = std::min(reader.read<std::uint8_t>(0).value_or(0), kMaxModules);
  for (std::uint8_t subindex = 1; subindex <= count; ++subindex) {
    const std::optional<std::uint32_t> identifier = reader.read<std::uint32_t>(subindex);
    // The EX_1100 counts its slots, whether they are filled or not.
    if (!identifier || (*identifier == 0 && kind == CouplerKind::Ex1100)) break;
    identifiers.push_back(*identifier);
  }
  sys_log_msg(LogLevel::Debug, LogModule::None, 0, "pre config time %dms", reader.polls());
  return identifiers;
}

bool has_room(const ethercat::SyncManager& manager, const Entries& entries) {
  std::size_t total = entries.size();
  for (const ethercat::Pdo& pdo : manager.pdos) total += pdo.entries.size();
  return total <= kMaxEntriesEachWay;
}

/// Puts the module into the next slot, unless the frame is full.
bool plug_in(Coupler& coupler, const ModuleType& type) {
  ethercat::SyncManager& outputs = coupler.layout[kOutputManager];
  ethercat::SyncManager& inputs = coupler.layout[kInputManager];
  if (!has_room(outputs, type.outputs) || !has_room(inputs, type.inputs)) return false;

  const auto slot = static_cast<int>(coupler.modules.size());
  const int shift = slot * kSlotIndexStride;
  const auto add_pdo = [&](ethercat::SyncManager& manager, int first_pdo, const Entries& entries) {
    if (!entries.empty())
      manager.pdos.push_back({static_cast<std::uint16_t>(first_pdo + slot), shifted(entries, shift)});
  };
  add_pdo(outputs, kFirstOutputPdo, type.outputs);
  add_pdo(inputs, kFirstInputPdo, type.inputs);

  IoObjects& objects = coupler.modules.emplace_back(type.objects);
  for (IoChannels* channels : {&objects.di, &objects.dout, &objects.ai, &objects.ao, &objects.encoders}) {
    for (ethercat::Object& object : channels->entries) object.index += shift;
  }
  if (objects.control) objects.control->index += shift;
  return true;
}

/// The WAGO coupler's image is made of words, so an odd byte is filled up.
void pad_to_words(Coupler& coupler) {
  const auto odd_bytes = [&](IoChannels IoObjects::*kind) {
    return std::ranges::count(coupler.modules, 8, [&](const IoObjects& module) { return (module.*kind).count; }) % 2;
  };
  if (odd_bytes(&IoObjects::di)) coupler.layout[kInputManager].pdos.push_back({0x1A01, gap(8)});
  if (odd_bytes(&IoObjects::dout)) coupler.layout[kOutputManager].pdos.push_back({0x1601, gap(8)});
}

}  // namespace

Coupler detect_coupler(const ecat_slave_t& slave) {
  const auto kind = std::get<CouplerKind>(slave.row->signals);
  const std::vector<ModuleType> types = module_types(kind);
  Coupler coupler{.layout = slave.row->layout};
  for (const std::uint32_t identifier : read_module_list(slave, kind)) {
    const auto type = std::ranges::find_if(
        types, [&](const ModuleType& each) { return std::ranges::count(each.identifiers, identifier) != 0; });
    if (type == types.end()) report(UnknownModule, slave, coupler.modules.size() + 1, identifier);
    if (!plug_in(coupler, type != types.end() ? *type : ModuleType{})) break;
  }
  if (kind == CouplerKind::Wago) pad_to_words(coupler);
  return coupler;
}

}  // namespace tesmar
