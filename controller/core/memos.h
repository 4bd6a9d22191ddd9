/// What people have written beside variables, I/O points and zones. Each table is a file in `prog/`, one line a memo.
/// Any thread but the real-time ones: one mutex guards the tables and is held while a file is written.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace tesmar {

enum class MemoTable { GB, GI, GD, GP, GS, GTool, GUser, GLoad, GClock, DI, DO, AI, AO, Encoder, Interference };

/// Padded with zeros; a text of 48 bytes has no terminator.
using Memo = std::array<char, 48>;

void Arc_MemoLoad();
/// Has each table's file read as `Arc_MemoLoad` reads it, on trial, before a client puts one in place.
void Arc_MemoAddCheckers();

/// The whole table: 1000 memos for GB, GI, GD and GP, 128 for GS, 256 for DI and DO, 8 for Encoder, 31 for Interference
/// and 64 for the others.
std::vector<Memo> Arc_MemoGet(MemoTable table);

/// Stores `text`. False, with nothing changed, for an index outside the table, a text that its line could not hold as
/// it is sent (a line break, a NUL, more than 48 bytes; said why), or a failed save.
bool Arc_MemoSet(MemoTable table, int index, std::string_view text);

}  // namespace tesmar
