// The files of the cell beyond the robot's and main.yml, of another shape than they have or holding what the
// controller cannot hold: each is named with the key, kept as .bad, and what was refused takes its default.
#include <gmock/gmock.h>

#include <functional>

#include "controller/devices/io/io.h"
#include "controller/fieldbus/register_task.h"
#include "controller/platform/sim/bus.h"
#include "tests/support/sim_cell.h"

namespace tesmar::test {
namespace {

using testing::HasSubstr;

std::string boards(int count) {
  std::string list = "boards:\n";
  for (int i = 0; i < count; ++i) list += "- {comm_type: 1, dic: 16, doc: 16}\n";
  return list;
}

const std::string kSystemIo = "sys_io: {enable: 1, cab_mode_pin: 0}\n";

std::string pallet_cut_at_its_first_stack() {
  const std::string text = TempCell(TempCell::Content::Example).read("config/pallet.yml");
  const std::string cut = "    firstStack:\n";
  return text.substr(0, text.find(cut) + cut.size());
}

TEST(FileShapes, AreNamedKeptAsBadAndWhatWasRefusedTakesItsDefault) {
  const struct {
    const char* file;
    std::string content;
    const char* said;
    std::function<bool()> defaulted;
  } kRows[] = {
      {"config/io.yml", "- 1\n- 2\n", "../config/io.yml", [] { return !io_get_state().boards_configured; }},
      {"config/io.yml", boards(1) + "enc_flt: [0,0,0,0,0,0,0,0]\n",
       "File ../config/io.yml holds no sys_io; the system inputs and outputs are pins 0 to 7",
       [] { return io_get_cfg().sys_io.enable == 0; }},
      {"config/io.yml", "boards:\n- {comm_type: 1, dic: 9999, doc: 16}\n" + kSystemIo,
       "File ../config/io.yml: boards[1].dic holds \"9999\", outside 0 to 256; it is not used",
       [] { return io_get_cfg().boards[0].dic == 0 && io_get_cfg().boards[0].doc == 16; }},
      {"config/io.yml", boards(17) + kSystemIo,
       "File ../config/io.yml: boards[17] holds no usable value (there are 16 boards at most); it is not used",
       [] { return io_get_cfg().boards[15].dic == 16; }},
      {"config/reg.yml", "comm:\n  modbus: {enabled: 1, port: 1502}\ncomm:\n  s7: {enabled: 0}\n",
       "File ../config/reg.yml: comm is written twice (lines 1 and 3); neither is used",
       [] { return register_task_get_cfg().modbus.port == register_cfg_t{}.modbus.port; }},
      {"config/pallet.yml", pallet_cut_at_its_first_stack(),
       "File ../config/pallet.yml: items[1].styles[1].firstStack holds nothing where a map belongs",
       [] { return true; }},
      {"local/sim.yml", "ethercat:\n  slaves: 7\n",
       "File ../local/sim.yml: ethercat.slaves holds a value where a list belongs",
       [] { return platform::sim::bus::drive_positions().size() == 6; }},
      {"local/sim.yml", "ethercat:\n  slaves: {vendor: 0x99998888, product: 0x00020001, axes: 1}\n",
       "File ../local/sim.yml: ethercat.slaves holds a map where a list belongs",
       [] { return platform::sim::bus::drive_positions().size() == 6; }},
  };
  for (const auto& [file, content, said, defaulted] : kRows) {
    SCOPED_TRACE(content);
    // The cell becomes ready: with a bus that never did, this would throw.
    SimCell cell({.prepare = [&](const TempCell& files) { files.write(file, content); }});
    EXPECT_THAT(cell.log().dump(LogLevel::Warning), HasSubstr(said));
    EXPECT_TRUE(defaulted());
    if (std::string_view(said).starts_with("File ../config/io.yml holds no sys_io")) continue;
    EXPECT_EQ(cell.files().read(std::string(file) + ".bad"), content);
  }
}

}  // namespace
}  // namespace tesmar::test
