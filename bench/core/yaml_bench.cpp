// What reading a configuration file costs as it grows: per byte, a file sixteen times larger may cost little more.
#include <string>

#include "bench/size_ratio.h"
#include "controller/core/yaml_fields.h"

namespace tesmar {
namespace {

constexpr int kRounds = 7;

/// Records of ordinary keys, about 50 bytes each.
std::string flat_file(std::size_t records) {
  std::string text = "---\n";
  for (std::size_t i = 0; i < records; ++i) {
    text += "key_" + std::to_string(i) + ": {a: " + std::to_string(i) + ", b: [1, 2, 3.5], c: \"text\"}\n";
  }
  return text;
}

/// The same, with every key written twice, so that each is refused.
std::string repeated_file(std::size_t records) {
  const std::string once = flat_file(records / 2);
  return once + once.substr(4);
}

/// Deep lists just within the bound, side by side.
std::string bounded_file(std::size_t lists) {
  const std::size_t depth = yaml::Document::kMaxDepth - 2;
  const std::string list = std::string(depth, '[') + "1" + std::string(depth, ']');
  std::string text = "a: [";
  for (std::size_t i = 0; i < lists; ++i) text += list + ",";
  return text + "0]\n";
}

/// One flow list nested far too deep, which is refused at the bound, however deep it goes.
std::string nested_file(std::size_t depth) { return "a: " + std::string(depth, '[') + std::string(depth, ']') + "\n"; }

bool meets_goal(const char* name, std::string (*file)(std::size_t), std::size_t size) {
  return bench::grows_with_size(name, file, size, kRounds, [](const std::string& text) {
    const yaml::Document document = yaml::Document::parse(text);
  });
}

bool meets_all_goals() {
  bool met = meets_goal("ordinary keys", flat_file, 4'000);
  met &= meets_goal("every key written twice", repeated_file, 4'000);
  met &= meets_goal("lists nested just within bound", bounded_file, 100);
  met &= meets_goal("a list nested beyond the bound", nested_file, 20'000);
  return met;
}

}  // namespace
}  // namespace tesmar

int main() { return tesmar::meets_all_goals() ? 0 : 1; }
