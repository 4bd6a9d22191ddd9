#include "controller/core/settings.h"

#include <algorithm>
#include <random>

#include "controller/core/kept_values.h"
#include "controller/core/line_values.h"
#include "controller/core/main_messages.h"
#include "controller/core/memos.h"
#include "controller/core/mutex.h"
#include "controller/core/pendant_store.h"
#include "controller/core/placed_files.h"
#include "controller/core/socket.h"
#include "controller/core/yaml_fields.h"
#include "controller/platform/kept_file.h"

namespace tesmar {
namespace {

constexpr int kLastRole = 6;
constexpr double kLeastVelScale = 0.01;  // The motion module's override runs from 1 % to 100 %.

struct NamedInteger {
  std::string_view name;
  std::int32_t fallback;
};
constexpr NamedInteger kNamedIntegers[] = {{"role", 0},         {"ins_lang", 0}, {"log_level", 3}, {"step_button", 0},
                                           {"speed_schema", 0}, {"pe_mask", 0},  {"rob_num", 1}};

using PasswordText = FixedText<sizeof(Password) + 1>;
using AddressText = FixedText<16>;

struct Settings {
  Language language = Language::English;
  std::array<std::int32_t, std::size(kNamedIntegers)> integers{};
  std::array<std::optional<PasswordText>, 3> passwords;  ///< Of levels 1 to 3.
  std::array<AddressText, 3> addresses;
  std::array<BackgroundEntry, kBackgroundTasks> background;
  OperatingState operating;

