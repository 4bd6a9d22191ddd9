/// The adapter's data. It is not connected to the register map: what a scanner sends comes back to it, and goes
/// nowhere else.
#pragma once

#include <algorithm>
#include <map>

#include "controller/fieldbus/bytes.h"

namespace tesmar::eip {

enum Assembly : std::uint32_t {
  kInputAssembly = 100,   ///< To the scanner.
  kOutputAssembly = 150,  ///< From the scanner.
  kConfigAssembly = 151,
  kInputOnlyHeartbeat = 152,
  kListenOnlyHeartbeat = 153,
  kExplicitAssembly = 154,  ///< No connection reaches it.
};

inline constexpr std::size_t kAssemblySize = 32;

class Assemblies {
 public:
  bool exists(std::uint32_t instance) const { return data_.contains(instance); }
  const Bytes& data(std::uint32_t instance) const { return data_.at(instance); }

  /// `data` has the assembly's size.
  void receive(std::uint32_t instance, ByteView data) {
    std::ranges::copy(data, data_.at(instance).begin());
    if (instance == kOutputAssembly) data_.at(kInputAssembly) = data_.at(kOutputAssembly);
  }

 private:
  std::map<std::uint32_t, Bytes> data_{
      {kInputAssembly, Bytes(kAssemblySize)},  {kOutputAssembly, Bytes(kAssemblySize)},
      {kConfigAssembly, Bytes(kAssemblySize)}, {kInputOnlyHeartbeat, Bytes()},
      {kListenOnlyHeartbeat, Bytes()},         {kExplicitAssembly, Bytes(kAssemblySize)},
  };
};

}  // namespace tesmar::eip
