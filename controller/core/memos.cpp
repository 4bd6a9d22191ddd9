#include "controller/core/memos.h"

#include "controller/core/files.h"
#include "controller/core/line_values.h"
#include "controller/core/main_messages.h"
#include "controller/core/mutex.h"
#include "controller/core/numbers.h"
#include "controller/core/text.h"
#include "controller/platform/kept_file.h"

namespace tesmar {
namespace {

struct Table {
  const char* file;
  std::size_t size;
  std::vector<Memo> memos = std::vector<Memo>(size);

  std::string path() const { return std::string(kProgramFolder) + file; }
};

/// Far above the longest table: a thousand lines of a memo each.
constexpr std::size_t kMemoFileBound = std::size_t{1} << 20;

sys_mutex_t g_mutex;

// In the order of MemoTable.
Table g_tables[] = {{"GB.memo", 1000},   {"GI.memo", 1000},  {"GD.memo", 1000},        {"GP.memo", 1000},
                    {"GS.memo", 128},    {"GTOOL.memo", 64}, {"GUSER.memo", 64},       {"GLOAD.memo", 64},
                    {"GCLOCK.memo", 64}, {"DI.memo", 256},   {"DO.memo", 256},         {"AI.memo", 64},
                    {"AO.memo", 64},     {"ENC.memo", 8},    {"INTERFERENCE.memo", 31}};

Memo to_memo(std::string_view text) {
  Memo memo{};
  cut_text(first_line(field_text(text)), memo.size()).copy(memo.data(), memo.size());
  return memo;
}

}  // namespace

void Arc_MemoLoad() {
  const std::lock_guard lock(g_mutex);
  for (Table& table : g_tables) {
    const platform::KeptFile file = platform::read_kept_file(table.path(), kMemoFileBound);
    report_unreadable(table.path(), file);
    std::string_view rest = file.text();
    for (Memo& memo : table.memos) memo = to_memo(take_line(rest));
  }
}

std::vector<Memo> Arc_MemoGet(MemoTable table) {
  const std::lock_guard lock(g_mutex);
  return g_tables[static_cast<int>(table)].memos;
}

bool Arc_MemoSet(MemoTable which, int index, std::string_view text) {
  const std::lock_guard lock(g_mutex);
  Table& table = g_tables[static_cast<int>(which)];
  if (!valid_index(index, table.size)) return false;
  const Memo old = std::exchange(table.memos[index], to_memo(text));

  std::string content;
  for (const Memo& memo : table.memos) content.append(field_text(memo)).append("\r\n");
  if (save_file(table.path(), content)) return true;
  table.memos[index] = old;
  return false;
}

}  // namespace tesmar
