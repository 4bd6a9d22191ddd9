// The interpreter in the real program, on its own threads.
#include <gmock/gmock.h>

#include <csignal>

#include "tests/support/controller_process.h"

namespace tesmar::test {
namespace {

TEST(KilledController, FindsWholeDataFilesAndGoesOnFromThem) {
  const TempCell cell(TempCell::Content::Example);
  cell.write("config/main.yml", cell.read("config/main.yml") + "se_back_file: COUNT\nse_back_run: 1\n");
  cell.write("prog/COUNT.prog", "WHILE 1\nFOR LI[1] = 1 TO 1000\nI[LI[1]] = I[LI[1]] + 1\nEND\nEND\n");
  const auto first_value = [&] {
    return cell.exists("prog/GI.data") ? std::stoi(cell.read("prog/GI.data").substr(5)) : 0;
  };

  ControllerProcess controller(cell);
  for (int round = 0, saved = 0; round < 2; ++round) {
    if (round > 0) controller.start();
    // A reader sees what a kill at that moment would leave behind.
    ASSERT_TRUE(eventually([&] {
      const std::string text = cell.read("prog/GI.data");
      EXPECT_TRUE(text.ends_with("\r\n@") || (text.empty() && saved == 0));
      EXPECT_GE(first_value(), saved);
      return first_value() >= saved + 2;
    })) << controller.log();
    controller.stop(SIGKILL);
    EXPECT_THAT(cell.read("prog/GI.data"), testing::ContainsRegex("\nI\\[1000\\]=[0-9]+\r\n@$"));
    saved = first_value();
  }
}

}  // namespace
}  // namespace tesmar::test
