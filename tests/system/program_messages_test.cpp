// What a program line that fails logs under the real program, read back from the log ring as the pendant reads it:
// the message of its number, word for word, with its arguments filled in.
#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pendant/rpc/system.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

/// Every text that the log ring holds of that number, oldest first.
std::vector<std::string> ring_texts(Client* client, std::int32_t code) {
  std::vector<std::string> texts;
  for (const rpc_sys_log_info& record : log_ring(client)) {
    if (record.code == code) texts.emplace_back(record.text.view());
  }
  return texts;
}

TEST(ProgramMessages, AnArgumentThatIsNoPointIsNamedByItsPositionInTheLogThatClientsRead) {
  RunningCell cell([](const TempCell& files) { files.write("prog/SHIFTED.prog", "MSHIFT LP[1] LP[2] Y=D[5]\r\n"); });
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  ASSERT_TRUE(cell.start_program("SHIFTED")) << cell.process().log();

  std::vector<std::string> said;
  EXPECT_TRUE(eventually([&] { return !(said = ring_texts(cell.client(), 108082)).empty(); }, 20))
      << cell.process().log();
  EXPECT_THAT(said, testing::ElementsAre("Argument 3 syntex error"));
  EXPECT_EQ(cell.process().stop(), 0);
}

}  // namespace
}  // namespace tesmar::test
