// The memos of `VariableCache`.
#include <algorithm>

#include "pendant/kit/vutils.h"
#include "pendant/model/parts/write_through.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/memos.h"
#include "pendant/rpc/script_programs.h"

std::span<const rpc_memo> VariableCache::memos(VarType kind) const {
  switch (kind) {
    case VarType::B: return gbMemos;
    case VarType::I: return giMemos;
    case VarType::D: return gdMemos;
    case VarType::S: return gsMemos;
    case VarType::P: return gpMemos;
    case VarType::LB: return lbMemos;
    case VarType::LI: return liMemos;
    case VarType::LD: return ldMemos;
    case VarType::LS: return lsMemos;
    case VarType::LP: return lpMemos;
    case VarType::TOOL: return toolMemos;
    case VarType::USER: return userMemos;
    case VarType::LOAD: return loadMemos;
    case VarType::CLOCK: return gclockMemos;
  }
  return {};
}

QString VariableCache::memo(VarType kind, int n) const { return toQString(entryOrZero(memos(kind), n)); }

void VariableCache::warnWhenCut(const QString& text, std::size_t maxBytes) {
  if (std::cmp_greater(VUtils::charArrayLength(text), maxBytes)) {
    system_.warn(tr("The string length is up to %1, and the excess is truncated").arg(maxBytes));
  }
}

bool VariableCache::setMemo(VarType kind, int n, const QString& text) {
  warnWhenCut(text, rpc_memo::kMaxLength);
  const auto global = [&](auto send, std::span<rpc_memo> cache) {
    return writeMemo(system_.rpc, send, cache, n, text);
  };
  const auto local = [&](auto send, std::span<rpc_memo> cache) {
    const std::string_view program = system_.scriptEngineProxy->status().name.view();
    return global([&](Client* rpc, int index, std::string_view memo) { return send(rpc, program, index, memo); },
                  cache);
  };
  switch (kind) {
    case VarType::B: return global(rpc_main_memo_gb_set, gbMemos);
    case VarType::I: return global(rpc_main_memo_gi_set, giMemos);
    case VarType::D: return global(rpc_main_memo_gd_set, gdMemos);
    case VarType::S: return global(rpc_main_memo_gs_set, gsMemos);
    case VarType::P: return global(rpc_main_memo_gp_set, gpMemos);
    case VarType::LB: return local(rpc_se_memo_lb_set, lbMemos);
    case VarType::LI: return local(rpc_se_memo_li_set, liMemos);
    case VarType::LD: return local(rpc_se_memo_ld_set, ldMemos);
    case VarType::LS: return local(rpc_se_memo_ls_set, lsMemos);
    case VarType::LP: return local(rpc_se_memo_lp_set, lpMemos);
    case VarType::TOOL: return global(rpc_main_memo_gtool_set, toolMemos);
    case VarType::USER: return global(rpc_main_memo_guser_set, userMemos);
    case VarType::LOAD: return global(rpc_main_memo_gload_set, loadMemos);
    case VarType::CLOCK: return global(rpc_main_memo_gclock_set, gclockMemos);
  }
  return false;
}

// The controller keeps both kinds in one table, the axis zones first.
bool VariableCache::setInterfereMemo(InterfereKind kind, int n, const QString& text) {
  if (kind == InterfereKind::Axis) {
    return writeMemo(system_.rpc, rpc_main_memo_interference_set, interfereAxisMemos, n, text);
  }
  const auto sendCube = [](Client* rpc, int index, std::string_view memo) {
    return rpc_main_memo_interference_set(rpc, kAxisCount + index, memo);
  };
  return writeMemo(system_.rpc, sendCube, interfereCubeMemos, n, text);
}

bool VariableCache::loadInterfereMemos() {
  rpc_main_memo_interference table;
  if (!rpc_main_memo_interference_get(system_.rpc, table)) return false;
  std::copy(table.begin(), table.begin() + kAxisCount, interfereAxisMemos.begin());
  std::copy(table.begin() + kAxisCount, table.end(), interfereCubeMemos.begin());
  return true;
}

bool VariableCache::loadPointMemos() {
  rpc_main_memo_gp_half table;
  for (const int half : {0, 1}) {
    if (!rpc_main_memo_gp_get_half(system_.rpc, table, half)) return false;
    std::ranges::copy(table, gpMemos.begin() + half * table.size());
  }
  return true;
}

void VariableCache::loadLocalMemos() {
  const std::string_view program = system_.scriptEngineProxy->status().name.view();
  rpc_se_memo_lb_get_all(system_.rpc, program, lbMemos);
  rpc_se_memo_li_get_all(system_.rpc, program, liMemos);
  rpc_se_memo_ld_get_all(system_.rpc, program, ldMemos);
  rpc_se_memo_ls_get_all(system_.rpc, program, lsMemos);
  rpc_se_memo_lp_get_all(system_.rpc, program, lpMemos);
}
