// Every setter of a real or a text under the real program, with the values that a file is most likely to give back
// otherwise: a real of many figures, the smallest one and minus zero; a text that fills its field without a NUL and
// bytes that are not UTF-8. Each is either refused, and then neither in force nor on disk nor read at the next start,
// or answered done, and then what is in force and what the next start reads are the value that was set.
#include <gmock/gmock.h>

#include <algorithm>
#include <iostream>
#include <optional>

#include "controller/core/format.h"
#include "pendant/rpc/system.h"
#include "tests/system/kept_fields.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

/// A text as the table shows it: bytes that are not printable as they stand are given in hexadecimal.
std::string escaped(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    shown += byte >= 0x20 && byte < 0x7F ? std::string(1, c) : std::string(format_text<8>("\\x%02x", byte));
  }
  return shown;
}

/// A value as the table shows it: a long text by its length.
std::string printable(std::string_view text) {
  return text.size() > 24 ? std::to_string(text.size()) + " bytes of " + escaped(text.substr(0, 1)) : escaped(text);
}

/// The line of the file that holds the key, or what stands in its place.
std::string line_of(const TempCell& cell, const KeptField& field) {
  const std::string text = cell.read(field.file);
  if (text.empty()) return "(no file)";
  if (*field.key == '\0') return escaped(text.substr(0, 48));  // A file of records: its head.
  std::size_t at = 0;
  for (std::string_view path = field.key; !path.empty();) {
    const std::string_view part = path.substr(0, path.find('|'));
    path.remove_prefix(std::min(path.size(), part.size() + 1));
    at = text.find(part, at);
    if (at == std::string::npos) return "(no line)";
    if (part == "\n") ++at;  // The line that follows.
  }
  const std::size_t start = at == 0 ? 0 : text.rfind('\n', at - 1) + 1;
  const std::string line = text.substr(start, text.find_first_of("\r\n", at) - start);
  const std::size_t from = line.find_first_not_of(' ');
  return escaped(line.substr(from == std::string::npos ? 0 : from, 120));
}

/// The level that every setter allows; the first calls after a start may find the controller still busy.
bool as_manufacturer(RunningCell& cell) {
  return eventually([&] { return rpc_sys_set_user_prio(cell.client(), rpc_sys_user_enum::Manufacturer); }, 5);
}

struct Pass {
  Probe real;
  std::optional<Probe> text;
};

constexpr Pass kPasses[] = {
    {Probe::ManyFigures, Probe::Longest},
    {Probe::Tiniest, Probe::NotUtf8},
    {Probe::NegativeZero, std::nullopt},
};

constexpr const char* kProbeNames[] = {"many figures", "5e-324", "-0", "longest text", "not UTF-8"};

TEST(KeptValues, EverySetterAnswersPutsInForceAndKeepsOneValueOrRefusesIt) {
  RunningCell cell;
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  ASSERT_TRUE(as_manufacturer(cell)) << cell.process().log();
  const std::vector<KeptField>& fields = kept_fields();

  for (const Pass& pass : kPasses) {
    std::vector<std::string> before, in_force, held;
    std::vector<std::optional<bool>> answers;
    std::vector<bool> said;  // That the file is not changed, and why.
    for (const KeptField& field : fields) {
      before.push_back(field.read(cell.client()));
      const std::optional<Probe> probe = field.is_text ? pass.text : std::optional(pass.real);
      const std::size_t logged = cell.process().log().size();
      answers.push_back(probe ? std::optional(field.set(cell.client(), *probe)) : std::nullopt);
      said.push_back(eventually([&] { return cell.process().log().find("201145", logged) != std::string::npos; },
                                answers.back() == false ? 2 : 0));
    }
    for (const KeptField& field : fields) in_force.push_back(field.read(cell.client()));
    // As the next start finds the files: the override, like the run mode, is written once a second and at the stop.
    EXPECT_EQ(cell.process().stop(), 0);
    for (const KeptField& field : fields) held.push_back(line_of(cell.files(), field));
    cell.process().start();
    cell.reconnect();
    ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
    ASSERT_TRUE(as_manufacturer(cell)) << cell.process().log();

    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (!answers[i]) continue;
      const KeptField& field = fields[i];
      const Probe probe = field.is_text ? *pass.text : pass.real;
      const std::string row = std::to_string(field.id) + " " + field.file + " " + escaped(field.key) + ", " +
                              kProbeNames[static_cast<int>(probe)];
      const std::string restarted = field.read(cell.client());
      std::cout << row << ": " << (*answers[i] ? "1" : "0") << "; in force " << printable(in_force[i]) << "; file "
                << held[i] << "; restart " << printable(restarted) << "\n";
      const std::string expected = *answers[i] ? field.wanted(probe) : before[i];
      EXPECT_EQ(in_force[i], expected) << row << (*answers[i] ? " is not in force as set" : " changed on a refusal");
      EXPECT_EQ(restarted, expected) << row << " reads otherwise after a restart";
      EXPECT_EQ(said[i], !*answers[i]) << row << (*answers[i] ? " said a refusal" : " refused without a word");
    }
  }
  EXPECT_EQ(cell.process().stop(), 0);
}

}  // namespace
}  // namespace tesmar::test
