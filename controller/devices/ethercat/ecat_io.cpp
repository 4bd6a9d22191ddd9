#include "controller/devices/ethercat/ecat_io.h"

#include <deque>

#include "controller/core/mutex.h"
#include "controller/core/numbers.h"
#include "controller/devices/ethercat/ecat_io_bus.h"
#include "controller/devices/ethercat/ecat_messages.h"
#include "controller/devices/ethercat/encoder_counter.h"

namespace tesmar {
namespace {

constexpr int kMaxDevices = 32;

/// A device's channels of one kind: where they lie in the image and in the process data.
class ChannelRun {
 public:
  /// Takes its channels from `next_free` on. A unit (a channel, or a byte of digital ones) has `stride` bytes.
  ChannelRun(const IoChannels& channels, int& next_free, int stride)
      : count(channels.count),
        first(std::exchange(next_free, next_free + count)),
        entries_(channels.entries),
        offsets_(entries_.size()),
        stride_(stride) {}

  void register_entries(const ethercat::SlaveInfo& slave, Registrations& list) {
    for (std::size_t i = 0; i < entries_.size(); ++i) list.push_back({slave, entries_[i], &offsets_[i]});
  }

  unsigned offset(int unit) const { return offsets_.size() > 1 ? offsets_[unit] : offsets_[0] + unit * stride_; }

  const int count;
  const int first;

