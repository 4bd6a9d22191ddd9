// The master of the simulated bus. A frame passes the slaves when it is sent, and their answers arrive with the next
// receive, as on the wire.
#include <algorithm>
#include <cmath>
#include <deque>

#include "controller/platform/ethercat_master.h"
#include "controller/platform/realtime.h"
#include "controller/platform/sim/bus_state.h"

namespace tesmar::platform::sim::bus {
namespace {

using namespace ethercat;

constexpr int kSyncManagersOfEverySlave = 4;
constexpr std::int64_t kMailboxDelayNs = 1'500'000;
constexpr std::uint16_t kErrorCounterRegister = 0x0300;

class SimSdoRequest final : public SdoRequest {
 public:
  SimSdoRequest(int position, Object object, std::size_t size) : position_(position), object_(object), data_(size) {}

  void set_timeout_ms(std::uint32_t) override {}  // The answer, or the refusal, always comes in time.

  void read() override {
    state_ = RequestState::Busy;
    due_ns_ = monotonic_ns() + kMailboxDelayNs;
  }

  RequestState state() override {
    if (state_ == RequestState::Busy && monotonic_ns() >= due_ns_) finish();
    return state_;
  }

  std::span<const std::uint8_t> data() override { return data_; }

 private:
  void finish() {
    const std::optional<std::uint32_t> answer = parameter(position_, object_);
    state_ = answer && LockedBus()->link_up ? RequestState::Success : RequestState::Error;
    std::uint32_t value = answer.value_or(0);
    for (std::uint8_t& byte : data_) byte = static_cast<std::uint8_t>(std::exchange(value, value >> 8));
  }

  int position_;
  Object object_;
  std::vector<std::uint8_t> data_;
  RequestState state_ = RequestState::Unused;
  std::int64_t due_ns_ = 0;
};

/// Only the error counters are modelled. Every other register reads 0: the slaves' clocks keep perfect step.
class SimRegisterRequest final : public RegisterRequest {
 public:
  SimRegisterRequest(int position, std::size_t size) : position_(position), data_(size) {}

  void read(std::uint16_t address) override {
    const LockedBus bus;
    const auto& counters = bus->slaves.at(position_).error_counters;
    std::ranges::fill(data_, 0);
    if (address == kErrorCounterRegister) {
      std::copy_n(counters.begin(), std::min(counters.size(), data_.size()), data_.begin());
    }
    state_ = RequestState::Success;
  }

  void write(std::uint16_t address) override {
    if (address == kErrorCounterRegister) LockedBus()->slaves.at(position_).error_counters = {};
    state_ = RequestState::Success;
  }

  RequestState state() override { return state_; }
  std::span<std::uint8_t> data() override { return data_; }

 private:
  int position_;
  std::vector<std::uint8_t> data_;
  RequestState state_ = RequestState::Unused;
};

SlaveState state_of(const Bus& bus, const Slave& slave, bool master_active) {
  if (!bus.link_up) return {};
  if (!master_active) return {.online = true, .al_state = kAlPreOp};
  return {.online = true, .operational = slave.operational, .al_state = slave.operational ? kAlOp : kAlSafeOp};
}

class SimSlaveConfig final : public SlaveConfig {
 public:
  SimSlaveConfig(int position, const bool& master_active) : position_(position), master_active_(master_active) {}

  bool configure_pdos(const PdoLayout& layout) override {
    const LockedBus bus;
    Slave& slave = bus->slaves.at(position_);
    if (!slave.image.lay_out(layout)) return false;
    for (Drive& drive : slave.drives) drive.attach(slave.image);
    return true;
  }

  bool add_startup_sdo8(Object object, std::uint8_t value) override { return add_startup_sdo16(object, value); }

  bool add_startup_sdo16(Object object, std::uint16_t value) override {
    set_parameter(position_, object, value);
    return true;
  }

  void configure_clock(std::uint16_t, std::uint32_t, std::int32_t) override {}  // Slaves act as the frame passes.

  SdoRequest* create_sdo_request(Object object, std::size_t size) override {
    return &sdo_requests_.emplace_back(position_, object, size);
  }

  RegisterRequest* create_register_request(std::size_t size) override {
    return &register_requests_.emplace_back(position_, size);
  }

  SlaveState state() override {
    const LockedBus bus;
    return state_of(*bus, bus->slaves.at(position_), master_active_);
  }

 private:
  int position_;
  const bool& master_active_;
  std::deque<SimSdoRequest> sdo_requests_;
  std::deque<SimRegisterRequest> register_requests_;
};

void advance(Counter& counter, ProcessImage& image, double seconds) {
  double whole = 0;
  counter.fraction = std::modf(counter.fraction + counter.counts_per_second * seconds, &whole);
  image.write(counter.field, image.read(counter.field) + static_cast<std::uint32_t>(std::llround(whole)));
}

void lose_master(Slave& slave) {
  slave.image.clear_outputs();
  for (Drive& drive : slave.drives) drive.lose_master();
}

class SimMaster final : public Master {
 public:
  ~SimMaster() override {
    const LockedBus bus;
    std::ranges::for_each(bus->slaves, lose_master);
    bus->master_taken = false;
  }

  void reset() override {}
  bool create_domain() override { return true; }

  std::optional<int> slave_count() override {
    const LockedBus bus;
    return bus->link_up ? static_cast<int>(bus->slaves.size()) : 0;
  }

