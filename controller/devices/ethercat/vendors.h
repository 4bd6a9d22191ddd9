/// EtherCAT vendor ids of the makers whose drives the controller knows.
#pragma once

#include <cstdint>

namespace tesmar::vendor {

inline constexpr std::uint32_t kDiamond = 0x00418108;
inline constexpr std::uint32_t kDongli = 0x000000BD;
inline constexpr std::uint32_t kEstun = 0x0000060A;
inline constexpr std::uint32_t kEura = 0x00000768;
inline constexpr std::uint32_t kHc = 0x000116C7;
inline constexpr std::uint32_t kInovance = 0x00100000;
inline constexpr std::uint32_t kKeba = 0x0000CEBA;
inline constexpr std::uint32_t kKossi = 0x0000002F;
inline constexpr std::uint32_t kMltor = 0x000001BA;
inline constexpr std::uint32_t kMotong = 0x00000766;
inline constexpr std::uint32_t kPanasonic = 0x0000066F;
inline constexpr std::uint32_t kRaynen = 0x00000922;
inline constexpr std::uint32_t kRuking = 0x000007FB;
inline constexpr std::uint32_t kSdv = 0x000007E6;
inline constexpr std::uint32_t kTech = 0x000000AB;
inline constexpr std::uint32_t kThinkvo = 0x00000088;
inline constexpr std::uint32_t kTiantai = 0x00000E09;
inline constexpr std::uint32_t kTronix = 0x000002E1;
inline constexpr std::uint32_t kTsino = 0x00000748;
inline constexpr std::uint32_t kTsv = 0x00000929;
inline constexpr std::uint32_t kWmc = 0x005A5A5A;
inline constexpr std::uint32_t kXinjie = 0x00000556;
inline constexpr std::uint32_t kZelk = 0x99998888;

}  // namespace tesmar::vendor
