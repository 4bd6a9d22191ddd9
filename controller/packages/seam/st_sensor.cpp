#include "controller/packages/seam/st_sensor.h"

#include <array>

#include "controller/core/mutex.h"
#include "controller/devices/modbus_master.h"
#include "controller/packages/seam/st_messages.h"

namespace tesmar {
namespace {

constexpr int kFirstRegister = 1;
constexpr int kReadRegisters = 6;
constexpr std::size_t kShortestHost = 7;  ///< "1.2.3.4"
constexpr double kMmPerCount = 0.01;
constexpr int kGeneralZeroTimeoutMs = 1000;

/// What a mode register is to a sensor that has none: accepted or refused without a word sent.
enum class NoRegister { Accepted, Refused };

/// What the kinds of sensor differ in.
struct st_sensor_driver {
  st_protocol protocol;
  std::uint16_t seam_valid;  ///< The second word when the sensor sees a seam.
  bool signed_offsets;
  int laser_register;
  std::uint16_t laser_on;
  int search_register;  ///< 0: none.
  int track_register;
  NoRegister without_track_register;
  int job_register;
  bool job_on_connect;  ///< Tells the definition's job right after connecting.
  bool laser_off_disconnects;
  bool configured_timeout;  ///< Else the Modbus library's.
  int zero_timeout_ms;      ///< For a configured time-out of 0.
  bool byte_timeout;        ///< The configured time-out also bounds the pause between two bytes of an answer.
};

constexpr st_sensor_driver SENSOR_GENERAL{
    st_protocol::General,  1,   true, 101, 1, 102, 103, NoRegister::Accepted, 100, true, true, true,
    kGeneralZeroTimeoutMs, true};
constexpr st_sensor_driver SENSOR_CRNT{st_protocol::Crnt,    255, false, 5,     255,   0, 0,
                                       NoRegister::Accepted, 6,   false, false, false, 0, false};
constexpr st_sensor_driver SENSOR_FULLV{st_protocol::Fullv,  255, false, 257,   255,  0, 0,
                                        NoRegister::Refused, 258, false, false, true, 0, false};
constexpr const st_sensor_driver* kDrivers[] = {&SENSOR_GENERAL, &SENSOR_CRNT, &SENSOR_FULLV};

class SeamSensor {
 public:
  SeamSensor(const st_sensor_driver& kind, const rpc_st_sensordata_t& definition)
      : kind_(kind), definition_(definition) {
    const int timeout_ms = !kind.configured_timeout  ? 0
                           : definition.timeout == 0 ? kind.zero_timeout_ms
                                                     : definition.timeout;
    if (reachable()) master_ = ModbusMaster::tcp(definition.host.view(), definition.port, timeout_ms);
    if (master_ && kind.byte_timeout && !master_->set_byte_timeout(timeout_ms)) master_.reset();
  }

  st_sensor_state state() const { return connected_ ? st_sensor_state::Connected : st_sensor_state::NotConnected; }

  void close() {
    if (connected_ && master_) master_->close();
    connected_ = false;
  }

  std::optional<st_sensor_point> read() {
    if (!connected_) return std::nullopt;
    std::array<std::uint16_t, kReadRegisters> words{};
    if (master_->read(kFirstRegister, words) != ModbusOutcome::Done) {
      close();
      return std::nullopt;
    }
    if (words[1] != kind_.seam_valid) return st_sensor_point{};
    const auto offset = [&](std::uint16_t word) {
      const double counts = kind_.signed_offsets ? static_cast<std::int16_t>(word) : word;
      return static_cast<float>(counts * kMmPerCount);
    };
    return st_sensor_point{0, offset(words[2]), offset(words[3])};
  }

  bool set(st_sensor_command command, int value) {
    switch (command) {
      case st_sensor_command::Laser: return laser(value == 1);
      case st_sensor_command::SearchMode: return mode(kind_.search_register, NoRegister::Accepted, value == 1);
      case st_sensor_command::TrackingMode: return mode(kind_.track_register, kind_.without_track_register, value == 1);
      case st_sensor_command::Job: return connected_or_warn() && write(kind_.job_register, value);
    }
    return false;
  }

 private:
  bool reachable() const { return definition_.host.view().size() >= kShortestHost && definition_.port > 0; }

  bool connect() {
    if (!master_) return false;
    if (!master_->connect()) return false;
    connected_ = true;
    return !kind_.job_on_connect || write(kind_.job_register, definition_.joint_num);
  }

  bool laser(bool on) {
    if (!connected_ && !connect()) return false;
    if (!write(kind_.laser_register, on ? kind_.laser_on : 0)) return false;
    if (!on && kind_.laser_off_disconnects) close();
    return true;
  }

  bool mode(int address, NoRegister without, bool on) {
    if (address == 0) return without == NoRegister::Accepted;
    return connected_or_warn() && write(address, on ? 1 : 0);
  }

  bool connected_or_warn() const {
    if (!connected_) kStMessages.warning(StMsg::Disconnected);
    return connected_;
  }

  bool write(int address, int value) {
    const std::array words{static_cast<std::uint16_t>(value)};
    if (connected_ && master_->write(address, words) == ModbusOutcome::Done) return true;
    close();
    return false;
  }

  const st_sensor_driver& kind_;
  rpc_st_sensordata_t definition_;
  std::optional<ModbusMaster> master_;
  bool connected_ = false;
};

sys_mutex_t g_mutex;
std::optional<SeamSensor> g_sensor;
int g_joint_num = 0;

}  // namespace

void st_sensor_open(const rpc_st_sensordata_t& definition) {
  const std::lock_guard lock(g_mutex);
  g_sensor.reset();
  g_joint_num = 0;
  for (const st_sensor_driver* driver : kDrivers) {
    if (driver->protocol == definition.protocol) g_sensor.emplace(*driver, definition);
  }
}

void st_sensor_close() {
  const std::lock_guard lock(g_mutex);
  if (g_sensor) g_sensor->close();
}

void st_sensor_reopen(const rpc_st_sensordata_t& definition) {
  st_sensor_close();
  st_sensor_open(definition);
}

st_sensor_reading st_sensor_get_data() {
  const std::lock_guard lock(g_mutex);
  if (!g_sensor) return {};
  const st_sensor_state state = g_sensor->state();
  return {state, g_sensor->read()};
}

bool st_sensor_set(st_sensor_command command, int value) {
  const std::lock_guard lock(g_mutex);
  if (!g_sensor) return false;
  const bool accepted = g_sensor->set(command, value);
  if (command == st_sensor_command::Laser && accepted && value == 0) g_joint_num = -1;
  if (command == st_sensor_command::Laser && !accepted && value == 1) kStMessages.error(StMsg::SensoronFailed);
  if (command == st_sensor_command::Job && accepted) g_joint_num = value;
  return accepted;
}

int st_sensor_get_joint_num() {
  const std::lock_guard lock(g_mutex);
  return g_joint_num;
}

}  // namespace tesmar
