/// The process image of all EtherCAT I/O devices: one flat numbering of each kind of channel, given out in bus order.
///
/// Any thread may call; one mutex, held for a copy, guards the image. A channel out of range reads 0 and is not
/// written. Inputs cannot be written.
#pragma once

#include <array>
#include <cstdint>

namespace tesmar {

inline constexpr int kEcatDigitalCount = 288;
inline constexpr int kEcatAnalogCount = 64;
inline constexpr int kEcatEncoderCount = 8;
/// What an analogue channel reads at the top of its device's range.
inline constexpr int kEcatAnalogFullScale = 10'000;

struct EcatIoImage {
  std::array<bool, kEcatDigitalCount> di{};
  std::array<bool, kEcatDigitalCount> dout{};
  std::array<std::int32_t, kEcatAnalogCount> ai{};
  std::array<std::int32_t, kEcatAnalogCount> ao{};
  std::array<std::int64_t, kEcatEncoderCount> encoders{};  ///< Extended across the counters' wrap-around, and filtered.
};

bool ecat_io_read_di(int pin);
bool ecat_io_read_do(int pin);
bool ecat_io_write_do(int pin, bool value);
std::int32_t ecat_io_read_ai(int channel);
std::int32_t ecat_io_read_ao(int channel);
bool ecat_io_write_ao(int channel, std::int32_t value);
std::int64_t ecat_io_read_enc(int encoder);
EcatIoImage ecat_io_read_all();

/// Averages the encoder over so many cycles, clamped to 0..100, starting from its present value.
bool ecat_io_set_enc_filter_level(int encoder, int level);

}  // namespace tesmar
