// usage: fuzzer --TARGET CORPUS [libFuzzer's options and further folders of inputs]
//
// What libFuzzer needs of a program. It leaves arguments with two dashes to us.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <random>

#include "tests/fuzz/targets.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace tesmar::test {
namespace {

constexpr int kInputsPerCell = 300;

const FuzzTarget* g_target = nullptr;

auto pick(const auto& values, std::minstd_rand& random) { return values[random() % std::size(values)]; }

// libFuzzer changes bytes, and seldom arrives at a number that is well-formed and absurd. These two put one in.

void replace_number(std::string& text, std::minstd_rand& random) {
  constexpr const char* kNumbers[] = {"0",      "1",          "-1",          "2",          "7",
                                      "65",     "256",        "1001",        "65536",      "0.0001",
                                      "1e-300", "2147483647", "-2147483648", "4294967296", "1e18",
                                      "1e308",  "-1e160",     "nan",         "inf",        "9223372036854775807"};
  constexpr std::string_view kDigits = "0123456789.";
  const std::size_t digit = text.find_first_of(kDigits.substr(0, 10), random() % text.size());
  if (digit == text.npos) return;
  const std::size_t first = text.find_last_not_of(kDigits, digit) + 1;
  text.replace(first, text.find_first_not_of(kDigits, digit) - first, pick(kNumbers, random));
}

void replace_field(std::string& record, std::minstd_rand& random) {
  using Real = std::numeric_limits<double>;
  constexpr double kReals[] = {0.001, 0.1, 0.5, 1, -1, 100, 1e-300, 1e18, 1e308, Real::infinity(), Real::quiet_NaN()};
  constexpr std::int32_t kWords[] = {1, 1, 2, 3, 6, 8, 16, 64, 256, 1000, 65536, -1, -2, INT32_MAX, INT32_MIN};
  const auto put = [&](auto value) {
    constexpr std::size_t kFirstField = 8;
    if (record.size() < kFirstField + sizeof value) return;
    const std::size_t field = random() % ((record.size() - kFirstField) / sizeof value);
    std::memcpy(&record[kFirstField + field * sizeof value], &value, sizeof value);
  };
  random() % 2 == 0 ? put(pick(kReals, random)) : put(pick(kWords, random));
}

void write_seeds(const std::filesystem::path& corpus) {
  int count = 0;
  for (const std::string& seed : g_target->make_seeds()) {
    std::ofstream(corpus / ("made-" + std::to_string(++count)), std::ios::binary) << seed;
  }
  discard_fuzz_cell();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
  const std::vector<std::string> arguments(*argv + 1, *argv + *argc);
  for (const FuzzTarget& target : fuzz_targets()) {
    if (arguments.size() >= 2 && arguments[0] == "--" + std::string(target.name)) g_target = &target;
  }
  if (!g_target) {
    std::cerr << "usage: fuzzer --TARGET CORPUS [OPTION...]\n";
    std::exit(2);
  }
  if (g_target->make_seeds && std::filesystem::is_directory(arguments[1])) {
    write_seeds(std::filesystem::absolute(arguments[1]));
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  static int count = 0;
  g_target->feed({data, size});
  // The first call makes the controller's own statics, which must outlive the cell.
  if (count == 0) std::atexit(discard_fuzz_cell);
  if (++count % kInputsPerCell == 0) discard_fuzz_cell();
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
  std::minstd_rand random(seed);
  if (g_target->format == FuzzTarget::Format::Packets || size == 0 || random() % 2 == 0) {
    return LLVMFuzzerMutate(data, size, max_size);
  }
  std::string input(data, data + size);
  // Mostly few: one that is refused hides all the others.
  for (std::size_t changes = 1 + random() % (1 + (size / 100 >> random() % 5)); changes > 0; --changes) {
    (g_target->format == FuzzTarget::Format::Text ? replace_number : replace_field)(input, random);
  }
  return input.copy(reinterpret_cast<char*>(data), max_size);
}

}  // namespace tesmar::test
