#include "controller/devices/servo/servo_type.h"

#include "controller/devices/ethercat/vendors.h"

namespace tesmar {
namespace {

struct TypeRow {
  ServoType type;
  std::uint32_t vendor_id;
  std::optional<std::uint32_t> product_code{};  ///< Any, if none is given.
};

/// The first row that fits decides.
constexpr TypeRow kTypes[] = {
    {ServoType::TsinoRd, vendor::kTsino, 7},
    {ServoType::TsinoRd, vendor::kTsino, 10},
    {ServoType::TsinoRd, vendor::kTsino, 11},
    {ServoType::HcY7, vendor::kHc, 0x7E0402},
    {ServoType::Zelk, vendor::kZelk},
    {ServoType::Tsino, vendor::kTsino},
    {ServoType::Panasonic, vendor::kPanasonic},
    {ServoType::Thinkvo, vendor::kThinkvo},
    {ServoType::Tronix, vendor::kTronix},
    {ServoType::Inovance, vendor::kInovance},
    {ServoType::Ruking, vendor::kRuking},
    {ServoType::Motong, vendor::kMotong},
    {ServoType::Hc, vendor::kHc},
    {ServoType::Keba, vendor::kKeba},
    {ServoType::Kossi, vendor::kKossi},
    {ServoType::Wmc, vendor::kWmc},
    {ServoType::Tsv, vendor::kTsv},
    {ServoType::Tech, vendor::kTech},
    {ServoType::Dongli, vendor::kDongli},
    {ServoType::Eura, vendor::kEura},
    {ServoType::Diamond, vendor::kDiamond},
    {ServoType::Mltor, vendor::kMltor},
    {ServoType::Sdv, vendor::kSdv},
    {ServoType::Tiantai, vendor::kTiantai},
    {ServoType::Xinjie, vendor::kXinjie},
    {ServoType::Raynen, vendor::kRaynen},
};

}  // namespace

ServoType servo_type_of(std::uint32_t vendor_id, std::uint32_t product_code) {
  for (const TypeRow& row : kTypes) {
    if (row.vendor_id == vendor_id && row.product_code.value_or(product_code) == product_code) return row.type;
  }
  return ServoType::Unknown;
}

}  // namespace tesmar
