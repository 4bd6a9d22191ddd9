// A program or a data file that the controller could not use whole, under the real program: every call of the pendant
// that saves it leaves the bytes that it had, byte for byte, as the file or as its `.bad` copy; where no copy can be
// kept, the call answers failure and the file stays. However long the program, it is named in a few lines, so that
// the log ring still holds what else the start had to say.
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>

#include "pendant/rpc/script_programs.h"
#include "pendant/rpc/script_variables.h"
#include "pendant/rpc/system.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

using testing::HasSubstr;

std::string repeated(std::string_view line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text.append(line).append("\r\n");
  return text;
}

struct SavingCall {
  int function;
  std::function<RpcResult(Client*)> call;
};

/// Every call that writes the program BIG. The rename comes last: BIG is gone after it.
const std::vector<SavingCall>& program_saves() {
  static const std::vector<SavingCall> calls = {
      {3016, [](Client* c) { return rpc_se_file_modify_ins(c, "BIG", 0, "// changed"); }},
      {3017, [](Client* c) { return rpc_se_file_insert_ins(c, "BIG", 1, "// inserted"); }},
      {3018, [](Client* c) { return rpc_se_file_del_ins(c, "BIG", 1); }},
      {3021, [](Client* c) { return rpc_se_file_set_memo(c, "BIG", "memo"); }},
      {3066, [](Client* c) { return rpc_se_file_set_lp_init_value(c, "BIG", 4, {.robot_values = {1.0}}); }},
      {3105, [](Client* c) { return rpc_se_memo_lb_set(c, "BIG", 4, "memo"); }},
      {3005, [](Client* c) { return rpc_se_save_file(c, "BIG"); }},
      {3006, [](Client* c) { return rpc_se_save_all_file(c, true); }},
      {3019, [](Client* c) { return rpc_se_file_clear_ins(c, "BIG"); }},
      {3009, [](Client* c) { return rpc_se_file_rename(c, "BIG", "BIG2"); }},
  };
  return calls;
}

struct DamagedProgram {
  const char* what;
  std::string text;
  bool copy_possible = true;  ///< Without, a directory stands where the copy would go.
};

std::vector<DamagedProgram> damaged_programs() {
  return {
      {"1,001 lines", repeated("MOVDONE", 1001) + "@MEMO_FILE="},
      {"100,000 lines", repeated("MOVDONE", 100'000)},
      {"a first line of 1 MB", "//" + std::string(std::size_t{1} << 20, 'x') + "\r\nMOVDONE\r\n@MEMO_FILE="},
      {"1,001 lines, and no room for a copy", repeated("MOVDONE", 1001) + "@MEMO_FILE=", false},
  };
}

/// The bytes are whole if the file or its copy holds them, and only the copy when a call answered that it saved.
void expect_whole(const TempCell& files, const std::string& file, const std::string& original, bool saved,
                  const std::string& row) {
  const std::string bad = file + ".bad";
  const bool copy = std::filesystem::is_regular_file(files.path(bad)) && files.read(bad) == original;
  const bool as_it_was = files.exists(file) && files.read(file) == original;
  EXPECT_TRUE(copy || as_it_was) << row << ": the bytes of " << file << " are lost";
  if (saved) {
    EXPECT_TRUE(copy) << row << " answered that it saved, with no copy of what it wrote over";
  }
}

TEST(DamagedProgram, EveryCallThatSavesItLeavesItsBytesAsTheFileOrItsCopy) {
  for (const auto& [what, text, copy_possible] : damaged_programs()) {
    RunningCell cell([&](const TempCell& files) {
      files.write("prog/BIG.prog", text);
      if (!copy_possible) files.put("prog/BIG.prog.bad", TempCell::Impostor::Directory);
    });
    for (const auto& [function, call] : program_saves()) {
      const std::string row = std::string(what) + ", " + std::to_string(function);
      const RpcResult result = call(cell.client());
      ASSERT_TRUE(result.exchanged) << row;
      if (!copy_possible) {
        EXPECT_FALSE(result) << row;
      }
      expect_whole(cell.files(), "prog/BIG.prog", text, static_cast<bool>(result), row);
    }
    ASSERT_EQ(cell.process().stop(), 0);
    const std::string log = cell.process().log();
    std::cout << what << ":\n" << log.substr(0, 4000) << "\n";
    if (copy_possible) {
      EXPECT_THAT(log, HasSubstr("File ../prog/BIG.prog is not used whole; it is kept with the ending .bad")) << what;
    } else {
      EXPECT_THAT(log, HasSubstr("File ../prog/BIG.prog is not written over")) << what;
    }
  }
}

TEST(DamagedDataFile, EveryCallThatSavesItLeavesItsBytesAsTheFileOrItsCopy) {
  const std::string damaged = "I[1]=5\r\nI[7]=99\r\nI[5000]=1\r\nI[2]=\xFF\r\n@";
  for (const bool copy_possible : {true, false}) {
    RunningCell cell([&](const TempCell& files) {
      files.write("prog/GI.data", damaged);
      if (!copy_possible) files.put("prog/GI.data.bad", TempCell::Impostor::Directory);
    });
    const RpcResult set = rpc_se_data_set_gi(cell.client(), 0, 5);
    ASSERT_TRUE(set.exchanged);
    EXPECT_EQ(static_cast<bool>(set), copy_possible);
    expect_whole(cell.files(), "prog/GI.data", damaged, static_cast<bool>(set), "3032");
    const RpcResult all = rpc_se_save_all_file(cell.client(), true);
    EXPECT_EQ(static_cast<bool>(all), copy_possible);
    expect_whole(cell.files(), "prog/GI.data", damaged, static_cast<bool>(all), "3006");
  }
}

TEST(DamagedProgram, AHundredThousandLinesLeaveTheOtherReportsOfTheStartInTheRing) {
  RunningCell cell([](const TempCell& files) {
    files.write("prog/BIG.prog", repeated("NOSUCH", 100'000));
    std::string io = files.read("config/io.yml");
    io.replace(io.find("retain_do: 0"), 12, "retain_do: abc");
    files.write("config/io.yml", io);
  });
  ASSERT_TRUE(cell.process().await_ready());
  const std::vector<rpc_sys_log_info> records = log_ring(cell.client());
  const auto count = [&](std::string_view part) {
    return std::ranges::count_if(records, [&](const rpc_sys_log_info& record) {
      return record.text.view().find(part) != std::string_view::npos;
    });
  };
  std::string shown;
  for (const rpc_sys_log_info& record : records)
    shown += std::to_string(record.code) + " " + std::string(record.text.view()) + "\n";
  std::cout << records.size() << " records in the ring, " << count("BIG") << " of them about BIG\n" << shown;
  EXPECT_GE(count("io.yml"), 1) << shown;
  EXPECT_EQ(count("ready to work"), 1) << shown;
  EXPECT_LE(count("BIG"), 13) << shown;
  EXPECT_EQ(count("already read 1000 lines"), 1) << shown;
}

}  // namespace
}  // namespace tesmar::test
