// Every function that the controller serves against its row in docs/rpc.md, where a stranger finds the sizes to send
// and to expect as plain numbers. A record that changed in rpc/ would change both programs and go unseen between them.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <regex>

#include "tests/support/rpc_cell.h"

namespace tesmar::test {
namespace {

struct Row {
  std::size_t request = 0;
  std::size_t min_request = 0;
  std::size_t reply = 0;

  bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
  return out << "request " << row.request << " (min. " << row.min_request << "), reply " << row.reply;
}

/// "–", "tail" or nothing is 0; "`record` 96 + tail" is 96; "`unused<1>` 1 (min. 0)" has its own minimum.
std::pair<std::size_t, std::size_t> sizes(const std::string& cell) {
  static const std::regex kSize(R"(^(?:`[^`]*` )?(\d+)(?: \+ tail)?(?: \(min\. (\d+)\))?$)");
  std::smatch match;
  if (cell.empty() || cell == "–" || cell == "tail") return {0, 0};
  if (!std::regex_match(cell, match, kSize)) throw std::invalid_argument("no size in \"" + cell + "\"");
  const std::size_t size = std::stoul(match[1]);
  return {size, match[2].matched ? std::stoul(match[2]) : size};
}

std::map<std::int32_t, Row> reference_rows() {
  static const std::regex kRow(R"(^\| (\d+) \| `\w+` \| ([^|]*?) ?\| ([^|]*?) ?\|$)");
  std::ifstream reference(source_path("docs/rpc.md"));
  std::map<std::int32_t, Row> rows;
  std::smatch match;
  for (std::string line; std::getline(reference, line);) {
    if (!std::regex_match(line, match, kRow)) continue;
    const auto [request, min_request] = sizes(match[2]);
    const std::int32_t id = std::stoi(match[1]);
    EXPECT_TRUE(rows.emplace(id, Row{request, min_request, sizes(match[3]).first}).second) << "two rows for " << id;
  }
  return rows;
}

TEST(RpcReference, EveryFunctionServedHasItsRowWithItsSizes) {
  RpcCell cell;
  const auto& functions = cell.server().functions();
  const std::map<std::int32_t, Row> rows = reference_rows();
  ASSERT_FALSE(rows.empty());
  for (const auto& [id, function] : functions) {
    const auto row = rows.find(id);
    if (row == rows.end()) {
      ADD_FAILURE() << "function " << id << " has no row";
      continue;
    }
    EXPECT_EQ(row->second, (Row{function.request_size, function.min_request, function.reply_size})) << id;
  }
  for (const auto& [id, row] : rows) {
    EXPECT_TRUE(functions.contains(id)) << "function " << id << " is not served";
  }
  std::cout << functions.size() << " functions served\n";
}

}  // namespace
}  // namespace tesmar::test
