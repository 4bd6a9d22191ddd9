/// The places where the controller takes bytes from outside, each as a function of any bytes at all. libFuzzer calls
/// them with what it invents (`./check fuzz`), and an ordinary test with the files in `inputs/<name>/`.
///
/// A target fails by crashing, by alarming a sanitizer or by throwing. One thread at a time.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tesmar::test {

struct FuzzTarget {
  enum class Format { Text, Records, Packets };

  std::string_view name;
  void (*feed)(std::string_view input);
  Format format;
  /// Sound inputs that the controller makes itself, so that they keep up with what is added to it.
  std::vector<std::string> (*make_seeds)() = nullptr;
};

std::span<const FuzzTarget> fuzz_targets();

/// A start takes far longer than an input, so a cell serves one input after another until this is called.
void discard_fuzz_cell();

inline void require(bool holds, const char* what) {
  if (!holds) throw std::logic_error(what);
}

// In a running cell.

/// Requests, each a function's number, a length (32 bits both) and the payload, which is filled up with zeros.
/// They go to a robot that is ready to move, or with a negative number to one whose drives are off.
void fuzz_rpc(std::string_view input);
std::vector<std::string> make_rpc_seeds();
/// A program file. It runs in the foreground and in a background task, and goes on behind every line that fails.
void fuzz_program(std::string_view input);
void fuzz_expression(std::string_view input);
/// A line with the name of a file in the cell, then its content. The running controller takes it up, and tries a move
/// where the file bears on motion.
void fuzz_configuration(std::string_view input);
std::vector<std::string> make_configuration_seeds();

// By themselves.

void fuzz_plc(std::string_view input);
/// What a camera sends, read with every grammar.
void fuzz_camera(std::string_view input);
/// The stream of one client.
void fuzz_s7(std::string_view input);
/// The stream of one scanner. Each frame also comes as a datagram, and what it carries as cyclic data.
void fuzz_eip(std::string_view input);

}  // namespace tesmar::test
