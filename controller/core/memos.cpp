#include "controller/core/memos.h"

#include "controller/core/files.h"
#include "controller/core/format.h"
#include "controller/core/kept_values.h"
#include "controller/core/line_values.h"
#include "controller/core/main_messages.h"
#include "controller/core/mutex.h"
#include "controller/core/numbers.h"
#include "controller/core/placed_files.h"
#include "controller/core/text.h"
#include "controller/platform/kept_file.h"

namespace tesmar {
namespace {

struct Table {
  const char* file;
  std::size_t size;
  std::vector<Memo> memos = std::vector<Memo>(size);
  /// Its file was not used whole and no copy of it could be kept: it is not written over.
  bool held = false;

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

/// Fills the table from its file, one memo a line; a memo that is cut and a line beyond the table are named. False when
/// something of the file was not used.
bool read_memos(Table& table, std::string_view text) {
  LineValues values(table.path());
  int line = 0;
  for (Memo& memo : table.memos) {
    values.set_line(++line);
    const std::string_view written = first_line(take_line(text));
    memo = to_memo(written);
    if (const std::size_t kept = field_text(memo).size(); kept < written.size())
      values.cut("the memo", written.size(), kept);
  }
  for (; !text.empty(); ++line) {
    values.set_line(line + 1);
    if (!trim(take_line(text)).empty())
      values.damage(format_text("the table holds only %zu memos; the line is not used", table.size));
  }
  return values.whole();
}

}  // namespace

void Arc_MemoAddCheckers() {
  for (const Table& table : g_tables) {
    add_file_checker({.folder = std::string(kProgramFolder),
                      .name = table.file,
                      .reads = [file = table.file, size = table.size](const std::string& path) {
                        const platform::KeptFile read = platform::read_kept_file(path, kMemoFileBound);
                        report_unreadable(path, read);
                        Table trial{file, size};
                        return read.status == platform::KeptFile::Status::Read && read_memos(trial, read.text());
                      }});
  }
}

void Arc_MemoLoad() {
  const std::lock_guard lock(g_mutex);
  for (Table& table : g_tables) {
    const std::string path = table.path();
    const platform::KeptFile file = platform::read_kept_file(path, kMemoFileBound);
    report_unreadable(path, file);
    table.held = !keep_unless_whole(path, file, read_memos(table, file.text()));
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
  if (table.held) {
    report_held(table.path());
    return false;
  }
  if (const auto refusal = text_refusal(text, Memo{}.size(), "memo " + std::to_string(index + 1))) {
    report_set_refused(table.path(), *refusal);
    return false;
  }
  std::vector<Memo> changed = table.memos;
  changed[static_cast<std::size_t>(index)] = to_memo(text);
  return set_kept(Keeping::SavedFirst, table.path(),
                  {.apply = always([&] { table.memos = std::move(changed); }), .save = [&] {
                     std::string content;
                     for (const Memo& memo : changed) content.append(field_text(memo)).append("\r\n");
                     return save_file(table.path(), content);
                   }});
}

}  // namespace tesmar