  std::optional<SlaveInfo> slave_info(int position) override {
    const SlaveDescription slave = LockedBus()->slaves.at(position).description;
    return SlaveInfo{position, slave.vendor_id, slave.product_code, kSyncManagersOfEverySlave};
  }

  SlaveConfig* configure_slave(const SlaveInfo& slave) override {
    return &configs_.emplace_back(slave.position, active_);
  }

  bool register_entries(std::span<const PdoRegistration> entries) override {
    return std::ranges::all_of(entries, [this](const PdoRegistration& entry) { return register_entry(entry); });
  }

  bool activate() override {
    const LockedBus bus;
    active_ = bus->failing_activations == 0;
    if (!active_) --bus->failing_activations;
    activated_ns_ = monotonic_ns();
    return active_;
  }

  std::uint8_t* process_data() override { return active_ && !domain_.empty() ? domain_.data() : nullptr; }

  void set_application_time(std::uint64_t time_ns) override {
    // The field lives by the schedule and not by the host's clock, so a late cycle is a cycle like any other.
    if (application_time_ns_ && time_ns > *application_time_ns_) {
      cycle_seconds_ = static_cast<double>(time_ns - *application_time_ns_) * 1e-9;
    }
    application_time_ns_ = time_ns;
  }

  void receive() override {
    const LockedBus bus;
    complete_ = bus->link_up && bus->short_frames == 0 && std::ranges::all_of(bus->slaves, &Slave::operational);
    if (bus->short_frames > 0) --bus->short_frames;
    if (!bus->link_up) return;

    for (Slave& slave : bus->slaves) {
      for (const Drive& drive : slave.drives) drive.report(slave.image);
    }
    for (const Mapping& mapping : mappings_) {
      if (mapping.area.direction != Direction::Input) continue;
      std::ranges::copy(bus->slaves[mapping.position].image.bytes(mapping.area), &domain_[mapping.offset]);
    }
  }

  bool working_counter_complete() override { return complete_; }

  BusState state() override {
    const LockedBus bus;
    BusState state{.link_up = bus->link_up};
    for (const Slave& slave : bus->slaves) state.al_states |= state_of(*bus, slave, active_).al_state;
    return state;
  }

  void queue_process_data() override { queued_ = true; }
  std::optional<std::uint32_t> reference_clock_time() override { return reference_time_; }
  void sync_slave_clocks() override {}

  void send() override {
    const LockedBus bus;
    reference_time_ = bus->link_up ? std::optional(read_reference_clock(*bus)) : std::nullopt;
    if (!std::exchange(queued_, false)) return;

    for (const Mapping& mapping : mappings_) {
      if (mapping.area.direction != Direction::Output) continue;
      const std::span<std::uint8_t> outputs = bus->slaves[mapping.position].image.bytes(mapping.area);
      std::copy_n(&domain_[mapping.offset], outputs.size(), outputs.begin());
    }
    for (Slave& slave : bus->slaves) step(*bus, slave);
  }

 private:
  /// A sync manager's bytes in the domain.
  struct Mapping {
    int position;
    ProcessImage::Area area;
    std::size_t offset;
  };

  bool register_entry(const PdoRegistration& entry) {
    const LockedBus bus;
    const int position = entry.slave.position;
    const ProcessImage& image = bus->slaves.at(position).image;
    const auto field = image.find(entry.object);
    if (!field || field->first_bit % 8 != 0) return false;

    const ProcessImage::Area& area = image.area_of(*field);
    *entry.byte_offset = static_cast<unsigned>(map(position, area) + field->first_bit / 8 - area.first_byte);
    return true;
  }

  /// The area's offset in the domain, to which it is added when first asked for.
  std::size_t map(int position, const ProcessImage::Area& area) {
    for (const Mapping& mapping : mappings_) {
      if (mapping.position == position && mapping.area == area) return mapping.offset;
    }
    mappings_.push_back({position, area, domain_.size()});
    domain_.resize(domain_.size() + area.size);
    return mappings_.back().offset;
  }

  /// Set to the host's clock on activation, and running at its own rate since.
  std::uint32_t read_reference_clock(const Bus& bus) const {
    const std::int64_t now = monotonic_ns();
    const double gained = static_cast<double>(now - activated_ns_) * bus.clock_drift_ppm * 1e-6;
    return static_cast<std::uint32_t>(now + std::llround(gained));
  }

  void step(const Bus& bus, Slave& slave) const {
    for (Counter& counter : slave.counters) advance(counter, slave.image, cycle_seconds_);
    if (!bus.link_up || !slave.operational) return lose_master(slave);

    for (Drive& drive : slave.drives) {
      drive.step(slave.image, cycle_seconds_);
      if (bus.observer) bus.observer(drive.set_point());
    }
  }

  std::deque<SimSlaveConfig> configs_;
  std::vector<Mapping> mappings_;
  std::vector<std::uint8_t> domain_;
  bool active_ = false;
  bool queued_ = false;
  bool complete_ = false;
  std::int64_t activated_ns_ = 0;
  std::optional<std::uint32_t> reference_time_;
  std::optional<std::uint64_t> application_time_ns_;
  double cycle_seconds_ = 1e-3;
};

}  // namespace
}  // namespace tesmar::platform::sim::bus

std::unique_ptr<tesmar::ethercat::Master> tesmar::ethercat::request_master() {
  if (std::exchange(platform::sim::bus::LockedBus()->master_taken, true)) return nullptr;
  return std::make_unique<platform::sim::bus::SimMaster>();
}
