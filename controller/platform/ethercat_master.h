/// What the controller asks of an EtherCAT master. `board` passes each call to the master library; on `sim` a simulated
/// bus answers.
///
/// One thread at a time uses a master. It owns every object that it hands out, and they end with it. After activation
/// no call blocks or allocates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace tesmar::ethercat {

/// An address in a slave's object dictionary.
struct Object {
  std::uint16_t index = 0;
  std::uint8_t subindex = 0;

  bool operator==(const Object&) const = default;
};

/// Entries lie little-endian and bit-packed in the order given. Index 0 is padding.
struct PdoEntry {
  Object object;
  std::uint8_t bits = 0;
};

struct Pdo {
  std::uint16_t index = 0;
  std::vector<PdoEntry> entries;
};

/// As the master sees it.
enum class Direction { Output, Input };
enum class Watchdog { Default, Enabled, Disabled };

struct SyncManager {
  Direction direction = Direction::Output;
  Watchdog watchdog = Watchdog::Default;
  std::vector<Pdo> pdos;
};

/// A slave's sync managers, from number 0 on.
using PdoLayout = std::vector<SyncManager>;

/// Application-layer states; the bus's state is the bitwise OR of its slaves'.
enum AlState : std::uint8_t { kAlInit = 1, kAlPreOp = 2, kAlSafeOp = 4, kAlOp = 8 };

struct SlaveInfo {
  int position = 0;
  std::uint32_t vendor_id = 0;
  std::uint32_t product_code = 0;
  int sync_manager_count = 0;
};

struct SlaveState {
  bool online = false;
  bool operational = false;
  std::uint8_t al_state = 0;
};

struct BusState {
  bool link_up = false;
  std::uint8_t al_states = 0;
};

enum class RequestState { Unused, Busy, Success, Error };

/// Reads one object through the mailbox, in the background.
class SdoRequest {
 public:
  virtual ~SdoRequest() = default;
  virtual void set_timeout_ms(std::uint32_t timeout) = 0;
  virtual void read() = 0;
  virtual RequestState state() = 0;
  virtual std::span<const std::uint8_t> data() = 0;
};

/// Transfers the whole of data() from or to the registers of a slave controller, in the background.
class RegisterRequest {
 public:
  virtual ~RegisterRequest() = default;
  virtual void read(std::uint16_t address) = 0;
  virtual void write(std::uint16_t address) = 0;
  virtual RequestState state() = 0;
  virtual std::span<std::uint8_t> data() = 0;
};

/// What the master is to do with one slave. Everything but state() belongs before activation.
class SlaveConfig {
 public:
  virtual ~SlaveConfig() = default;
  virtual bool configure_pdos(const PdoLayout& layout) = 0;
  /// Downloads that the master repeats whenever it brings the slave up.
  virtual bool add_startup_sdo8(Object object, std::uint8_t value) = 0;
  virtual bool add_startup_sdo16(Object object, std::uint16_t value) = 0;
  virtual void configure_clock(std::uint16_t assign_activate, std::uint32_t sync0_cycle_ns,
                               std::int32_t sync0_shift_ns) = 0;
  /// Null on failure.
  virtual SdoRequest* create_sdo_request(Object object, std::size_t size) = 0;
  virtual RegisterRequest* create_register_request(std::size_t size) = 0;
  virtual SlaveState state() = 0;
};

/// Asks for a configured entry's place in the process data. The entry must begin on a byte; the rest of its sync
/// manager's entries come with it.
struct PdoRegistration {
  SlaveInfo slave;
  Object object;
  unsigned* byte_offset = nullptr;
};

/// A master with one domain of process data. Destroying it releases the bus.
class Master {
 public:
  virtual ~Master() = default;

  /// Retries the configuration of slaves that have failed it.
  virtual void reset() = 0;
  virtual bool create_domain() = 0;
  virtual std::optional<int> slave_count() = 0;
  virtual std::optional<SlaveInfo> slave_info(int position) = 0;
  /// Null on failure.
  virtual SlaveConfig* configure_slave(const SlaveInfo& slave) = 0;
  virtual bool register_entries(std::span<const PdoRegistration> entries) = 0;
  virtual bool activate() = 0;
  /// Null before activation, and if nothing is registered.
  virtual std::uint8_t* process_data() = 0;

  // The cycle, in the order of its calls.
  virtual void set_application_time(std::uint64_t time_ns) = 0;
  /// Fetches the frames that have come back and evaluates the domain.
  virtual void receive() = 0;
  /// Whether every slave took part in the last exchange.
  virtual bool working_counter_complete() = 0;
  virtual BusState state() = 0;
  virtual void queue_process_data() = 0;
  /// Low word of the reference clock, in nanoseconds, as the previous frame passed it.
  virtual std::optional<std::uint32_t> reference_clock_time() = 0;
  virtual void sync_slave_clocks() = 0;
  virtual void send() = 0;
};

/// The first master of the host; null if there is none or it is taken.
std::unique_ptr<Master> request_master();

}  // namespace tesmar::ethercat
