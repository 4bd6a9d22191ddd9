/// The machine that the controller runs on: its paths, clock, network interfaces, shell and power switch.
///
/// `board` does what each call says. `sim` keeps all of it inside the cell's folder: absolute paths resolve below
/// `root/` (`paths.h` follows them there), a set clock is an offset, addresses and shell commands are recorded in
/// `temp/host.log`, and a reboot runs again the program image that was started, never a file that a client could have
/// written in its place: where the program in `bin/` is no longer that image, it records the update that a board would
/// run. Any thread may call; of these only `wall_clock` is fit for the real-time cycles.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace tesmar::platform {

using Ipv4Address = std::array<std::uint8_t, 4>;  ///< a.b.c.d

/// Reads the platform's own settings and forgets all earlier state. Returns what is wrong with them, if anything.
std::optional<std::string> open();

/// Where a device lies, for a library that opens it by name: "/dev/ttyS0". Resolving twice does no harm. On a board
/// the path stays as it is; in the simulator it lies below `root/` of the cell that is held, reached through its
/// descriptor, a relative one too, and a link below `root/dev` stands for the wiring and is followed where it leads.
/// Files are opened through `paths.h`, never through this.
std::string resolve_path(std::string_view path);

/// The folder of the cell that stands for `/`: "root" in the simulator; nothing on a board, where `/` is the machine's
/// own.
std::optional<std::string> root_in_cell();

/// A path named in a command to the host, such as "chmod 600 x": on a board as it stands, relative to `bin/`; in the
/// simulator beneath its root, whose working directory `/` is.
std::string host_path(std::string_view path);

/// The address for a server that was told to listen "everywhere".
std::string listen_address();

std::time_t wall_clock();
/// Sets the system clock and the battery-backed one.
bool set_wall_clock(std::time_t time);

std::optional<Ipv4Address> interface_address(const std::string& interface);
bool set_interface_address(const std::string& interface, Ipv4Address address);

/// Runs a command through the shell and returns its wait status.
int run_shell(const std::string& command);
void sync_file_systems();
/// Returns only when it failed.
void reboot();

/// The line that names the operating-system image and its version.
std::string os_release();
std::string cpu_name();

/// The drives' encoder counts, which the platform keeps across restarts of the controller as absolute multi-turn
/// encoders keep theirs. A board keeps none: its drives hold their own. The simulator keeps them in
/// `local/encoders.yml`; `open` restores them, and housekeeping saves what `counts_to_save` offers.
struct KeptCounts {
  enum class Found { NotKept, Restored, Missing, Damaged, Unreadable };

  Found found = Found::NotKept;
  std::string file;        ///< As the controller's file functions name it.
  std::string reason;      ///< Why a damaged file was refused, or why it cannot be read.
  bool copy_kept = false;  ///< A damaged file has been kept, or one that cannot be read set aside, as "<file>.bad".
};

/// What the last `open` found.
KeptCounts kept_counts();
/// The content for the file once the drives have come to rest where they did not stand when it was last offered, or,
/// when `closing`, wherever they stand. Nothing while they move, or where nothing is kept. Not for the cycles: it reads
/// every drive.
std::optional<std::string> counts_to_save(bool closing = false);

/// A descriptor that carries SocketCAN frames of the interface, or -1. The caller closes it.
int open_can(const std::string& interface);

}  // namespace tesmar::platform