  bool operator==(const Settings&) const = default;
};

struct NamedIntegerFields {
  void read(yaml::Node root, Settings& settings) const {
    for (std::size_t i = 0; const NamedInteger& row : kNamedIntegers) {
      settings.integers[i++] = root[row.name].to_int(row.fallback);
    }
  }
  void write(yaml::Writer& writer, const Settings& settings) const {
    for (std::size_t i = 0; const NamedInteger& row : kNamedIntegers) writer.value(row.name, settings.integers[i++]);
  }
};

/// Why a password cannot be typed on the pendant's password pad, which takes at most eight characters.
std::optional<std::string_view> unusable_password(std::string_view text) {
  if (text.empty()) return "it is empty";
  if (text.size() > sizeof(Password)) return "it is longer than 8 characters";
  if (std::ranges::any_of(text, [](unsigned char c) { return c < 0x20 || c == 0x7F; })) {
    return "it holds a control character";
  }
  return std::nullopt;
}

constexpr const char* kPasswordKeys[] = {"programmer_pwd", "administrator_pwd", "manufacturer_pwd"};

/// A password that is not usable is refused without showing it, and the level has none until one is made.
struct PasswordFields {
  void read(yaml::Node root, Settings& settings) const {
    for (std::size_t i = 0; i < std::size(kPasswordKeys); ++i) {
      const yaml::Node node = root[kPasswordKeys[i]];
      if (!node || !node.expect(yaml::Kind::Value)) continue;
      if (const auto reason = unusable_password(node.text())) {
        node.refuse(yaml::Verdict::Unusable, *reason);
      } else {
        settings.passwords[i] = PasswordText(node.text());
      }
    }
  }
  void write(yaml::Writer& writer, const Settings& settings) const {
    for (std::size_t i = 0; i < std::size(kPasswordKeys); ++i) {
      if (settings.passwords[i]) writer.value(kPasswordKeys[i], *settings.passwords[i]);
    }
  }
};

template <int kInterface>
constexpr auto address_field(const char* key) {
  return yaml::field(
      key, [](auto& s) -> auto& { return s.addresses[kInterface]; }, "0.0.0.0");
}

template <int kTask>
constexpr auto background_fields(const char* file_key, const char* run_key) {
  return yaml::fields(yaml::field(
                          file_key, [](auto& s) -> auto& { return s.background[kTask].file; }),
                      yaml::field(
                          run_key, [](auto& s) -> auto& { return s.background[kTask].run; }));
}

// clang-format off
constexpr auto kFields = yaml::fields(
    yaml::field("lang", &Settings::language),
    NamedIntegerFields(),
    PasswordFields(),
    address_field<0>("eth1_IP"),
    address_field<1>("eth2_IP"),
    address_field<2>("eth3_IP"),
    background_fields<0>("se_back_file", "se_back_run"),
    background_fields<1>("se_back_file2", "se_back_run2"),
    background_fields<2>("se_back_file3", "se_back_run3"),
    background_fields<3>("se_back_file4", "se_back_run4"),
    yaml::field("vel_scale", [](auto& s) -> auto& { return s.operating.vel_scale; }).within(kLeastVelScale, 1),
    yaml::field("run_mode", [](auto& s) -> auto& { return s.operating.run_mode; }),
    yaml::field("aw_welding_enabled", [](auto& s) -> auto& { return s.operating.welding_enabled; }));
// clang-format on

sys_mutex_t g_mutex;
std::string g_path;
std::string g_pendant_store_path;
Settings g_settings;
UserLevel g_user_level = UserLevel::Operator;

Settings current() {
  const std::lock_guard lock(g_mutex);
  return g_settings;
}

bool save(const Settings& settings) { return yaml::save(g_path, settings, kFields, {.mode = platform::kOwnerOnly}); }

bool save_in_force() {
  const std::lock_guard lock(g_mutex);
  return save(g_settings);
}

/// What the pendant sets: in force once it is saved.
bool update(const std::invocable<Settings&> auto& change) {
  const std::lock_guard lock(g_mutex);
  Settings changed = g_settings;
  change(changed);
  return set_kept(Keeping::SavedFirst, g_path,
                  {.apply = always([&] { g_settings = changed; }),
                   .save = [&] { return save(changed); },
                   .unchanged = changed == g_settings});
}

/// What the housekeeping loop offers: in force already in its modules, and so kept here too, and tried again. While
/// the file waits for the next start it is not kept, and that start reads what the file holds, which is said.
bool update_retried(const std::invocable<Settings&> auto& change) {
  if (held_for_start(g_path)) {
    if (first_refusal_since_placed(g_path)) kMainMessages.warning(MainMessage::InForceNotKept, g_path);
    return false;
  }
  bool unchanged = false;
  {
    const std::lock_guard lock(g_mutex);
    Settings changed = g_settings;
    change(changed);
    unchanged = changed == g_settings;
  }
  return set_kept(Keeping::Retried, g_path,
                  {.apply = always([&] {
                     const std::lock_guard lock(g_mutex);
                     change(g_settings);
                   }),
                   .save = save_in_force,
                   .unchanged = unchanged});
}

/// Digits only, since the pendant's password pad has nothing else.
PasswordText draw_password() {
  std::random_device source;
  return format_text<sizeof(PasswordText)>("%08d", std::uniform_int_distribution(0, 99'999'999)(source));
}

Language to_language(int code) { return code >= 1 ? Language::Chinese : Language::English; }

std::optional<std::size_t> integer_place(std::string_view name) {
  const auto* found = std::ranges::find(kNamedIntegers, name, &NamedInteger::name);
  if (found == std::end(kNamedIntegers)) return std::nullopt;
  return found - kNamedIntegers;
}

}  // namespace

void main_init(std::string_view settings_path, std::string_view pendant_store_path) {
  const std::lock_guard lock(g_mutex);
  g_path = settings_path;
  g_pendant_store_path = pendant_store_path;
  g_settings = {};
  g_user_level = UserLevel::Operator;
  // As main_load reads it: a file without all its passwords would have new ones drawn, and the old ones lost.
  const std::string_view path = settings_path;
  const std::size_t slash = path.rfind('/') + 1;
  add_file_checker({.folder = std::string(path.substr(0, slash)),
                    .name = std::string(path.substr(slash)),
                    .reads = [](const std::string& unfinished) {
                      const yaml::Document document = yaml::load(unfinished);
                      Settings read;
                      yaml::read(document.root(), read, kFields);
                      return document && !yaml::keep_unless_whole(document) &&
                             std::ranges::all_of(read.passwords,
                                                 [](const auto& password) { return password.has_value(); });
                    }});
  const std::string_view store = pendant_store_path;
  const std::size_t store_slash = store.rfind('/') + 1;
  add_file_checker({.folder = std::string(store.substr(0, store_slash)),
                    .name = std::string(store.substr(store_slash)),
                    .reads = [](const std::string& unfinished) { return pendant_store_reads_whole(unfinished); }});
  Arc_MemoAddCheckers();
}

void main_load() {
  const std::lock_guard lock(g_mutex);
  g_settings = {};
  const yaml::Document document = yaml::load(g_path);
  yaml::read(document.root(), g_settings, kFields);
  if (g_settings.language != Language::Chinese) g_settings.language = Language::English;
  sys_set_language(g_settings.language);
  // Kept before the save below, or the first setter's, writes over it.
  const bool not_whole = yaml::keep_unless_whole(document);
  // The copy holds the passwords, as the file does, which is its owner's alone from now on.
  if (document.bad_copy_kept()) sys_file_set_mode(g_path + ".bad", platform::kOwnerOnly);

  // Nothing is said or written over where the end of the process cut the reading short, nor where something stands
  // in the file's place that cannot be read.
  using enum yaml::Document::Status;
  const bool ended = document.status() == Ended;
  const bool read = !ended && document.status() != Unreadable;

  // A drawn password holds for this run even if it cannot be saved: there is never a level without one.
  const Settings loaded = g_settings;
  for (std::size_t i = 0; i < g_settings.passwords.size(); ++i) {
    if (g_settings.passwords[i]) continue;
    g_settings.passwords[i] = draw_password();
    // A cell's first start makes all three without a word.
    if (document.status() != Missing && !ended) {
      kMainMessages.warning(MainMessage::PasswordMade, g_path, kPasswordKeys[i]);
    }
  }
  // What was not used is written anew once its copy is kept, so that the next start finds a sound file; a damaged file
  // of which no copy could be kept stays.
  if (read) {
    const bool damaged = not_whole || document.status() == Malformed;
    const bool changed = g_settings != loaded || damaged;
    const bool kept_as_found = !changed || (damaged && !document.bad_copy_kept());
    if (kept_as_found) {
      sys_file_set_mode(g_path, platform::kOwnerOnly);
    } else if (!save(g_settings)) {
      sys_file_set_mode(g_path, platform::kOwnerOnly);
      // What is in force, drawn passwords among it, is not on disk: the next setter saves it, whatever its value.
      note_out_of_step(g_path);
    }
  }

  load_pendant_store(g_pendant_store_path);
  Arc_MemoLoad();
}

bool main_set_lang(int language) {
  return update([&](Settings& s) { s.language = to_language(language); });
}

void main_set_user_prio(int level) {
  const std::lock_guard lock(g_mutex);
  g_user_level = std::clamp(static_cast<UserLevel>(level), UserLevel::Operator, UserLevel::Manufacturer);
}

UserLevel main_get_user_prio() {
  const std::lock_guard lock(g_mutex);
  return g_user_level;
}

std::optional<Password> main_get_user_pwd(int level) {
  if (level < static_cast<int>(UserLevel::Programmer) || level > static_cast<int>(UserLevel::Manufacturer)) {
    return std::nullopt;
  }
  const std::optional<PasswordText> text = current().passwords[level - 1];
  if (!text) return std::nullopt;
  Password password{};
  text->view().copy(password.data(), password.size());
  return password;
}

bool main_set_user_pwd(int level, const Password& password) {
  if (level < static_cast<int>(UserLevel::Programmer) || level > static_cast<int>(UserLevel::Administrator)) {
    kMainMessages.error(MainMessage::PasswordNotChanged, level, "only those of levels 1 and 2 are set so");
    return false;
  }
  if (const auto reason = unusable_password(field_text(password))) {
    kMainMessages.error(MainMessage::PasswordRefused, level, *reason);
    return false;
  }
  return update([&](Settings& s) { s.passwords[level - 1] = PasswordText(field_text(password)); });
}

std::int32_t main_get_int(std::string_view name) {
  const auto place = integer_place(name);
  return place ? current().integers[*place] : 0;
}

bool main_set_int(std::string_view name, std::int32_t value) {
  if (name == "role" && (value < 0 || value > kLastRole)) return false;
  const auto place = integer_place(name);
  return !place || update([&](Settings& s) { s.integers[*place] = value; });
}

InterfaceAddresses main_get_sys_ip() {
  InterfaceAddresses addresses;
  std::ranges::transform(current().addresses, addresses.begin(),
                         [](const AddressText& text) { return parse_ipv4(text).value_or(Ipv4Address{}); });
  return addresses;
}

bool main_set_sys_ip(const InterfaceAddresses& addresses) {
  return update([&](Settings& s) { std::ranges::transform(addresses, s.addresses.begin(), ipv4_text); });
}

BackgroundEntry main_get_se_back_task_file(int task) {
  return valid_index(task, kBackgroundTasks) ? current().background[task] : BackgroundEntry{};
}

bool main_set_se_back_task_file(int task, std::string_view file, std::int32_t run) {
  if (!valid_index(task, kBackgroundTasks)) return false;
  const BackgroundEntry entry{file, run};
  if (const auto refusal =
          text_refusal(file, entry.file.kMaxLength, "the program of background task " + std::to_string(task + 1))) {
    report_set_refused(g_path, *refusal);
    return false;
  }
  return update([&](Settings& s) { s.background[task] = entry; });
}

OperatingState main_get_operating_state() { return current().operating; }

bool main_set_operating_state(const OperatingState& state) {
  return update_retried([&](Settings& s) { s.operating = state; });
}

bool main_operating_state_out_of_step() { return out_of_step_since_saved(g_path) && !save_pending(g_path); }

}  // namespace tesmar
