/// The serial ports that robot programs use: one process-wide list, whose ports are chosen by their place in it.
/// Any thread; one mutex guards the list. Reading and writing never block. A place outside the list, or a port that is
/// not open, reads and writes 0 bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace tesmar {

struct SerialFormat {
  int baud = 9600;    ///< A rate that is not a standard one gives 9600.
  int data_bits = 8;  ///< 5, 6, 7; anything else is 8.
  char parity = 'N';  ///< 'N' none, 'E' even, anything else odd.
  int stop_bits = 1;  ///< Anything but 1 is 2.
};

/// Lists the devices "ttyACM*", "ttyUSB*", "rfcomm*" and "ttyS*", at most 64, and returns the length of the list.
/// A port that is open keeps its place.
int comEnumerate();
int comGetNoPorts();
/// The place of a port by its name without "/dev/".
std::optional<int> comFindPort(std::string_view name);

/// Opens the port raw and exclusive, closing it first if need be. False for a place outside the list too.
bool comOpen(int place, const SerialFormat& format);
/// Gives the port its earlier line settings back.
void comClose(int place);
/// Closes every port and empties the list.
void comTerminate();

std::size_t comWrite(int place, std::span<const std::byte> data);
std::size_t comRead(int place, std::span<std::byte> buffer);

}  // namespace tesmar
