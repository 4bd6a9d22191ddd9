// Files far larger than any of their kind, planted where the controller reads whole files, under the address space of
// a board of 32 bits: the retained outputs and registers, read at the start, and a file that a client has compressed.
// Each is named and refused or set aside, and the controller runs on and answers. The files are sparse, and take no
// room on the disk.
#include <gmock/gmock.h>

#include <filesystem>

#include "pendant/rpc/files.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kBoardAddressSpace = std::uint64_t{4} << 30;
constexpr std::uint64_t kPlanted = std::uint64_t{3} << 30;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

void plant(const TempCell& files, const std::string& name) {
  files.write(name, "");
  fs::resize_file(files.path(name), kPlanted);
}

TEST(BoundedReads, FilesOfThreeGibibytesAreNamedWhileTheControllerRunsAndAnswers) {
  if (kSanitized) GTEST_SKIP() << "the sanitizers reserve far more address space than a board has";
  RunningCell cell(
      [](const TempCell& files) {
        files.replace("config/io.yml", "retain_do: 0", "retain_do: 1");
        files.replace("config/reg.yml", "retain_mem: 0", "retain_mem: 1");
        for (const char* name : {"config/do_retain.data", "config/reg_retain.data", "temp/big.log"}) plant(files, name);
      },
      "tesmar", "", std::nullopt, kBoardAddressSpace);
  const auto named = [&](const std::string& path, const std::string& message, const std::string& bound) {
    return eventually([&] {
      return has_line(cell.process().log(), {message, path, "holds 3221225472 bytes, more than the " + bound});
    });
  };
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  // The outputs are restored once the controller is ready.
  EXPECT_TRUE(named("../config/do_retain.data", " 201137 ", "256 ")) << cell.process().log();
  EXPECT_TRUE(named("../config/reg_retain.data", " 201137 ", "200 ")) << cell.process().log();
  EXPECT_TRUE(fs::exists(cell.files().path("config/do_retain.data.bad")));

  const RpcResult compressed = rpc_sys_compress_file(cell.client(), rpc_sys_folder_enum::Temp, "big.log");
  EXPECT_TRUE(compressed.exchanged);
  EXPECT_EQ(compressed.value, 0);
  EXPECT_TRUE(named("../temp/big.log", " 201120 ", "33554432 ")) << cell.process().log();
  // A client's file is left as it is.
  EXPECT_EQ(fs::file_size(cell.files().path("temp/big.log")), kPlanted);
  EXPECT_FALSE(fs::exists(cell.files().path("temp/big.log.lzo")));
  EXPECT_TRUE(cell.process().running());
  EXPECT_EQ(cell.process().stop(), 0);
}

}  // namespace
}  // namespace tesmar::test
