// A file of the cell, damaged, taken up by the running controller with its own loader for that file, as when the
// pendant has changed it; then the file is put back as it was and taken up again, so that the next input finds the
// cell sound.
//
// About 200 inputs a second alone, 150 with two other targets beside it: most files load in a millisecond or two, but
// those that the robot's motion hangs on cost more. The motion files are taken up with the drives off, and a file
// that changed what is in force has them switched on again for a move; a file of the global data reloads every
// program, twice.
#include <algorithm>

#include "controller/core/settings.h"
#include "controller/core/text.h"
#include "controller/devices/io/io.h"
#include "controller/devices/io/retained_outputs.h"
#include "controller/fieldbus/register_task.h"
#include "controller/fieldbus/remote/remote_app.h"
#include "controller/fieldbus/remote/remote_config.h"
#include "controller/motion/interface/interface_state.h"
#include "controller/motion/interface/mot.h"
#include "controller/motion/interface/mot_config.h"
#include "controller/packages/conveyor/cnv_track.h"
#include "controller/packages/pallet/pallet_func.h"
#include "controller/packages/seam/st_system.h"
#include "controller/packages/search/ss_system.h"
#include "controller/packages/stamping/stamp_system.h"
#include "controller/packages/tuning/auto_tune.h"
#include "controller/packages/vision/vision.h"
#include "controller/packages/welding/aw_system.h"
#include "controller/platform/sim/bus_settings.h"
#include "controller/script/engine/engine.h"
#include "controller/script/engine/files.h"
#include "tests/fuzz/fuzz_cell.h"
#include "tests/fuzz/targets.h"
#include "tests/support/motion_rig.h"

