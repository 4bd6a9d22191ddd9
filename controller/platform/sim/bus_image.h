/// The process data of one simulated slave: its inputs and outputs as bytes, and where each configured entry lies.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "controller/platform/ethercat_master.h"

namespace tesmar::platform::sim::bus {

class ProcessImage {
 public:
  /// A run of at most 32 bits in the inputs or the outputs.
  struct Field {
    ethercat::Direction direction;
    std::size_t first_bit;
    std::size_t bits;
  };

  /// The bytes of one sync manager, which the master maps as a whole.
  struct Area {
    ethercat::Direction direction;
    std::size_t first_byte;
    std::size_t size;

    bool operator==(const Area&) const = default;
  };

  /// Packs the entries in order, each sync manager from a fresh byte. False if they do not fit. The bytes are kept.
  bool lay_out(const ethercat::PdoLayout& layout);

  std::optional<Field> find(ethercat::Object object) const;
  const Area& area_of(const Field& field) const;
  std::span<std::uint8_t> bytes(const Area& area);

  std::uint32_t read(const Field& field) const;
  void write(const Field& field, std::uint32_t value);
  /// What a slave's watchdog does when the frames stop.
  void clear_outputs() { outputs_ = {}; }

 private:
  using Bytes = std::array<std::uint8_t, 1024>;

  struct Entry {
    ethercat::Object object;
    Field field;
  };

  Bytes& side(ethercat::Direction direction);

  Bytes inputs_{};
  Bytes outputs_{};
  std::vector<Entry> entries_;
  std::vector<Area> areas_;
};

}  // namespace tesmar::platform::sim::bus
