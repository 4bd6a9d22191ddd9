#include "tests/system/soak/full_cell.h"

#include <filesystem>

#include "controller/core/format.h"
#include "controller/script/engine/file_formats.h"
#include "controller/script/engine/instruction.h"

namespace tesmar::test {
namespace {

std::string text(const char* format, auto... values) { return std::string(format_text<512>(format, values...)); }

void add_background_tasks(const TempCell& files) {
  std::string settings = files.read("config/main.yml");
  for (int task = 1; task <= kBackTaskCount; ++task) {
    const int asked = kAsked + task, answered = kAnswered + task;
    files.write(text("prog/ECHO%d.prog", task),
                text("WHILE 1\nR[%d] = R[%d]\nI[%d] = R[%d]\nINC I[%d]\nINC I[%d]\nEND\n", answered, asked, answered,
                     asked, kPasses + task, kPasses));
    const std::string suffix = task == 1 ? "" : std::to_string(task);
    settings += text("se_back_file%s: ECHO%d\nse_back_run%s: 1\n", suffix.c_str(), task, suffix.c_str());
  }
  files.write("config/main.yml", settings);
}

void fill_programs(const TempCell& files) {
  constexpr std::string_view kMove = "MOVL LP[1] V=100 Z=0";
  se_prog_file program;
  program.lines.assign(kMaxLines, parse_prog_line(std::string(kMove) + std::string(kMaxLineLength, '0')));
  for (rpc_se_point& point : program.lp_init) point.robot_values.fill(123.456);
  for (auto& memos : program.local_memos) std::ranges::fill(memos, se_memo(std::string(47, 'm')));
  const std::string content = write_program(program);

  const std::filesystem::directory_iterator present(files.path("prog"));
  for (auto count = std::distance(begin(present), end(present)); count < kMaxPrograms; ++count) {
    files.write("prog/FULL" + std::to_string(count) + ".prog", content);
  }
}

void fill_variables(const TempCell& files) {
  const auto globals = std::make_unique<se_global_stack>();
  globals->B.fill(1);
  std::fill(globals->I.begin() + kPasses + kBackTaskCount, globals->I.end(), INT32_MIN);
  globals->D.fill(123456.789);
  globals->S.fill(se_string(std::string(kMaxStringLength, 's')));
  for (rpc_se_point& point : globals->P) point.robot_values.fill(123.456);
  for (const DataFile file : kDataFiles) files.write("prog/" + std::string(name_of(file)), write_data(file, *globals));
}

/// A rung takes four of the 40,000 bytes.
void fill_plc(const TempCell& files) {
  std::string rungs = text("LD X%o\nOUT Y%o\n", kPlcEcho, kPlcEcho);
  for (int rung = 0; rung < 9990; ++rung) rungs += text("LDI M%d\nOUT M%d\n", rung % 400, rung % 400);
  files.write("plc/plc_prg.lst", rungs + files.read("plc/plc_prg.lst"));
}

}  // namespace

void fill_cell(const TempCell& files) {
  add_background_tasks(files);
  fill_programs(files);
  fill_variables(files);
  fill_plc(files);
  files.replace("config/reg.yml", "s7: {enabled: 0", "s7: {enabled: 1");
}

}  // namespace tesmar::test
