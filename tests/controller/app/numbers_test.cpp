// One text is one number in every file of the cell, YAML or a line format: each reader gives the same value for it, or
// refuses it and names it, and a file that describes the robot is then kept as .bad.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <optional>
#include <sstream>

#include "controller/fieldbus/register_task.h"
#include "controller/motion/interface/mot_config.h"
#include "controller/script/engine/data.h"
#include "tests/support/sim_cell.h"

namespace tesmar::test {
namespace {

using testing::HasSubstr;

/// A reader of the cell: the file and the line that holds the number, and what the controller made of it.
struct Reader {
  const char* name;
  const char* file;
  std::string (*content)(const std::string& number);
  std::function<double()> value;
  bool integer;
};

const Reader kReaders[] = {
    {"a real of motor_zero.conf", "config/motor_zero.conf", [](const std::string& n) { return "---\nJ6: " + n + "\n"; },
     [] { return mot_get_motor_zero()[5]; }, false},
    {"an integer of reg.yml", "config/reg.yml", [](const std::string& n) { return "---\ntimeout: " + n + "\n"; },
     [] { return static_cast<double>(register_task_get_cfg().timeout); }, true},
    {"GD.data", "prog/GD.data", [](const std::string& n) { return "D[1]=" + n + "\r\n@"; },
     [] { return se_data_get_all_D()[0]; }, false},
    {"GI.data", "prog/GI.data", [](const std::string& n) { return "I[1]=" + n + "\r\n@"; },
     [] { return static_cast<double>(se_data_get_all_I()[0]); }, true},
    {"the tool table", "prog/GlobalTUL.data",
     [](const std::string& n) {
       return "TOOL[1]=[" + n +
              ",0.000000,0.000000,0.000000,0.000000,0.000000,0]\r\nact_tool=-1 act_user=-1 act_load=-1\r\n";
     },
     [] { return se_data_get_TOOL(0).value().pose.x; }, false},
};

/// The lines of the log that name the file by its name and hold the text.
std::string lines_naming(const std::string& log, std::string_view file, std::string_view text) {
  const std::string name(file.substr(file.rfind('/') + 1));
  std::string lines;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    if (line.find(name) != std::string::npos && line.find(text) != std::string::npos) lines += line + "\n";
  }
  return lines;
}

TEST(Numbers, EveryReaderTakesATextForTheSameNumberOrRefusesIt) {
  struct Row {
    const char* text;
    std::optional<double> value;  ///< Nothing where it is no number.
    bool bent_as_integer;         ///< Where an integer belongs, it is read as the value and named so.
  };
  const Row kRows[] = {
      {"16", 16, false},
      {"0x10", 16, false},
      {"-0x10", -16, false},
      {"1.6e1", 16, true},
      {"0x1p4", std::nullopt, false},
      {"0o17", std::nullopt, false},
      {"0b11", std::nullopt, false},
      {"1e-400", 0, true},
      {"1e400", std::nullopt, false},
      {".nan", std::nullopt, false},
      {"nan", std::nullopt, false},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.text);
    SimCell cell({.prepare = [&](const TempCell& files) {
      for (const Reader& reader : kReaders) files.write(reader.file, reader.content(row.text));
    }});
    const std::string said = cell.log().dump(LogLevel::Warning);
    const std::string quoted = std::string("\"") + row.text + "\"";
    for (const Reader& reader : kReaders) {
      SCOPED_TRACE(reader.name);
      const std::string named = lines_naming(said, reader.file, quoted);
      if (row.value) {
        EXPECT_EQ(reader.value(), *row.value);
        const bool bent = reader.integer && row.bent_as_integer;
        EXPECT_EQ(named.empty(), !bent) << said;
        if (bent) {
          EXPECT_THAT(named, HasSubstr("it is read as"));
        }
      } else {
        EXPECT_THAT(named, HasSubstr(quoted + ", which is not a value for it; it is not used")) << said;
        EXPECT_TRUE(cell.files().exists(std::string(reader.file) + ".bad")) << said;
      }
    }
  }
}

}  // namespace
}  // namespace tesmar::test
