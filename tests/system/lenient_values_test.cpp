// A number that the controller reads other than its text says ("1_000" or "1e" read as 1 where a real belongs, "12.5"
// read as 12 where an integer does), in every file that holds taught points, frames, loads, clocks, weld data and
// counts, under the real program: the start names the value, keeps the file as `.bad` before anything can save over
// it, and every call that saves leaves that copy as it was read.
#include <gmock/gmock.h>

#include <csignal>
#include <string>
#include <vector>

#include "pendant/rpc/system.h"
#include "tests/system/running_cell.h"
#include "tests/system/saving_calls.h"

namespace tesmar::test {
namespace {

using testing::HasSubstr;

constexpr std::string_view kFramesEnd = "\r\nact_tool=0 act_user=0 act_load=0\r\n";

/// A file and a number in it, "{}", for the text under test; a row with `from` puts the number into the example
/// cell's own file, in place of `from`.
struct Spot {
  const char* name;
  const char* file;
  std::string text;
  std::string from = {};
};

std::string with(const std::string& text, std::string_view number) {
  std::string placed = text;
  return placed.replace(placed.find("{}"), 2, number);
}

const Spot kReals[] = {
    {"D", "prog/GD.data", "D[2]={}\r\n@"},
    {"P", "prog/GP.data", "P[2]=[[{},150.000,900.000,170.000,10.000,160.000],[0,0,0,0,0,0],[0,0,0],0,0,0,0]\r\n@"},
    {"LP", "prog/DEMO.prog", "$LP[2]=[[{}", "$LP[2]=[[750.000"},
    {"TOOL", "prog/GlobalTUL.data",
     "TOOL[2]=[0.000000,0.000000,{},0.000000,0.000000,0.000000,0]" + std::string(kFramesEnd)},
    {"USER", "prog/GlobalTUL.data", "USER[2]=[{},0,0,0,0,0,0,0]" + std::string(kFramesEnd)},
    {"LOAD mass", "prog/GlobalTUL.data", "LOAD[2]=[{},0,0,0,0,0,0]" + std::string(kFramesEnd)},
    {"CLOCK", "prog/GClock.data", "CLOCK[2]={}\r\n@"},
    {"weld current", "config/welddata.yml", "weld: {A: {}", "weld: {A: 180"},
    {"Modbus timeout", "config/reg.yml", "timeout: {}", "timeout: 10000"},
    {"PLC set value", "plc/plc_prg.lst", "LD X0\nTMR T9 K{}\nEND\n"},
    {"search data", "config/search_data1.dat", "---\ndata_1:\n  is_ready: 0\n  bx: {}\n...\n"},
};

const Spot kIntegers[] = {
    {"I", "prog/GI.data", "I[2]={}\r\n@"},
    {"P's configuration", "prog/GP.data",
     "P[2]=[[700.000,150.000,900.000,170.000,10.000,160.000],[0,0,0,0,0,0],[0,0,0],{},0,0,0]\r\n@"},
    {"TOOL's stationary flag", "prog/GlobalTUL.data", "TOOL[2]=[0,0,0.1,0,0,0,{}]" + std::string(kFramesEnd)},
    {"Modbus timeout", "config/reg.yml", "timeout: {}", "timeout: 10000"},
    {"PLC set value", "plc/plc_prg.lst", "LD X0\nTMR T9 K{}\nEND\n"},
    {"search readiness", "config/search_data1.dat", "---\ndata_1:\n  is_ready: {}\n  bx: 0.5\n...\n"},
};

struct Row {
  const Spot* spot;
  std::string number;
};

std::vector<Row> rows() {
  std::vector<Row> all;
  for (const Spot& spot : kReals) {
    for (const char* number : {"1_000", "1e"}) all.push_back({&spot, number});
  }
  for (const Spot& spot : kIntegers) all.push_back({&spot, "12.5"});
  return all;
}

class LenientValue : public testing::TestWithParam<Row> {};

TEST_P(LenientValue, IsNamedAndItsFileKeptBeforeAnySaveWritesTheReadingOverIt) {
  const Spot& spot = *GetParam().spot;
  const std::string& number = GetParam().number;
  const std::string bad = std::string(spot.file) + ".bad";
  std::string damaged;
  RunningCell cell([&](const TempCell& files) {
    if (spot.from.empty()) {
      files.write(spot.file, with(spot.text, number));
    } else {
      files.replace(spot.file, spot.from, with(spot.text, number));
    }
    damaged = files.read(spot.file);
  });
  ASSERT_TRUE(cell.process().await_ready());
  const std::string file_name = std::string(spot.file).substr(std::string(spot.file).find('/') + 1);
  ASSERT_TRUE(eventually(
      [&] {
        const std::string log = cell.process().log();
        return log.find("201128 File ../" + std::string(spot.file)) != std::string::npos;
      },
      5))
      << cell.process().log();
  const std::string log = cell.process().log();
  EXPECT_THAT(log, HasSubstr("201118 File ../" + std::string(spot.file)));
  EXPECT_THAT(log, HasSubstr('"' + (std::string_view(spot.file).ends_with(".lst") ? "K" + number : number) + '"'));
  // Kept as it was read, before any call could save over it.
  ASSERT_TRUE(cell.files().exists(bad)) << file_name;
  EXPECT_EQ(cell.files().read(bad), damaged);

  ASSERT_TRUE(rpc_sys_set_user_prio(cell.client(), rpc_sys_user_enum::Manufacturer));
  for (const SavingCall& each : saving_calls()) static_cast<void>(each.call(cell.client(), 1));
  EXPECT_EQ(cell.process().stop(SIGTERM), 0);
  EXPECT_EQ(cell.files().read(bad), damaged) << "a save wrote over the copy of " << spot.file;
}

INSTANTIATE_TEST_SUITE_P(EveryFileNamed, LenientValue, testing::ValuesIn(rows()),
                         [](const testing::TestParamInfo<Row>& info) {
                           std::string name = std::string(info.param.spot->name) + " " + info.param.number;
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace tesmar::test
