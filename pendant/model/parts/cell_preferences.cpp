#include "pendant/model/parts/cell_preferences.h"

#include <algorithm>

#include "pendant/model/vsystem.h"
#include "pendant/rpc/system.h"

namespace {

constexpr auto kSettings = rpc_param_category_enum::Settings;
constexpr auto kStore = rpc_param_category_enum::Pendant;

constexpr char kRoleKey[] = "role";
constexpr char kInsLangKey[] = "ins_lang";
constexpr char kStepButtonKey[] = "step_button";
constexpr char kSpeedSchemaKey[] = "speed_schema";
constexpr char kPeMaskKey[] = "pe_mask";
constexpr char kRobotCountKey[] = "rob_num";
constexpr char kHomeNamesKey[] = "HomeNames";
constexpr char kPhyBtnsKey[] = "PhyBtns";

constexpr int kHomeCount = std::tuple_size_v<rpc_mot_homes>;
constexpr int kMostRobots = 4;
/// The first item of the stored button list.
constexpr char kPhyBtnsVersion[] = "1";

}  // namespace

CellPreferences::CellPreferences(VSystem& system) : system_(system) {
  for (int number = 1; number <= kHomeCount; ++number) homeNames.append(tr("Home%1").arg(number));
}

template <typename Value>
void CellPreferences::read(const char* key, Value& cache) {
  if (int value = 0; rpc_sys_get_int(system_.rpc, kSettings, key, value)) cache = Value{value};
}

template <typename Value>
bool CellPreferences::write(const char* key, Value& cache, Value value) {
  if (!rpc_sys_set_int(system_.rpc, kSettings, key, static_cast<int>(value))) return false;
  cache = value;
  return true;
}

void CellPreferences::loadPreferences() {
  read(kRoleKey, role_);
  read(kInsLangKey, insLang_);
  read(kStepButtonKey, stepButtonManner_);
  read(kSpeedSchemaKey, speedSchema_);
  read(kPeMaskKey, peMask_);
  read(kRobotCountKey, numberOfRobots_);
  if (role_ < RobotRole::General || role_ > RobotRole::LaserWelding) role_ = RobotRole::General;
  numberOfRobots_ = std::max(numberOfRobots_, 1);
}

bool CellPreferences::setRole(RobotRole role) {
  if (!write(kRoleKey, role_, role)) return false;
  emit system_.roleChanged();
  return true;
}

QStringList CellPreferences::roleNames() {
  return {tr("General"),  tr("ArcWelding"), tr("Palletizing"),  tr("Stamping"),
          tr("Painting"), tr("Grinding"),   tr("Laser Welding")};
}

bool CellPreferences::setInsLang(Language language) { return write(kInsLangKey, insLang_, language); }

QString CellPreferences::insLangName() const { return VSystem::languageNames().value(static_cast<int>(insLang_)); }

bool CellPreferences::setStepButtonManner(StepButtonManner manner) {
  return write(kStepButtonKey, stepButtonManner_, manner);
}

bool CellPreferences::setSpeedSchema(SpeedSchema schema) { return write(kSpeedSchemaKey, speedSchema_, schema); }

bool CellPreferences::setPeMask(int mask, bool cacheOnly) {
  if (!cacheOnly) return write(kPeMaskKey, peMask_, mask);
  peMask_ = mask;
  return true;
}

bool CellPreferences::setNumberOfRobots(int count) {
  return count >= 1 && count <= kMostRobots && rpc_sys_set_int(system_.rpc, kSettings, kRobotCountKey, count);
}

bool CellPreferences::writeList(const char* key, const QStringList& items) {
  const std::string text = items.join(',').toStdString();
  // A list that is cut, or whose items hold the separator, would not read back.
  return text.size() <= rpc_sys_text::kMaxLength && items.filter(",").isEmpty() &&
         rpc_sys_set_text(system_.rpc, kStore, key, text);
}

QStringList CellPreferences::readList(const char* key) {
  std::string text;
  return rpc_sys_get_text(system_.rpc, kStore, key, text) ? QString::fromStdString(text).split(',') : QStringList();
}

bool CellPreferences::saveHomeNames() { return homeNames.size() == kHomeCount && writeList(kHomeNamesKey, homeNames); }

bool CellPreferences::loadHomeNames() {
  const QStringList names = readList(kHomeNamesKey);
  if (names.size() != kHomeCount) return false;
  homeNames = names;
  return true;
}

bool CellPreferences::savePhyBtnSettings() {
  QStringList items{kPhyBtnsVersion};
  for (const auto& [kind, number] : phyBtnSlots) {
    items << QString::number(static_cast<int>(kind)) << QString::number(number);
  }
  return writeList(kPhyBtnsKey, items);
}

bool CellPreferences::loadPhyBtnSettings() {
  const QStringList items = readList(kPhyBtnsKey);
  if (items.size() < 1 + 2 * std::ssize(phyBtnSlots)) return false;
  int next = 1;
  for (auto& [kind, number] : phyBtnSlots) {
    kind = PhyBtnSlot::Kind{items[next++].toInt()};
    number = items[next++].toInt();
  }
  return true;
}

bool CellPreferences::setTpuConfig(const QString& key, const QString& value) {
  return rpc_sys_set_string(system_.rpc, kStore, key.toStdString(), value.toStdString());
}

bool CellPreferences::getTpuConfig(const QString& key, QString& value) {
  std::string text;
  if (!rpc_sys_get_string(system_.rpc, kStore, key.toStdString(), text)) return false;
  value = QString::fromStdString(text);
  return true;
}
