// The example cell is read without a word, and so is every file that the controller writes of it.
#include <gmock/gmock.h>

#include "tests/support/every_save.h"
#include "tests/support/sim_cell.h"

namespace tesmar {
namespace {

using test::save_every_file;
using test::SimCell;

TEST(ExampleCell, StartsWithoutAReport) {
  SimCell cell;
  cell.run_for(1);
  EXPECT_EQ(cell.log().dump(LogLevel::Warning), "");
}

TEST(ExampleCell, EveryFileThatTheControllerWritesReadsBackWithoutAReport) {
  SimCell cell;
  EXPECT_THAT(save_every_file(), testing::IsEmpty()) << cell.log().dump();
  cell.run_for(1);
  ASSERT_EQ(cell.log().dump(LogLevel::Warning), "");

  cell.restart();
  cell.run_for(1);
  EXPECT_EQ(cell.log().dump(LogLevel::Warning), "");
}

}  // namespace
}  // namespace tesmar
