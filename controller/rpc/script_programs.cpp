// The script-engine family: program files, their lines and their memos. A name that is not loaded gives a slot that the
// interpreter refuses, so it needs no test here.
#include "rpc/script_programs.h"

#include "controller/core/numbers.h"
#include "controller/rpc/convert.h"
#include "controller/rpc/families.h"
#include "controller/script/engine/files.h"

namespace tesmar {
namespace {

int slot_of(const rpc_se_name& name) { return se_file_get_index_by_name(name.view()); }

template <auto act>
bool SEFileAction_Handler(const rpc_se_name& name) {
  return act(slot_of(name));
}

rpc_se_file_list SEFileGetFileList_Handler() {
  rpc_se_file_list list;
  for (rpc_se_name& field : list.names) {
    const auto name = se_file_get_name(list.count);
    if (!name) break;
    field = name->view();
    ++list.count;
  }
  return list;
}

/// A program that is made, or an edit, is answered as done only once its file holds it.
bool stored(int slot) { return slot != kNoProgram && se_file_save_changes(slot); }

bool SEFileNew_Handler(const rpc_se_name& name) { return stored(se_file_new(name.view())); }

bool SEFileNewFromTemplate_Handler(const rpc_se_template_request& request) {
  return stored(se_file_new_from_template(request.name.view(), request.number));
}

bool SEFileCopy_Handler(const rpc_se_two_names& names) {
  return stored(se_file_copy(slot_of(names.name), names.new_name.view()));
}

bool SEFileRename_Handler(const rpc_se_two_names& names) {
  return se_file_rename(slot_of(names.name), names.new_name.view());
}

rpc_checked_after<rpc_memo> SEFileGetMemo_Handler(const rpc_se_name& name) {
  const auto memo = se_file_get_memo(slot_of(name));
  if (!memo) return {};
  return {memo->view(), true};
}

bool SEFileSetMemo_Handler(const rpc_se_memo_request& request) {
  const int slot = slot_of(request.name);
  return se_file_set_memo(slot, request.memo.view()) && stored(slot);
}

/// Every save writes a new file, so the two times are one.
rpc_checked_after<rpc_se_file_times> SEFileGetTime_Handler(const rpc_se_name& name) {
  const auto time = se_file_get_time(slot_of(name));
  if (!time) return {};
  return {{to_wire(*time), to_wire(*time)}, true};
}

rpc_word SEFileGetInsNum_Handler(const rpc_se_name& name) { return {std::max(se_file_get_ins_num(slot_of(name)), 0)}; }

rpc_checked_after<rpc_se_prog_ins> SEFileGetIns_Handler(const rpc_se_entry& entry) {
  const auto line = se_file_get_ins(slot_of(entry.name), entry.index);
  if (!line) return {};
  return {{*line}, true};
}

rpc_checked_after<rpc_se_line_block> SEFileGetMultiIns_Handler(const rpc_se_lines_request& request) {
  const int slot = slot_of(request.name);
  const auto [first, count] = request.block;
  rpc_checked_after<rpc_se_line_block> reply;
  reply.result = valid_range(first, count, se_file_get_ins_num(slot)) && count <= std::ssize(reply.value);
  for (int i = 0; reply.result && i < count; ++i) {
    const auto line = se_file_get_ins(slot, first + i);
    if (line) reply.value[i] = {*line};
    reply.result = line.has_value();
  }
  return reply;
}

template <auto edit>
bool SEFileEditIns_Handler(const rpc_se_entry_write<rpc_se_prog_ins>& request) {
  const int slot = slot_of(request.entry.name);
  return edit(slot, request.entry.index, request.value.view()) && stored(slot);
}

bool SEFileDelIns_Handler(const rpc_se_entry& entry) {
  const int slot = slot_of(entry.name);
  return se_file_del_ins(slot, entry.index) && stored(slot);
}

rpc_checked<rpc_se_point> SEFileGetLPInitValue_Handler(const rpc_se_entry& entry) {
  return checked(se_file_get_LP_init_value(slot_of(entry.name), entry.index));
}

bool SEFileSetLPInitValue_Handler(const rpc_se_entry_write<rpc_se_point>& request) {
  const int slot = slot_of(request.entry.name);
  return se_file_set_LP_init_value(slot, request.entry.index, request.value) && stored(slot);
}

template <class GetAll>
void serve_local_memos(rpc_sock_server& server, LocalTable table, const GetAll& get_all, const auto& set) {
  server.RegFunc(get_all, [table](const rpc_se_local_memos_request& request) {
    const std::vector<se_memo> memos = se_file_local_memo_get_all(slot_of(request.name), table);
    typename GetAll::Reply reply;
    for (std::size_t i = 0; i < std::min(reply.size(), memos.size()); ++i) reply[i] = memos[i].view();
    return reply;
  });
  server.RegFunc(set, [table](const rpc_se_local_memo_request& request) {
    const int slot = slot_of(request.name);
    return se_file_local_memo_set(slot, table, request.index, request.memo.view()) && stored(slot);
  });
}

}  // namespace

void rpc_se_programs_setup(rpc_sock_server& server) {
  server.RegFunc(kRpcSeFileGetNum, [] { return rpc_word{se_file_get_num()}; });
  server.RegFunc(kRpcSeFileGetFileList, SEFileGetFileList_Handler);
  server.RegFunc(kRpcSeLoadFile, SEFileAction_Handler<se_file_load>);
  server.RegFunc(kRpcSeLoadAllFile, se_file_load_all);
  server.RegFunc(kRpcSeSaveFile, SEFileAction_Handler<se_file_save>);
  server.RegFunc(kRpcSeSaveAllFile, [](const rpc_word& force) { return se_file_save_all(force.value == 1); });
  server.RegFunc(kRpcSeFileNew, SEFileNew_Handler);
  server.RegFunc(kRpcSeFileNewFromTemplate, SEFileNewFromTemplate_Handler);
  server.RegFunc(kRpcSeFileCopy, SEFileCopy_Handler);
  server.RegFunc(kRpcSeFileRename, SEFileRename_Handler);
  server.RegFunc(kRpcSeFileDel, SEFileAction_Handler<se_file_del>);
  server.RegFunc(kRpcSeFileDelAll, se_file_del_all);
  server.RegFunc(kRpcSeFileGetMemo, SEFileGetMemo_Handler);
  server.RegFunc(kRpcSeFileSetMemo, SEFileSetMemo_Handler);
  server.RegFunc(kRpcSeFileGetTime, SEFileGetTime_Handler);

  server.RegFunc(kRpcSeFileGetInsNum, SEFileGetInsNum_Handler);
  server.RegFunc(kRpcSeFileGetIns, SEFileGetIns_Handler);
  server.RegFunc(kRpcSeFileGetMultiIns, SEFileGetMultiIns_Handler);
  server.RegFunc(kRpcSeFileModifyIns, SEFileEditIns_Handler<se_file_modify_ins>);
  server.RegFunc(kRpcSeFileInsertIns, SEFileEditIns_Handler<se_file_insert_ins>);
  server.RegFunc(kRpcSeFileDelIns, SEFileDelIns_Handler);
  server.RegFunc(kRpcSeFileClearIns, [](const rpc_se_name& name) {
    const int slot = slot_of(name);
    return se_file_clear_ins(slot) && stored(slot);
  });

  server.RegFunc(kRpcSeFileGetLpInitValue, SEFileGetLPInitValue_Handler);
  server.RegFunc(kRpcSeFileSetLpInitValue, SEFileSetLPInitValue_Handler);
  serve_local_memos(server, LocalTable::LB, kRpcSeMemoLbGetAll, kRpcSeMemoLbSet);
  serve_local_memos(server, LocalTable::LI, kRpcSeMemoLiGetAll, kRpcSeMemoLiSet);
  serve_local_memos(server, LocalTable::LD, kRpcSeMemoLdGetAll, kRpcSeMemoLdSet);
  serve_local_memos(server, LocalTable::LP, kRpcSeMemoLpGetAll, kRpcSeMemoLpSet);
  serve_local_memos(server, LocalTable::LS, kRpcSeMemoLsGetAll, kRpcSeMemoLsSet);
}

}  // namespace tesmar
