/// The controller's own settings, kept in `main.yml`.
///
/// Any thread but the real-time ones: one mutex guards them and is held while the file is written. A setter saves
/// unless the file holds what it sets already, which `core/kept_values.h` decides. When the save fails it returns false
/// and the old value stays in force; only the operating state, which is in force in its modules already, is kept in
/// memory and saved again until it is on disk.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "controller/core/message_table.h"
#include "controller/core/text.h"
#include "controller/platform/host.h"

namespace tesmar {

/// Forgets all settings and notes where they, and the pendant's store, are kept.
void main_init(std::string_view settings_path, std::string_view pendant_store_path);
/// Loads both files and the memos and selects the message language. Missing passwords are drawn and saved.
void main_load();

/// Clamps to English or Chinese. Messages change their language at the next start.
bool main_set_lang(int language);

enum class UserLevel : std::int32_t { Operator = 0, Programmer = 1, Administrator = 2, Manufacturer = 3 };

/// The level of whoever holds the pendant: clamped, never saved, Operator after each start.
void main_set_user_prio(int level);
UserLevel main_get_user_prio();

/// Up to eight characters, padded with zeros.
using Password = std::array<char, 8>;
/// Levels 1 to 3 have one.
std::optional<Password> main_get_user_pwd(int level);
/// Levels 1 and 2; the manufacturer's is changed only in the file.
bool main_set_user_pwd(int level, const Password& password);

/// The integers that the controller keeps for the pendant, by their names: "role" (0 to 6, other values are refused),
/// "ins_lang", "log_level", "step_button", "speed_schema", "pe_mask" and "rob_num". Any other name reads 0, and writing
/// it succeeds without effect.
std::int32_t main_get_int(std::string_view name);
bool main_set_int(std::string_view name, std::int32_t value);

/// Of "eth1" to "eth3"; 0.0.0.0 leaves an interface alone. Applied at the next start.
using InterfaceAddresses = std::array<platform::Ipv4Address, 3>;
InterfaceAddresses main_get_sys_ip();
bool main_set_sys_ip(const InterfaceAddresses& addresses);

inline constexpr int kBackgroundTasks = 4;

/// What a background task opens when the controller becomes ready.
struct BackgroundEntry {
  FixedText<40> file;
  std::int32_t run = 0;  ///< Not 0: it is also started.

  bool operator==(const BackgroundEntry&) const = default;
};

/// Tasks count from 0; any other has an empty entry and cannot be set.
BackgroundEntry main_get_se_back_task_file(int task);
/// A name that its field cannot hold whole is refused, and said why.
bool main_set_se_back_task_file(int task, std::string_view file, std::int32_t run);

/// What the operator switches while working: restored at start-up and saved by the housekeeping loop.
struct OperatingState {
  double vel_scale = 0.1;
  std::int32_t run_mode = 0;
  bool welding_enabled = false;

  bool operator==(const OperatingState&) const = default;
};

OperatingState main_get_operating_state();
/// True once it is on disk. A state that cannot be saved is kept all the same, said so, and saved again once a second
/// until it is.
bool main_set_operating_state(const OperatingState& state);
/// Whether main.yml may hold another operating state than the one in force though no save of it waits, as once a client
/// has removed the file (`out_of_step_since_saved`): what offers the state only once it changes offers it again.
bool main_operating_state_out_of_step();

}  // namespace tesmar
