/// The example cell under the real controller program, with the pendant's RPC client connected to it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pendant/rpc/client.h"
#include "pendant/rpc/motion_status.h"
#include "pendant/rpc/script_run.h"
#include "rpc/files.h"
#include "rpc/system.h"
#include "tests/support/controller_process.h"

namespace tesmar::test {

class RunningCell {
 public:
  /// The arguments are those of `ControllerProcess`. Returns when the controller answers, before its bus is up.
  explicit RunningCell(const std::function<void(const TempCell&)>& prepare = {}, const std::string& program = "tesmar",
                       const std::string& emulator = "", std::optional<UserIds> user = std::nullopt,
                       std::optional<std::uint64_t> address_space = std::nullopt);

  /// Waits until the controller, which has been started anew, answers again. The client is a new one: a pointer taken
  /// before no longer holds.
  void reconnect();
  /// Stops the controller, which must end well, starts it anew and waits until it is ready.
  void restart();

  /// Waits for the bus, selects automatic mode and switches the drives on.
  [[nodiscard]] bool switch_drives_on();
  /// Switches the drives on so and starts a program at full speed.
  [[nodiscard]] bool start_program(std::string_view name);

  /// Returns once everything that the controller has logged so far has reached the production log.
  [[nodiscard]] bool await_logged();

  rpc_mot_motion_info motion() const;
  rpc_se_info program() const;

  Client* client() const { return client_.get(); }
  const TempCell& files() const { return files_; }
  ControllerProcess& process() { return process_; }

 private:
  TempCell files_{TempCell::Content::Example};
  ControllerProcess process_;
  std::unique_ptr<Client> client_;
  int markers_ = 0;
};

/// One chunk of a download, as the pendant sends it: 1 written, 0 refused or failed, -1 not answered.
std::int64_t send_chunk(Client* client, rpc_sys_folder_enum folder, std::string_view name, bool first, bool last,
                        std::string_view data);

/// D[number] as the controller answers it, counted from 1 as its file counts.
double global_real(Client* client, int number);

/// What the log ring holds, from its oldest record on, as the pendant reads it.
std::vector<rpc_sys_log_info> log_ring(Client* client);

/// Starts the controller program that stands in the cell's `bin/` once more, as an operator would at a terminal, and
/// waits for its end: its exit status and what it wrote to its standard output and error.
std::pair<int, std::string> start_another(const TempCell& cell, const std::string& program = "tesmar");

/// Two pallets of 998001 boxes, the first stacked and the second taken off, in place of the example's, retained
/// registers, and the program COUNT, which counts both pallets and register 7 on as fast as it can.
void add_counting_program(const TempCell& files);

/// Runs COUNT and kills the controller that many times at random moments while it counts, and checks after each start
/// that no count has gone back behind what the controller had answered: no box is put or taken twice.
void kill_while_counting(RunningCell& cell, int kills);

/// A moment at which to kill the controller during a long call: what it is, and a wait from the call's start until
/// then.
struct KillMoment {
  std::string what;
  std::function<void()> wait;
};

/// For a call that takes `whole`: every `parts`th of that, and the moment the call begins to change the folder at
/// `changing` (a path of the workstation: replaced, or a name in it made or removed), looked for as fast as can be,
/// and `after` that.
std::vector<KillMoment> kill_moments(std::chrono::steady_clock::duration whole, int parts, const std::string& changing,
                                     std::chrono::steady_clock::duration after);

/// Kills the controller that many times in the middle of saving, and checks after each start that every file is whole
/// and that nothing it had confirmed is lost.
void kill_while_saving(RunningCell& cell, int kills);

/// Has several clients set values of `main.yml` (id 53) and of the pendant's store in `tpu.yml`, each its own, to
/// values that are often the ones in force, while the config folder is cleared (id 45) in every other round and the
/// controller is killed that many times; checks after each start that it reads every value answered with success,
/// but where a clearing answered after it put the file aside.
void kill_while_setting_through_clearings(RunningCell& cell, int kills);

}  // namespace tesmar::test
