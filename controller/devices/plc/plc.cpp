#include "controller/devices/plc/plc.h"

#include <algorithm>
#include <utility>

#include "controller/core/files.h"
#include "controller/core/line_values.h"
#include "controller/core/mutex.h"
#include "controller/core/numbers.h"
#include "controller/core/placed_files.h"
#include "controller/core/system_info.h"
#include "controller/devices/ethercat/ecat_latch.h"
#include "controller/devices/io/io.h"
#include "controller/devices/plc/plc_machine.h"
#include "controller/devices/plc/plc_messages.h"
#include "controller/devices/plc/plc_probe.h"

namespace tesmar {
namespace {

constexpr char kProgramFile[] = "plc_prg.lst";

enum class State {
  Idle,      ///< There is no program that could run.
  Ready,     ///< Just compiled.
  Starting,  ///< The next cycle runs it for the first time.
  Running,
};

struct PlcSystem {
  std::string directory;
  PlcProgram program;
  State state = State::Idle;
  bool first_cycle = true;
  PlcMachine machine;
  std::array<Relaxed<std::uint32_t>, std::tuple_size_v<PlcProbeImage>> probe{};
};

sys_mutex_t g_mutex;
PlcSystem g_plc_sys;
/// Orders the openings of the program (a reopen, a program put in place by a client) among themselves; the scan
/// goes on meanwhile.
sys_mutex_t g_open_mutex;

void install(std::optional<PlcProgram> program) {
  const std::lock_guard lock(g_mutex);
  g_plc_sys.state = program ? State::Ready : State::Idle;
  if (program) g_plc_sys.program.swap(*program);  // The old one is freed outside the mutex.
}

void read_inputs(PlcSystem& plc) {
  const UserIo io = io_read_ext_all();
  std::ranges::copy(io.digital_inputs, plc.machine.x.now.begin());
  std::ranges::copy(io.digital_outputs, plc.machine.y.now.begin());
  // What is already on at start-up has no edge.
  if (std::exchange(plc.first_cycle, false)) plc.machine.remember();
}

void advance(State& state) {
  if (state == State::Ready) {
    kPlcMessages.info(PlcMessage::Ready);
    PLC_PbRcdGo();
    state = State::Starting;
  } else if (state == State::Starting) {
    kPlcMessages.info(PlcMessage::Running);
    state = State::Running;
  }
}

/// Outputs that the program does not mention stay with whoever else sets them.
void write_outputs(const PlcMachine& machine) {
  for (int point = 0; point < kPlcPointCount; ++point) {
    if (machine.y_written[point]) io_write_ext_do(point, machine.y.now[point]);
  }
}

bool get(const auto& area, int number) { return valid_index(number, area.now.size()) && area.now[number]; }

/// A program that a client puts in place is compiled as the start compiles it, and runs from the next cycle; one that
/// does not compile whole is refused, and the running program and its file stay.
bool take_program(const PlacedFile& file) {
  const std::lock_guard opening(g_open_mutex);
  const platform::KeptFile source = read_line_file(file.unfinished);
  if (source.status != platform::KeptFile::Status::Read) {
    report_unread_placed(file.path, source);
    return false;
  }
  PlcCompilation compiled = plc_compile(source.text(), file.path);
  if (!compiled || compiled.faulty) {
    report_set_refused(file.path, "its program does not compile whole, as said above");
    return false;
  }
  if (!file.place()) return false;
  install(std::move(compiled.program));
  return true;
}

}  // namespace

bool plc_init(std::string_view directory) {
  ecat_set_latch_relays({plc_get_sm, plc_get_m, kPlcRelayCount});
  {
    const std::lock_guard lock(g_mutex);
    g_plc_sys = {.directory = std::string(directory)};
    PLC_PbReset();
  }
  add_file_taker({.module = "plc",
                  .folder = std::string(directory),
                  .owns = [](std::string_view name) { return name == kProgramFile; },
                  .take = take_program,
                  .take_all = plc_reopen});
  // As plc_reopen reads and compiles it: a restore is refused before it puts a program in place that would not run.
  add_file_checker({.folder = std::string(directory), .name = kProgramFile, .reads = [](const std::string& path) {
                      const platform::KeptFile source = read_line_file(path);
                      return source.status == platform::KeptFile::Status::Read &&
                             !plc_compile(source.text(), path).faulty;
                    }});
  return true;
}

bool plc_open() {
  plc_reopen();
  return true;
}

bool plc_reopen() {
  const std::lock_guard opening(g_open_mutex);
  // Read and compiled outside the mutex: the running program goes on scanning meanwhile.
  const std::string path = g_plc_sys.directory + kProgramFile;
  const platform::KeptFile source = read_line_file(path);
  const bool read = source.status == platform::KeptFile::Status::Read;
  if (!read) kPlcMessages.info(PlcMessage::NoProgram);
  PlcCompilation compiled = read ? plc_compile(source.text(), path) : PlcCompilation{};
  if (read) keep_unless_whole(path, source, !compiled.faulty);
  // A file that is not there leaves the PLC idle as it should be; one that cannot be read is a fault.
  const bool sound = compiled || source.status == platform::KeptFile::Status::Missing;
  install(std::move(compiled.program));
  return sound;
}

void plc_close() { PLC_PbRcdStop(); }

void plc_loop() {
  const std::lock_guard lock(g_mutex);
  PlcSystem& plc = g_plc_sys;
  read_inputs(plc);
  advance(plc.state);
  if (plc.state == State::Running) {
    plc.machine.scan(plc.program, PLC_LOOP_CYCLE_IN_MS, PLC_TC_CNT_OFFSET);
    write_outputs(plc.machine);
  }
  plc.machine.remember();

  const PlcProbeImage image = plc.machine.probe_image();
  std::ranges::copy(image, plc.probe.begin());
  PLC_PbSample(image);
}

std::span<Relaxed<bool>, kPlcRelayCount> plc_get_sm_buffer() { return g_plc_sys.machine.sm.now; }

bool plc_get_sm(int relay) { return get(g_plc_sys.machine.sm, relay); }

bool plc_get_m(int relay) { return get(g_plc_sys.machine.m, relay); }

void plc_set_m(int relay, bool value) {
  if (valid_index(relay, kPlcRelayCount)) g_plc_sys.machine.m.now[relay] = value;
}

bool plc_get_t(int timer) { return get(g_plc_sys.machine.t, timer); }

bool plc_get_c(int counter) { return get(g_plc_sys.machine.c, counter); }

PlcProbeImage plc_get_probe() {
  PlcProbeImage image;
  std::ranges::copy(g_plc_sys.probe, image.begin());
  return image;
}

}  // namespace tesmar
