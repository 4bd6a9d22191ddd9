#include "controller/script/engine/data.h"

#include <algorithm>

#include "controller/core/format.h"
#include "controller/core/line_values.h"
#include "controller/core/placed_files.h"
#include "controller/motion/interface/mot.h"
#include "controller/script/engine/control.h"
#include "controller/script/engine/records.h"
#include "controller/script/engine/state.h"
#include "controller/script/engine/storage.h"

namespace tesmar {
namespace {

se_engine& engine = g_SEMain;
se_global_stack& globals = g_SEMain.global_stack;

sys_mutex_t g_user_copy_mutex;
std::array<rpc_se_user, kFrameCount> g_user_copy;

template <typename Value, std::size_t N>
using Table = std::array<Value, N>;

/// A copy made under the engine lock.
template <typename Value>
Value locked_copy(const Value& value) {
  const auto lock = lock_engine();
  return value;
}

template <typename Value, std::size_t N>
std::optional<Value> entry_of(const Table<Value, N>& table, int index) {
  return valid_index(index, N) ? std::optional(table[index]) : std::nullopt;
}

/// The same for the tables in which -1 stands for the all-zero record.
template <typename Value, std::size_t N>
std::optional<Value> record_of(const Table<Value, N>& table, int index) {
  return index == kNoFrame ? Value{} : entry_of(table, index);
}

template <typename Value, std::size_t N>
bool copy_range(const Table<Value, N>& table, std::span<Value> out, int start) {
  if (!valid_range(start, std::ssize(out), N)) return false;
  std::copy_n(table.begin() + start, out.size(), out.begin());
  return true;
}

template <typename Value, std::size_t N>
bool get_multi(const Table<Value, N>& table, std::span<Value> out, int start) {
  const auto lock = lock_engine();
  return copy_range(table, out, start);
}

template <typename Value, std::size_t N>
bool set_multi(Table<Value, N>& table, DataFile file, int start, std::span<const Value> values) {
  const auto lock = lock_engine();
  if (!engine.data_loaded || !valid_range(start, std::ssize(values), N)) return false;
  // Compared as bytes: the register map writes in every cycle, and a NaN never equals itself.
  const std::span<Value> range = std::span(table).subspan(start, values.size());
  if (!std::ranges::equal(std::as_bytes(range), std::as_bytes(values))) engine.mark(file).modified = true;
  std::ranges::copy(values, range.begin());
  return true;
}

/// Whether a table kept in `file` may be changed: not while a client has put the file in place for the next start,
/// which reads what it holds; the refusal says why, before anything is put in force.
bool file_takes_changes(DataFile file) {
  if (!held_for_start(data_path(file))) return true;
  report_set_refused(data_path(file),
                     "it is put in place for the next start, which reads it; until then nothing writes it");
  return false;
}

/// The same, and not while the foreground runs, which says so too. Under the engine lock.
bool may_change(std::initializer_list<DataFile> files) {
  return require_not_running() && std::ranges::all_of(files, file_takes_changes);
}

/// Makes a change of a table kept in `file` under the lock, unless `may_change` refuses it or the index is outside the
/// table. `change` may refuse it.
bool change_entry(DataFile file, int index, int count, auto change) {
  const auto lock = lock_engine();
  if (!valid_index(index, count) || !may_change({file})) return false;
  if constexpr (std::is_void_v<decltype(change())>) {
    change();
    return true;
  } else {
    return change();
  }
}

/// Changes entry `index` of a global table, named `name` in its file, by `set`, and then calls `done`; unless the
/// foreground runs, the index is outside the table, or the table's file would not read the entry back as it is set.
/// Then the entry keeps what it held, and the refusal is reported with the entry and its file.
template <typename Value, std::size_t N>
bool set_global(DataFile file, std::string_view name, Table<Value, N> se_global_stack::*table, int index, auto set,
                auto done) {
  return change_entry(file, index, N, [&] {
    // The entry's line is all that changes, so it alone is written and read back: a whole table of points would hold
    // the engine lock for long.
    const auto alone = std::make_unique<se_global_stack>();
    Value& entry = ((*alone).*table)[index];
    entry = (globals.*table)[index];
    set(entry);
    if (!reads_back(file, *alone, data_path(file))) {
      report_set_refused(data_path(file), format_text("%s[%d] would not read back as it is set", name, index + 1));
      return false;
    }
    (globals.*table)[index] = entry;
    done();
    return true;
  });
}

template <typename Record>
bool set_frame_record(std::string_view name, Table<Record, kFrameCount> se_global_stack::*table, int index,
                      const Record& record, SeMsg message) {
  return set_global(
      DataFile::Frames, name, table, index, [&](Record& entry) { entry = record; },
      [&] {
        se_set_TUL_modified();
        invalidate_interrupted_motion();
        if constexpr (std::is_same_v<Record, rpc_se_load>) update_motion_act_load();
        kSeMessages.info(message, index + 1);
      });
}

bool set_active(int& active, int index) {
  if (index != kNoFrame && !valid_index(index, kFrameCount)) return false;
  active = index;
  se_set_TUL_modified();
  return true;
}

template <typename Value, std::size_t N>
using LocalMember = Table<Value, N> se_local_stack::*;

template <typename Value, std::size_t N>
std::optional<Table<Value, N>> get_all_local(LocalMember<Value, N> table) {
  const auto lock = lock_engine();
  return engine.has_frame() ? std::optional(engine.top().*table) : std::nullopt;
}

template <typename Value, std::size_t N>
bool get_multi_local(LocalMember<Value, N> table, std::span<Value> out, int start) {
  const auto lock = lock_engine();
  return engine.has_frame() && copy_range(engine.top().*table, out, start);
}

template <typename Value, std::size_t N>
std::optional<Value> get_local(LocalMember<Value, N> table, int index) {
  const auto lock = lock_engine();
  return engine.has_frame() ? entry_of(engine.top().*table, index) : std::nullopt;
}

template <typename Value, std::size_t N>
bool set_local(LocalMember<Value, N> table, int index, const std::type_identity_t<Value>& value) {
  const auto lock = lock_engine();
  if (engine.state != se_run_state::Stopped || !valid_index(index, N)) return false;
  (engine.top().*table)[index] = value;
  if constexpr (std::is_same_v<Value, rpc_se_point>) invalidate_interrupted_motion();
  return true;
}

}  // namespace

// For code that holds the engine lock.

void se_set_global_B_modified() { engine.mark(DataFile::B).modified = true; }
void se_set_global_I_modified() { engine.mark(DataFile::I).modified = true; }
void se_set_global_D_modified() { engine.mark(DataFile::D).modified = true; }
void se_set_global_P_modified() { engine.mark(DataFile::P).modified = true; }
void se_set_global_S_modified() { engine.mark(DataFile::S).modified = true; }
void se_set_global_clock_modified() { engine.mark(DataFile::Clock).modified = true; }

void se_set_TUL_modified() {
  engine.mark(DataFile::Frames).modified = true;
  publish_user_frames();
}

void publish_user_frames() {
  const std::lock_guard lock(g_user_copy_mutex);
  g_user_copy = globals.USER;
}

std::optional<rpc_se_tool> se_query_TOOL(int index) { return record_of(globals.TOOL, index); }
std::optional<rpc_se_user> se_query_USER(int index) { return record_of(globals.USER, index); }
std::optional<rpc_se_load> se_query_LOAD(int index) { return record_of(globals.LOAD, index); }

rpc_se_tool se_query_active_TOOL() { return se_query_TOOL(globals.active_tool).value_or(rpc_se_tool{}); }
rpc_se_user se_query_active_USER() { return se_query_USER(globals.active_user).value_or(rpc_se_user{}); }
rpc_se_load se_query_active_LOAD() { return se_query_LOAD(globals.active_load).value_or(rpc_se_load{}); }

void update_motion_act_load() { mot_set_load(to_load_data(se_query_active_LOAD())); }

// Global values.

std::array<std::uint8_t, kGlobalCount> se_data_get_all_B() { return locked_copy(globals.B); }
std::array<std::int32_t, kGlobalCount> se_data_get_all_I() { return locked_copy(globals.I); }
std::array<double, kGlobalCount> se_data_get_all_D() { return locked_copy(globals.D); }

bool se_data_get_multi_B(std::span<std::uint8_t> out, int start) { return get_multi(globals.B, out, start); }
bool se_data_get_multi_I(std::span<std::int32_t> out, int start) { return get_multi(globals.I, out, start); }
bool se_data_get_multi_D(std::span<double> out, int start) { return get_multi(globals.D, out, start); }

bool se_data_set_multi_B(int start, std::span<const std::uint8_t> values) {
  return set_multi(globals.B, DataFile::B, start, values);
}
bool se_data_set_multi_I(int start, std::span<const std::int32_t> values) {
  return set_multi(globals.I, DataFile::I, start, values);
}
bool se_data_set_multi_D(int start, std::span<const double> values) {
  return set_multi(globals.D, DataFile::D, start, values);
}

bool se_data_save(DataFile file) { return save_data_file(file); }

bool se_data_set_B(int index, bool value) {
  return change_entry(DataFile::B, index, kGlobalCount, [&] {
    globals.B[index] = value;
    se_set_global_B_modified();
    kSeMessages.info(SeMsg::GlobalBUpdated, index + 1, int{value});
  });
}

bool se_data_set_I(int index, std::int32_t value) {
  return change_entry(DataFile::I, index, kGlobalCount, [&] {
    globals.I[index] = value;
    se_set_global_I_modified();
    kSeMessages.info(SeMsg::GlobalIUpdated, index + 1, value);
  });
}

bool se_data_set_D(int index, double value) {
  return set_global(
      DataFile::D, "D", &se_global_stack::D, index, [&](double& entry) { entry = value; },
      [&] {
        se_set_global_D_modified();
        kSeMessages.info(SeMsg::GlobalDUpdated, index + 1, value);
      });
}

std::optional<rpc_se_point> se_data_get_P(int index) {
  const auto lock = lock_engine();
  return entry_of(globals.P, index);
}

bool se_data_set_P(int index, const rpc_se_point& point) {
  return set_global(
      DataFile::P, "P", &se_global_stack::P, index, [&](rpc_se_point& entry) { entry = point; },
      [&] {
        se_set_global_P_modified();
        invalidate_interrupted_motion();
        kSeMessages.info(SeMsg::GlobalPUpdated, index + 1);
      });
}

std::optional<se_string> se_data_get_S(int index) {
  const auto lock = lock_engine();
  return entry_of(globals.S, index);
}

bool se_data_set_S(int index, std::string_view text) {
  if (!valid_index(index, kStringCount)) return false;
  if (const auto refusal = text_refusal(text, se_string::kMaxLength, "S[" + std::to_string(index + 1) + "]")) {
    report_set_refused(data_path(DataFile::S), *refusal);
    return false;
  }
  const se_string value = text;
  return set_global(
      DataFile::S, "S", &se_global_stack::S, index, [&](se_string& entry) { entry = value; },
      [&] {
        se_set_global_S_modified();
        kSeMessages.info(SeMsg::GlobalSUpdated, index + 1);
      });
}

std::array<double, kClockCount> se_data_get_all_CLOCK() {
  std::array<double, kClockCount> values;
  std::ranges::transform(locked_copy(globals.CLOCK), values.begin(), &se_clock::value);
  return values;
}

std::optional<double> se_data_get_CLOCK(int index) { return record_of(se_data_get_all_CLOCK(), index); }

bool se_data_set_CLOCK(int index, double seconds) {
  return set_global(
      DataFile::Clock, "CLOCK", &se_global_stack::CLOCK, index, [&](se_clock& clock) { clock.value = seconds; },
      [&] {
        se_set_global_clock_modified();
        kSeMessages.info(SeMsg::ClockUpdated, index + 1, seconds);
      });
}

bool se_data_reset_global_vars() {
  const auto lock = lock_engine();
  using enum DataFile;
  if (!may_change({B, I, D, P, S, Clock})) return false;
  globals.B.fill(0);
  globals.I.fill(0);
  globals.D.fill(0);
  globals.P.fill({});
  globals.S.fill({});
  globals.CLOCK.fill({});
  for (const DataFile file : kDataFiles) engine.mark(file).modified |= file != DataFile::Frames;
  invalidate_interrupted_motion();
  return true;
}

// Tools, user frames and loads.

std::array<rpc_se_tool, kFrameCount> se_data_get_all_TOOL() { return locked_copy(globals.TOOL); }
std::array<rpc_se_user, kFrameCount> se_data_get_all_USER() { return locked_copy(globals.USER); }
std::array<rpc_se_load, kFrameCount> se_data_get_all_LOAD() { return locked_copy(globals.LOAD); }

std::optional<rpc_se_tool> se_data_get_TOOL(int index) { return record_of(se_data_get_all_TOOL(), index); }
std::optional<rpc_se_user> se_data_get_USER(int index) { return record_of(se_data_get_all_USER(), index); }
std::optional<rpc_se_load> se_data_get_LOAD(int index) { return record_of(se_data_get_all_LOAD(), index); }

std::optional<rpc_se_user> se_copy_USER(int index) {
  const std::lock_guard lock(g_user_copy_mutex);
  return record_of(g_user_copy, index);
}

bool se_data_set_TOOL(int index, const rpc_se_tool& tool) {
  return set_frame_record("TOOL", &se_global_stack::TOOL, index, tool, SeMsg::ToolUpdated);
}
bool se_data_set_USER(int index, const rpc_se_user& user) {
  return set_frame_record("USER", &se_global_stack::USER, index, user, SeMsg::UserUpdated);
}
bool se_data_set_LOAD(int index, const rpc_se_load& load) {
  return set_frame_record("LOAD", &se_global_stack::LOAD, index, load, SeMsg::LoadUpdated);
}

int se_data_get_active_TOOL() { return locked_copy(globals.active_tool); }
int se_data_get_active_USER() { return locked_copy(globals.active_user); }
int se_data_get_active_LOAD() { return locked_copy(globals.active_load); }

rpc_se_tool se_data_get_active_TOOL2() {
  const auto lock = lock_engine();
  return se_query_active_TOOL();
}

rpc_se_user se_data_get_active_USER2() {
  const auto lock = lock_engine();
  return se_query_active_USER();
}

rpc_se_load se_data_get_active_LOAD2() {
  const auto lock = lock_engine();
  return se_query_active_LOAD();
}

bool se_data_set_active_TOOL(int index) {
  const auto lock = lock_engine();
  return file_takes_changes(DataFile::Frames) && set_active(globals.active_tool, index);
}

bool se_data_set_active_USER(int index) {
  const auto lock = lock_engine();
  return file_takes_changes(DataFile::Frames) && set_active(globals.active_user, index);
}

bool se_data_set_active_LOAD(int index) {
  const auto lock = lock_engine();
  if (!file_takes_changes(DataFile::Frames) || !set_active(globals.active_load, index)) return false;
  update_motion_act_load();
  return true;
}

bool se_data_reset_robot_vars() {
  const auto lock = lock_engine();
  if (!may_change({DataFile::Frames})) return false;
  globals.TOOL.fill({});
  globals.USER.fill({});
  globals.LOAD.fill({});
  se_set_TUL_modified();
  invalidate_interrupted_motion();
  return true;
}

// Local values.

std::optional<std::array<std::uint8_t, kLocalCount>> se_data_get_all_LB() { return get_all_local(&se_local_stack::LB); }
std::optional<std::array<std::int32_t, kLocalCount>> se_data_get_all_LI() { return get_all_local(&se_local_stack::LI); }
std::optional<std::array<double, kLocalCount>> se_data_get_all_LD() { return get_all_local(&se_local_stack::LD); }

bool se_data_get_multi_LB(std::span<std::uint8_t> out, int start) {
  return get_multi_local(&se_local_stack::LB, out, start);
}
bool se_data_get_multi_LI(std::span<std::int32_t> out, int start) {
  return get_multi_local(&se_local_stack::LI, out, start);
}
bool se_data_get_multi_LD(std::span<double> out, int start) { return get_multi_local(&se_local_stack::LD, out, start); }

bool se_data_set_LB(int index, bool value) { return set_local(&se_local_stack::LB, index, value); }
bool se_data_set_LI(int index, std::int32_t value) { return set_local(&se_local_stack::LI, index, value); }
bool se_data_set_LD(int index, double value) { return set_local(&se_local_stack::LD, index, value); }

std::optional<rpc_se_point> se_data_get_LP(int index) { return get_local(&se_local_stack::LP, index); }
bool se_data_set_LP(int index, const rpc_se_point& point) { return set_local(&se_local_stack::LP, index, point); }

std::optional<se_string> se_data_get_LS(int index) { return get_local(&se_local_stack::LS, index); }
bool se_data_set_LS(int index, std::string_view text) {
  // Not kept in a file, but not cut either.
  return text.size() <= se_string::kMaxLength && text.find('\0') == std::string_view::npos &&
         set_local(&se_local_stack::LS, index, text);
}

}  // namespace tesmar
