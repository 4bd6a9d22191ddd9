// What compiling the PLC's instruction list costs as it grows from 1 to 16 MB: per byte, the larger may cost little
// more, whether the file holds one long line or short ones.
#include <string>

#include "bench/size_ratio.h"
#include "controller/devices/plc/plc_program.h"

namespace tesmar {
namespace {

constexpr int kRounds = 5;
constexpr std::size_t kSmall = 1 << 20;

std::string one_line(std::size_t size) { return std::string(size, 'A'); }

/// Short lines, each read and refused to the end: a program that fits would end at the bound of its byte code.
std::string faulty_lines(std::size_t size) {
  std::string text;
  while (text.size() < size) text += "LD\tX18\r\nTMR T3 Knan\n";
  return text;
}

bool meets_goal(const char* name, std::string (*file)(std::size_t)) {
  return bench::grows_with_size(name, file, kSmall, kRounds,
                                [](const std::string& text) { const PlcCompilation compiled = plc_compile(text); });
}

}  // namespace
}  // namespace tesmar

int main() {
  bool met = tesmar::meets_goal("plc_prg.lst of one long line", tesmar::one_line);
  met &= tesmar::meets_goal("plc_prg.lst of faulty lines", tesmar::faulty_lines);
  return met ? 0 : 1;
}
