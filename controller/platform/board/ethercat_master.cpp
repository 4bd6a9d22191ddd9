// The EtherCAT master of a real controller: each call goes to the master library.
#include "controller/platform/ethercat_master.h"

#ifdef TESMAR_HAVE_ETHERCAT

#include <ecrt.h>

#include <algorithm>
#include <deque>

namespace tesmar::ethercat {
namespace {

/// Slaves are addressed by their position alone.
constexpr std::uint16_t kNoAlias = 0;

RequestState from_library(ec_request_state_t state) {
  switch (state) {
    case EC_REQUEST_UNUSED: return RequestState::Unused;
    case EC_REQUEST_BUSY: return RequestState::Busy;
    case EC_REQUEST_SUCCESS: return RequestState::Success;
    default: return RequestState::Error;
  }
}

ec_watchdog_mode_t to_library(Watchdog watchdog) {
  switch (watchdog) {
    case Watchdog::Enabled: return EC_WD_ENABLE;
    case Watchdog::Disabled: return EC_WD_DISABLE;
    default: return EC_WD_DEFAULT;
  }
}

class LibrarySdoRequest final : public SdoRequest {
 public:
  explicit LibrarySdoRequest(ec_sdo_request_t* request) : request_(request) {}

  void set_timeout_ms(std::uint32_t timeout) override { ecrt_sdo_request_timeout(request_, timeout); }
  void read() override { ecrt_sdo_request_read(request_); }
  RequestState state() override { return from_library(ecrt_sdo_request_state(request_)); }
  std::span<const std::uint8_t> data() override {
    return {ecrt_sdo_request_data(request_), ecrt_sdo_request_data_size(request_)};
  }

 private:
  ec_sdo_request_t* request_;
};

class LibraryRegisterRequest final : public RegisterRequest {
 public:
  LibraryRegisterRequest(ec_reg_request_t* request, std::size_t size) : request_(request), size_(size) {}

  void read(std::uint16_t address) override { ecrt_reg_request_read(request_, address, size_); }
  void write(std::uint16_t address) override { ecrt_reg_request_write(request_, address, size_); }
  RequestState state() override { return from_library(ecrt_reg_request_state(request_)); }
  std::span<std::uint8_t> data() override { return {ecrt_reg_request_data(request_), size_}; }

 private:
  ec_reg_request_t* request_;
  std::size_t size_;
};

class LibrarySlaveConfig final : public SlaveConfig {
 public:
  explicit LibrarySlaveConfig(ec_slave_config_t* config) : config_(config) {}

  bool configure_pdos(const PdoLayout& layout) override {
    // The library copies the lists, so they need to live only for the call.
    std::deque<std::vector<ec_pdo_entry_info_t>> entry_lists;
    std::deque<std::vector<ec_pdo_info_t>> pdo_lists;
    std::vector<ec_sync_info_t> managers;
    for (const SyncManager& manager : layout) {
      auto& pdos = pdo_lists.emplace_back();
      for (const Pdo& pdo : manager.pdos) {
        auto& entries = entry_lists.emplace_back();
        for (const auto& [object, bits] : pdo.entries) entries.push_back({object.index, object.subindex, bits});
        pdos.push_back({pdo.index, static_cast<unsigned>(entries.size()), entries.data()});
      }
      managers.push_back({static_cast<std::uint8_t>(managers.size()),
                          manager.direction == Direction::Output ? EC_DIR_OUTPUT : EC_DIR_INPUT,
                          static_cast<unsigned>(pdos.size()), pdos.data(), to_library(manager.watchdog)});
    }
    return ecrt_slave_config_pdos(config_, static_cast<unsigned>(managers.size()), managers.data()) == 0;
  }

  bool add_startup_sdo8(Object object, std::uint8_t value) override {
    return ecrt_slave_config_sdo8(config_, object.index, object.subindex, value) == 0;
  }

  bool add_startup_sdo16(Object object, std::uint16_t value) override {
    return ecrt_slave_config_sdo16(config_, object.index, object.subindex, value) == 0;
  }

  void configure_clock(std::uint16_t assign_activate, std::uint32_t sync0_cycle_ns,
                       std::int32_t sync0_shift_ns) override {
    ecrt_slave_config_dc(config_, assign_activate, sync0_cycle_ns, sync0_shift_ns, 0, 0);
  }

