// What reading a configuration file costs as it grows: the fitted order must stay linear in its size, for any shape.
#include <benchmark/benchmark.h>

#include <string>

#include "controller/core/yaml_fields.h"

namespace tesmar {
namespace {

/// Records of ordinary keys, about 50 bytes each.
std::string flat_file(std::int64_t records) {
  std::string text = "---\n";
  for (std::int64_t i = 0; i < records; ++i) {
    text += "key_" + std::to_string(i) + ": {a: " + std::to_string(i) + ", b: [1, 2, 3.5], c: \"text\"}\n";
  }
  return text;
}

/// One flow list nested as deep as it goes, which is refused at the bound, however long the rest.
std::string nested_file(std::int64_t depth) { return "a: " + std::string(depth, '[') + std::string(depth, ']') + "\n"; }

/// Deep lists just within the bound, side by side.
std::string bounded_file(std::int64_t lists) {
  std::string list =
      std::string(yaml::Document::kMaxDepth - 2, '[') + "1" + std::string(yaml::Document::kMaxDepth - 2, ']');
  std::string text = "a: [";
  for (std::int64_t i = 0; i < lists; ++i) text += list + ",";
  return text + "0]\n";
}

template <std::string (*kFile)(std::int64_t)>
void parse(benchmark::State& state) {
  const std::string text = kFile(state.range(0));
  for (auto _ : state) {
    const yaml::Document document = yaml::Document::parse(text);
    benchmark::DoNotOptimize(document.root().entries().size());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.SetComplexityN(static_cast<std::int64_t>(text.size()));
}

BENCHMARK(parse<flat_file>)->RangeMultiplier(4)->Range(1 << 8, 1 << 16)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(parse<nested_file>)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(parse<bounded_file>)->RangeMultiplier(4)->Range(1 << 4, 1 << 12)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tesmar

BENCHMARK_MAIN();