 private:
  std::vector<ethercat::Object> entries_;
  std::vector<unsigned> offsets_;
  int stride_;
};

struct ecat_io_device_t {
  const ecat_slave_t& slave;
  IoObjects objects;
  ChannelRun di, dout, ai, ao, encoders;
  unsigned control_offset = 0;
};

struct NextFree {
  int di = 0, dout = 0, ai = 0, ao = 0, encoder = 0;
};

struct SlaveLayout {
  const ecat_slave_t* slave;
  ethercat::PdoLayout layout;
};

struct EcatIo {
  std::deque<ecat_io_device_t> devices;  ///< The master writes offsets into them, so they must not move.
  std::vector<SlaveLayout> layouts;
  NextFree next_free;
  EcatIoImage image;
  std::array<EncoderCounter, kEcatEncoderCount> counters;
};

sys_mutex_t g_mutex;
EcatIo g_io_data;

bool fits(const IoObjects& objects, const NextFree& next) {
  return next.di + objects.di.count <= kEcatDigitalCount && next.dout + objects.dout.count <= kEcatDigitalCount &&
         next.ai + objects.ai.count <= kEcatAnalogCount && next.ao + objects.ao.count <= kEcatAnalogCount &&
         next.encoder + objects.encoders.count <= kEcatEncoderCount;
}

bool ecat_io_build_device(const ecat_slave_t& slave, int module, const IoObjects& objects) {
  NextFree& next = g_io_data.next_free;
  if (g_io_data.devices.size() == kMaxDevices) {
    kEcatMessages.error(EcatMessage::TooManyIoDevices, kMaxDevices);
    return false;
  }
  if (!fits(objects, next)) {
    kEcatMessages.error(EcatMessage::TooManyPins, slave.number(), slave.info.vendor_id, slave.info.product_code,
                        module + 1);
    return false;
  }
  g_io_data.devices.push_back({
      .slave = slave,
      .objects = objects,
      .di{objects.di, next.di, 1},
      .dout{objects.dout, next.dout, 1},
      .ai{objects.ai, next.ai, 2},
      .ao{objects.ao, next.ao, 2},
      .encoders{objects.encoders, next.encoder, objects.encoder_stride},
  });
  return true;
}

void exchange_digital(const ecat_io_device_t& device, std::uint8_t* process_data, EcatIoImage& image) {
  for (int i = 0; i < device.di.count; ++i) {
    image.di[device.di.first + i] = process_data[device.di.offset(i / 8)] >> i % 8 & 1;
  }
  for (int byte = 0; byte < device.dout.count / 8; ++byte) {
    unsigned bits = 0;
    for (int bit = 0; bit < 8; ++bit) bits |= image.dout[device.dout.first + 8 * byte + bit] << bit;
    process_data[device.dout.offset(byte)] = static_cast<std::uint8_t>(bits);
  }
}

void exchange_analog(const ecat_io_device_t& device, std::uint8_t* process_data, EcatIoImage& image) {
  const std::uint32_t full_scale = device.objects.full_scale;
  for (int i = 0; i < device.ai.count; ++i) {
    const std::uint32_t raw = read_wire<std::uint16_t>(process_data + device.ai.offset(i));
    image.ai[device.ai.first + i] = static_cast<std::int32_t>(raw * kEcatAnalogFullScale / full_scale);
  }
  for (int i = 0; i < device.ao.count; ++i) {
    const auto value = static_cast<std::uint16_t>(image.ao[device.ao.first + i]);
    write_wire(process_data + device.ao.offset(i),
               static_cast<std::uint16_t>(full_scale * value / kEcatAnalogFullScale));
  }
}

void exchange_encoders(const ecat_io_device_t& device, std::uint8_t* process_data, EcatIo& io) {
  if (device.objects.control) process_data[device.control_offset] |= device.objects.control_bits;
  const int bits = device.objects.encoder_bits;
  for (int i = 0; i < device.encoders.count; ++i) {
    const std::uint8_t* counter = process_data + device.encoders.offset(i);
    const std::uint32_t reading = bits == 16 ? read_wire<std::uint16_t>(counter) : read_wire<std::uint32_t>(counter);
    const int encoder = device.encoders.first + i;
    io.image.encoders[encoder] = io.counters[encoder].update(reading, bits);
  }
}

template <typename T, std::size_t Count>
T read_channel(const std::array<T, Count>& channels, int index) {
  const std::lock_guard lock(g_mutex);
  return valid_index(index, Count) ? channels[index] : T{};
}

template <typename T, std::size_t Count>
bool write_channel(std::array<T, Count>& channels, int index, T value) {
  if (!valid_index(index, Count)) return false;
  const std::lock_guard lock(g_mutex);
  channels[index] = value;
  return true;
}

}  // namespace

void ecat_io_remove_devices() {
  const std::lock_guard lock(g_mutex);
  g_io_data = {};
}

void ecat_io_build_devices(const ecat_slave_t& slave, const ethercat::PdoLayout& layout,
                           std::span<const IoObjects> modules) {
  bool any_built = false;
  for (int module = 0; module < std::ssize(modules); ++module) {
    any_built |= ecat_io_build_device(slave, module, modules[module]);
  }
  if (any_built && slave.config && !layout.empty()) g_io_data.layouts.push_back({&slave, layout});
}

bool ecat_io_config() {
  for (const auto& [slave, layout] : g_io_data.layouts) {
    if (slave->config->configure_pdos(layout)) continue;
    kEcatMessages.error(EcatMessage::PdoConfigFailed, slave->number());
    return false;
  }
  return true;
}

void ecat_io_insert_reg_list(Registrations& list) {
  for (ecat_io_device_t& device : g_io_data.devices) {
    if (device.objects.control) list.push_back({device.slave.info, *device.objects.control, &device.control_offset});
    for (ChannelRun* run : {&device.dout, &device.ao, &device.di, &device.ai, &device.encoders}) {
      run->register_entries(device.slave.info, list);
    }
  }
}

void ecat_io_exchange_data(std::uint8_t* process_data) {
  const std::lock_guard lock(g_mutex);
  for (const ecat_io_device_t& device : g_io_data.devices) {
    exchange_digital(device, process_data, g_io_data.image);
    exchange_analog(device, process_data, g_io_data.image);
    exchange_encoders(device, process_data, g_io_data);
  }
}

bool ecat_io_read_di(int pin) { return read_channel(g_io_data.image.di, pin); }

bool ecat_io_read_do(int pin) { return read_channel(g_io_data.image.dout, pin); }

bool ecat_io_write_do(int pin, bool value) { return write_channel(g_io_data.image.dout, pin, value); }

std::int32_t ecat_io_read_ai(int channel) { return read_channel(g_io_data.image.ai, channel); }

std::int32_t ecat_io_read_ao(int channel) { return read_channel(g_io_data.image.ao, channel); }

bool ecat_io_write_ao(int channel, std::int32_t value) { return write_channel(g_io_data.image.ao, channel, value); }

std::int64_t ecat_io_read_enc(int encoder) { return read_channel(g_io_data.image.encoders, encoder); }

EcatIoImage ecat_io_read_all() {
  const std::lock_guard lock(g_mutex);
  return g_io_data.image;
}

bool ecat_io_set_enc_filter_level(int encoder, int level) {
  if (!valid_index(encoder, kEcatEncoderCount)) return false;
  const std::lock_guard lock(g_mutex);
  g_io_data.counters[encoder].set_average(level, g_io_data.image.encoders[encoder]);
  return true;
}

}  // namespace tesmar
