// The fuzzers' seeds, and the inputs with which they have found faults. Worth most under the sanitizers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/fuzz/targets.h"
#include "tests/support/temp_cell.h"

namespace tesmar::test {

void PrintTo(const FuzzTarget& target, std::ostream* out) { *out << target.name; }

namespace {

using FuzzInputs = testing::TestWithParam<FuzzTarget>;

TEST_P(FuzzInputs, DoNoHarm) {
  const std::string folder = source_path("tests/fuzz/inputs/" + std::string(GetParam().name));
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string input(std::istreambuf_iterator<char>(file), {});
    EXPECT_NO_THROW(GetParam().feed(input)) << entry.path();
    discard_fuzz_cell();
  }
}

INSTANTIATE_TEST_SUITE_P(, FuzzInputs, testing::ValuesIn(fuzz_targets().begin(), fuzz_targets().end()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tesmar::test
