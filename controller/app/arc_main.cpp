#include "controller/app/arc_main.h"

#include <fcntl.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "controller/app/housekeeping.h"
#include "controller/app/modules.h"
#include "controller/app/production_log.h"
#include "controller/app/threads.h"
#include "controller/core/cell_lock.h"
#include "controller/core/files.h"
#include "controller/core/format.h"
#include "controller/core/gpio.h"
#include "controller/core/kept_values.h"
#include "controller/core/log.h"
#include "controller/core/main_messages.h"
#include "controller/core/placed_files.h"
#include "controller/core/reboot.h"
#include "controller/core/registers.h"
#include "controller/core/serial.h"
#include "controller/core/settings.h"
#include "controller/core/statistics.h"
#include "controller/core/system_info.h"
#include "controller/platform/host.h"
#include "controller/platform/kept_file.h"
#include "controller/rpc/folder_replacement.h"

namespace tesmar {
namespace {

using platform::end_requested;

constexpr const char* kUsage = "tesmar takes no arguments: start it without any, from the bin/ folder of its cell\n";

/// Standard error as it was when the controller was started, until the start has succeeded: a start that fails says
/// why there too, since its production log may be what cannot be written.
FileDescriptor g_starter;

void tell_starter_why() {
  std::string lines;
  for (std::uint32_t number = 0;;) {
    const std::optional<sys_log_info_t> record = sys_log_get_next(number);
    if (!record) break;
    number = record->number;
    if (record->level == LogLevel::Error)
      lines += format_text<2 * kLogTextSize>("%05d %s\n", record->message_number(), record->text.c_str()).c_str();
  }
  static_cast<void>(platform::write_all(g_starter.get(), lines));
}

void prepare_process() {
  g_starter = FileDescriptor(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0));
  for (FILE* stream : {stdout, stderr}) {
    if (!std::freopen("/dev/null", "w", stream)) std::exit(EXIT_FAILURE);
  }
  std::signal(SIGPIPE, SIG_IGN);
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  // They stay blocked in every thread, so that they interrupt no cycle and no call; `end_requested` asks for them.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void log_identity() {
  const Version os = sys_get_os_version();
  kMainMessages.info(MainMessage::Identity, sys_get_platform_str(), os.major, os.minor, os.patch,
                     kSoftwareVersion.major, kSoftwareVersion.minor, kSoftwareVersion.patch, Arc_get_build_time(),
                     sys_get_cpu_name());
}

/// Returns the step that failed.
std::optional<std::string> open_all(const Target& target) {
  complete_replacements();
  for (const std::string_view folder :
       {kTempFolder.view(), kConfigFolder.view(), kProgramFolder.view(), kPlcFolder.view(), kLocalFolder.view()}) {
    if (!make_folder(folder)) return std::string("cannot create ").append(folder);
    remove_unfinished_saves(folder);
  }
  if (auto complaint = platform::open()) return complaint;

  forget_kept_saves();
  forget_placed_files();
  main_init(kConfigFolder + "main.yml", kConfigFolder + "tpu.yml");
  main_load();
  sys_data_init(target);
  log_identity();

  sys_reg_init();
  sys_gpio_open();
  for (CycleStatistics* statistics :
       {&g_mot_task_stat, &g_ecat_task_stat, &g_plc_task_stat, &g_app_task_stat, &g_se_task_stat}) {
    statistics->reset();
  }
  cancel_reboot();
  housekeeping_init();
  return open_modules(end_requested);
}

void run_threads() {
  Threads threads;
  threads.start(controller_tasks());
  restore_saved_state(end_requested);
  threads.start(service_tasks());

  // Not earlier: threads inherit the CPU of the one that starts them.
  set_thread_param(kOrdinaryPriority, kOrdinaryCpu, "tesmar");
  while (!end_requested() && !reboot_is_due()) {
    housekeeping_loop();
    sys_sleep_ms(kHousekeepingPeriodMs);
  }

  threads.stop_all_but_cycles();
  bring_to_rest();
}

}  // namespace

bool Arc_Open(const Target& target) {
  sys_log_init();
  production_log_init();
  const std::optional<std::string> failure = open_all(target);
  if (failure) {
    // A start that was told to end has not failed.
    if (!end_requested()) kMainMessages.error(MainMessage::StartFailed, *failure);
    Arc_Close();
  }
  return !failure;
}

void Arc_Close() {
  housekeeping_end();
  close_modules();
  comTerminate();
  sys_gpio_close();
  kMainMessages.info(MainMessage::Stopped);
  production_log_flush();
}

int Arc_Main(const Target& target, int arguments) {
  // An argument is no option of ours: a start in the wrong place, or by mistake. Nothing is opened for it.
  if (arguments > 0) {
    std::fputs(kUsage, stderr);
    return kExitUsage;
  }
  // First of all, while standard error still reaches whoever started it: a second controller reads and writes nothing.
  const CellLock cell;
  if (!cell.held()) {
    std::fprintf(stderr, "%s\n",
                 format_text<512>(kMainMessages.text(MainMessage::StartFailed), cell.refusal()).c_str());
    return EXIT_FAILURE;
  }
  // A start from a folder that is no cell's bin/ lays out a new cell above it: whoever started it sees where at once.
  std::fprintf(stderr, "tesmar runs the cell %s\n", cell.folder().c_str());
  prepare_process();
  if (!Arc_Open(target)) {
    if (end_requested()) return EXIT_SUCCESS;
    tell_starter_why();
    return EXIT_FAILURE;
  }
  g_starter.close();
  run_threads();

  const bool reboot = !end_requested();
  if (reboot) kMainMessages.info(MainMessage::Rebooting);
  Arc_Close();
  if (!reboot) return EXIT_SUCCESS;
  platform::reboot();
  return EXIT_FAILURE;
}

}  // namespace tesmar