namespace tesmar::test {
namespace {

/// When the running controller takes a file up.
enum class Uptake {
  Ready,     ///< With the robot ready to move.
  Disabled,  ///< With the drives off: the loader refuses while they have power.
  Closed,    ///< With no program open, foreground or background.
  Program,   ///< So, and only the program that it holds, unless it is a new one.
  /// By the simulated hardware as it powers on, which only a start does. A start waits seconds of simulated time for
  /// the bus to settle, a seventh of a second under the sanitizers: these files are read by the simulator's reader
  /// alone, which leaves the bus that it would build unproven here and the rest of the inputs 50 times quicker.
  Hardware,
};

struct CellFile {
  std::string_view name;  ///< Below the cell; a '*' stands for any text.
  Uptake uptake;
  void (*load)() = nullptr;
  bool moves = false;  ///< It changes how the robot moves, or whether it can: a move is tried on it.
  void (*read)(std::string_view text) = nullptr;  ///< For the hardware's files.
  /// What the file puts in force, where it can be told: a file that its loader refused changes nothing, so that
  /// neither a move nor a second load is needed.
  std::string (*in_force)() = nullptr;
};

template <class Record>
std::string bytes_of(const Record& record) {
  return {reinterpret_cast<const char*>(&record), sizeof record};
}

std::string motion_in_force() { return bytes_of(mot_get_cfg()) + bytes_of(mot_get_motor_zero()); }

void read_bus(std::string_view text) {
  const yaml::Document document = yaml::Document::parse(text, "../local/sim.yml");
  static_cast<void>(platform::sim::bus::read_description(document["ethercat"]));
}

/// Over the default drives, those of a cell without a description.
void read_counts(std::string_view text) {
  platform::sim::bus::Description description = platform::sim::bus::read_description(yaml::Node());
  const yaml::Document document = yaml::Document::parse(text, "../local/encoders.yml");
  try {
    platform::sim::bus::read_kept_counts(document.root(), description);
  } catch (const std::invalid_argument&) {
    // It says what is wrong with the counts, and the drives start where the description puts them.
  }
}

void load_motion() { load_motion_files(); }
void load_settings() { main_load(); }
void load_io() { static_cast<void>(io_reload()); }
void load_registers() { static_cast<void>(register_task_open()); }
void load_remote() { app_remote_set_cfg(app_remote_load_cfg()); }
void load_vision() { static_cast<void>(VisionLoadConfigFile()); }
void load_pallets() { static_cast<void>(PalletLoadConfigFile()); }
void load_conveyors() { static_cast<void>(cnvtrack_load_cfg()); }
void load_stamping() {
  stamp_close();
  static_cast<void>(stamp_open());
}
void load_seam_tracking() {
  st_close();
  static_cast<void>(st_open());
}
void load_programs() { static_cast<void>(se_reload_all()); }

constexpr CellFile kCellFiles[] = {
    {"config/motion.yml", Uptake::Disabled, load_motion, true, nullptr, motion_in_force},
    {"config/motor_zero.conf", Uptake::Disabled, load_motion, true, nullptr, motion_in_force},
    {"config/robot_calib.conf", Uptake::Disabled, load_motion, true, nullptr, motion_in_force},
    {"config/compensation.conf", Uptake::Disabled, load_motion, true},
    {"config/main.yml", Uptake::Ready, load_settings, true},
    {"config/tpu.yml", Uptake::Ready, load_settings},
    {"config/io.yml", Uptake::Ready, load_io, true},
    {"config/reg.yml", Uptake::Ready, load_registers},
    {"config/mb.yml", Uptake::Ready, load_registers},
    {"config/reg_retain.data", Uptake::Ready, load_registers},
    {"config/remote.yml", Uptake::Ready, load_remote},
    {"config/autotune.yml", Uptake::Ready, auto_tune_restore},
    {"config/vision.yml", Uptake::Ready, load_vision},
    {"config/pallet.yml", Uptake::Ready, load_pallets},
    {"config/pallet_info.yml", Uptake::Ready, load_pallets},
    {"config/cnvtrack.yml", Uptake::Ready, load_conveyors},
    {"config/search_cfg.yml", Uptake::Ready, ss_restore},
    {"config/search_data*", Uptake::Ready, ss_restore},
    {"config/aw.yml", Uptake::Ready, aw_reopen},
    {"config/welddata.yml", Uptake::Ready, aw_reopen},
    {"config/weavedata.yml", Uptake::Ready, aw_reopen},
    {"config/welder.yml", Uptake::Ready, aw_reopen},
    {"config/weldersys.yml", Uptake::Ready, aw_reopen},
    {"config/welderusr.yml", Uptake::Ready, aw_reopen},
    {"config/stamp.yml", Uptake::Ready, load_stamping},
    {"config/sensordata.yml", Uptake::Ready, load_seam_tracking},
    {"config/sttrackdata.yml", Uptake::Ready, load_seam_tracking},
    {"config/stsearchdata.yml", Uptake::Ready, load_seam_tracking},
    {"prog/*.prog", Uptake::Program, load_programs},
    {"prog/*", Uptake::Closed, load_programs, true},
    {"config/do_retain.data", Uptake::Ready, [] { RetainedOutputs().restore(); }},
    {"local/sim.yml", Uptake::Hardware, nullptr, false, read_bus},
    {"local/encoders.yml", Uptake::Hardware, nullptr, false, read_counts},
};

const CellFile* file_of_cell(std::string_view name) {
  const auto is_plain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
  const std::size_t slash = name.find('/');
  const std::string_view own = slash == name.npos ? "" : name.substr(slash + 1);
  if (own.empty() || own.front() == '.' || !std::ranges::all_of(own, is_plain)) return nullptr;
  const auto names = [&](const CellFile& file) {
    const std::size_t star = file.name.find('*');
    if (star == file.name.npos) return name == file.name;
    return name.size() > star && name.starts_with(file.name.substr(0, star)) &&
           name.ends_with(file.name.substr(star + 1));
  };
  const auto found = std::ranges::find_if(kCellFiles, names);
  return found == std::end(kCellFiles) ? nullptr : found;
}

void close_programs() {
  se_close_prog();
  for (int task = 0; task < kBackgroundTasks; ++task) se_back_task_close(task);
}

/// The slot of a program that the engine has, by the name of its file.
int slot_of(std::string_view name) {
  constexpr std::string_view kExtension = ".prog";
  const std::string_view program = name.substr(name.find('/') + 1);
  return se_file_get_index_by_name(program.substr(0, program.size() - kExtension.size()));
}

/// Brings the cell to where the file's loader takes it up, and runs it.
void take_up(RpcCell& cell, const CellFile& file, std::string_view name) {
  switch (file.uptake) {
    case Uptake::Ready: break;
    case Uptake::Disabled:
      mot_disable();
      static_cast<void>(cell.run_until([] { return mot_get_motion_info().state <= MOT_STATE_DISABLE; }, 1));
      break;
    case Uptake::Closed: close_programs(); break;
    case Uptake::Program:
      close_programs();
      if (const int slot = slot_of(name); slot != kNoProgram) {
        static_cast<void>(se_file_load(slot));
        return;
      }
      break;
    case Uptake::Hardware: return;
  }
  file.load();
}

void try_a_move(RpcCell& cell) {
  if (!get_ready(cell)) return;
  // The first set-points show what the files have made of the move.
  constexpr double kLongestWatch = 0.05;
  if (se_open_prog(se_file_get_index_by_name("DEMO")) && se_resume()) watch_motion(cell, kLongestWatch);
  se_close_prog();
}

}  // namespace

void fuzz_configuration(std::string_view input) {
  const std::string name(take_line(input));
  const CellFile* file = file_of_cell(name);
  if (!file) return;  // The controller reads no such file.
  if (file->uptake == Uptake::Hardware) return file->read(input);

  RpcCell& cell = any_cell();
  const bool existed = cell.files().exists(name);
  const std::string sound = cell.files().read(name);
  const std::string before = file->in_force ? file->in_force() : "";
  cell.files().write(name, input);
  take_up(cell, *file, name);
  const bool changed = !file->in_force || file->in_force() != before;
  if (file->moves && changed) try_a_move(cell);

  if (existed) {
    cell.files().write(name, sound);
  } else {
    cell.files().remove(name);
  }
  if (changed) take_up(cell, *file, name);
}

}  // namespace tesmar::test