  SdoRequest* create_sdo_request(Object object, std::size_t size) override {
    ec_sdo_request_t* request = ecrt_slave_config_create_sdo_request(config_, object.index, object.subindex, size);
    return request ? &sdo_requests_.emplace_back(request) : nullptr;
  }

  RegisterRequest* create_register_request(std::size_t size) override {
    ec_reg_request_t* request = ecrt_slave_config_create_reg_request(config_, size);
    return request ? &register_requests_.emplace_back(request, size) : nullptr;
  }

  SlaveState state() override {
    ec_slave_config_state_t state{};
    ecrt_slave_config_state(config_, &state);
    return {state.online != 0, state.operational != 0, static_cast<std::uint8_t>(state.al_state)};
  }

 private:
  ec_slave_config_t* config_;
  std::deque<LibrarySdoRequest> sdo_requests_;
  std::deque<LibraryRegisterRequest> register_requests_;
};

class LibraryMaster final : public Master {
 public:
  explicit LibraryMaster(ec_master_t* master) : master_(master) {}
  LibraryMaster(const LibraryMaster&) = delete;
  LibraryMaster& operator=(const LibraryMaster&) = delete;
  ~LibraryMaster() override { ecrt_release_master(master_); }

  void reset() override { ecrt_master_reset(master_); }

  bool create_domain() override {
    domain_ = ecrt_master_create_domain(master_);
    return domain_ != nullptr;
  }

  std::optional<int> slave_count() override {
    ec_master_info_t info{};
    if (ecrt_master(master_, &info) != 0) return std::nullopt;
    return static_cast<int>(info.slave_count);
  }

  std::optional<SlaveInfo> slave_info(int position) override {
    ec_slave_info_t info{};
    if (ecrt_master_get_slave(master_, static_cast<std::uint16_t>(position), &info) != 0) return std::nullopt;
    return SlaveInfo{info.position, info.vendor_id, info.product_code, info.sync_count};
  }

  SlaveConfig* configure_slave(const SlaveInfo& slave) override {
    ec_slave_config_t* config = ecrt_master_slave_config(master_, kNoAlias, static_cast<std::uint16_t>(slave.position),
                                                         slave.vendor_id, slave.product_code);
    return config ? &configs_.emplace_back(config) : nullptr;
  }

  bool register_entries(std::span<const PdoRegistration> entries) override {
    std::vector<ec_pdo_entry_reg_t> list;
    for (const auto& [slave, object, byte_offset] : entries) {
      list.push_back({kNoAlias, static_cast<std::uint16_t>(slave.position), slave.vendor_id, slave.product_code,
                      object.index, object.subindex, byte_offset, nullptr});
    }
    list.push_back({});  // The end mark.
    return ecrt_domain_reg_pdo_entry_list(domain_, list.data()) == 0;
  }

  bool activate() override { return ecrt_master_activate(master_) == 0; }
  std::uint8_t* process_data() override { return ecrt_domain_data(domain_); }
  void set_application_time(std::uint64_t time_ns) override { ecrt_master_application_time(master_, time_ns); }

  void receive() override {
    ecrt_master_receive(master_);
    ecrt_domain_process(domain_);
  }

  bool working_counter_complete() override {
    ec_domain_state_t state{};
    ecrt_domain_state(domain_, &state);
    return state.wc_state == EC_WC_COMPLETE;
  }

  BusState state() override {
    ec_master_state_t state{};
    ecrt_master_state(master_, &state);
    return {state.link_up != 0, static_cast<std::uint8_t>(state.al_states)};
  }

  void queue_process_data() override { ecrt_domain_queue(domain_); }

  std::optional<std::uint32_t> reference_clock_time() override {
    std::uint32_t time = 0;
    if (ecrt_master_reference_clock_time(master_, &time) != 0) return std::nullopt;
    return time;
  }

  void sync_slave_clocks() override { ecrt_master_sync_slave_clocks(master_); }
  void send() override { ecrt_master_send(master_); }

 private:
  ec_master_t* master_;
  ec_domain_t* domain_ = nullptr;
  std::deque<LibrarySlaveConfig> configs_;
};

}  // namespace

std::unique_ptr<Master> request_master() {
  ec_master_t* master = ecrt_request_master(0);
  if (!master) return nullptr;
  return std::make_unique<LibraryMaster>(master);
}

}  // namespace tesmar::ethercat

#else

// Built where the library is not installed: the controller starts, and reports that it cannot get a master.
std::unique_ptr<tesmar::ethercat::Master> tesmar::ethercat::request_master() { return nullptr; }

#endif
