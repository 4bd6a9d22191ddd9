#include "pendant/model/parts/variable_cache.h"

#include <algorithm>

#include "pendant/model/parts/write_through.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/memos.h"
#include "pendant/rpc/script_programs.h"
#include "pendant/rpc/script_run.h"
#include "pendant/rpc/script_variables.h"

namespace {

using Points = VariableCache::Points;

template <typename Send>
bool writeString(Client* rpc, Send send, VariableCache::Strings& cache, int n, const QString& text) {
  const auto sendText = [&send](Client* client, int index, const QString& value) {
    return send(client, index, value.toStdString());
  };
  return writeThrough(rpc, sendText, cache, n, toQString(toField<rpc_se_string>(text)));
}

template <typename Fetch>
bool readPoint(Client* rpc, Fetch fetch, Points& cache, int n, rpc_se_point& point) {
  rpc_se_point received;
  if (!hasIndex(cache, n) || !fetch(rpc, n, received)) return false;
  point = cache[n] = received;
  return true;
}

template <typename Fetch>
bool readPoints(Client* rpc, Fetch fetch, Points& cache, int first, int count) {
  rpc_se_point_block block;
  if (!hasIndex(cache, first) || count < 1) return false;
  count = std::min<int>({count, std::tuple_size_v<rpc_se_point_block>, static_cast<int>(cache.size()) - first});
  if (!fetch(rpc, first, count, block)) return false;
  std::copy_n(block.begin(), count, cache.begin() + first);
  return true;
}

template <typename Fetch>
bool readPointSummary(Client* rpc, Fetch fetch, Points& cache) {
  rpc_se_point_summary summary;
  if (!fetch(rpc, summary)) return false;
  for (std::size_t n = 0; n < cache.size(); ++n) {
    cache[n].is_joint = summary.is_joint[n];
    cache[n].tool_index = summary.tool_index[n];
    cache[n].user_index = summary.user_index[n];
  }
  return true;
}

}  // namespace

bool VariableCache::setGb(int n, std::uint8_t value) {
  return writeThrough(system_.rpc, rpc_se_data_set_gb, gbValues, n, value) ||
         system_.fail(tr("Failed to set B[%1] with %2").arg(n + 1).arg(int{value}));
}

bool VariableCache::setGi(int n, int value) {
  return writeThrough(system_.rpc, rpc_se_data_set_gi, giValues, n, value) ||
         system_.fail(tr("Failed to set I[%1] with %2").arg(n + 1).arg(value));
}

bool VariableCache::setGd(int n, double value) {
  return writeThrough(system_.rpc, rpc_se_data_set_gd, gdValues, n, value) ||
         system_.fail(tr("Failed to set D[%1] with %2").arg(n + 1).arg(value));
}

bool VariableCache::setGs(int n, const QString& text) {
  warnWhenCut(text, rpc_se_string::kMaxLength);
  return writeString(system_.rpc, rpc_se_data_set_gs, gsValues, n, text) ||
         system_.fail(tr("Failed to set S[%1] with %2").arg(n + 1).arg(text));
}

bool VariableCache::setGclock(int n, double seconds) {
  return writeThrough(system_.rpc, rpc_se_data_set_clock, gclockValues, n, seconds) ||
         system_.fail(tr("Failed to set GCLOCK[%1] with %2").arg(n + 1).arg(seconds));
}

bool VariableCache::setGp(int n, const rpc_se_point& point) {
  return writeThrough(system_.rpc, rpc_se_data_set_gp, gpValues, n, point) ||
         system_.fail(tr("Failed to set P[%1]").arg(n + 1));
}

bool VariableCache::setLb(int n, std::uint8_t value) {
  return writeThrough(system_.rpc, rpc_se_data_set_lb, lbValues, n, value) ||
         system_.fail(tr("Failed to set LB[%1] with %2").arg(n + 1).arg(int{value}));
}

bool VariableCache::setLi(int n, int value) {
  return writeThrough(system_.rpc, rpc_se_data_set_li, liValues, n, value) ||
         system_.fail(tr("Failed to set LI[%1] with %2").arg(n + 1).arg(value));
}

bool VariableCache::setLd(int n, double value) {
  return writeThrough(system_.rpc, rpc_se_data_set_ld, ldValues, n, value) ||
         system_.fail(tr("Failed to set LD[%1] with %2").arg(n + 1).arg(value));
}

bool VariableCache::setLs(int n, const QString& text) {
  return writeString(system_.rpc, rpc_se_data_set_ls, lsValues, n, text) ||
         system_.fail(tr("Failed to set LS[%1] with %2").arg(n + 1).arg(text));
}

bool VariableCache::setLp(int n, const rpc_se_point& point) {
  const std::string_view program = system_.scriptEngineProxy->status().name.view();
  if (!hasIndex(lpValues, n) || !rpc_se_file_set_lp_init_value(system_.rpc, program, n, point)) {
    return system_.fail(tr("Failed to set LP[%1] initial value").arg(n + 1));
  }
  return writeThrough(system_.rpc, rpc_se_data_set_lp, lpValues, n, point) ||
         system_.fail(tr("Failed to set LP[%1]").arg(n + 1));
}

bool VariableCache::getGp(int n, rpc_se_point& point) {
  return readPoint(system_.rpc, rpc_se_data_get_gp, gpValues, n, point);
}

bool VariableCache::getLp(int n, rpc_se_point& point) {
  return readPoint(system_.rpc, rpc_se_data_get_lp, lpValues, n, point);
}

bool VariableCache::getMultiGp(int first, int count) {
  return readPoints(system_.rpc, rpc_se_data_get_multi_gp, gpValues, first, count);
}

bool VariableCache::getMultiLp(int first, int count) {
  return readPoints(system_.rpc, rpc_se_data_get_multi_lp, lpValues, first, count);
}

bool VariableCache::loadAllGpTu() { return readPointSummary(system_.rpc, rpc_se_data_get_all_gp_tu, gpValues); }

bool VariableCache::loadAllLpTu() { return readPointSummary(system_.rpc, rpc_se_data_get_all_lp_tu, lpValues); }

bool VariableCache::syncTools() {
  return rpc_se_data_get_all_gtool(system_.rpc, tools) && rpc_main_memo_gtool_get(system_.rpc, toolMemos);
}

bool VariableCache::syncUserFrames() {
  return rpc_se_data_get_all_guser(system_.rpc, users) && rpc_main_memo_guser_get(system_.rpc, userMemos);
}

bool VariableCache::getTool(int n, rpc_se_tool& tool) {
  return hasIndex(tools, n) && rpc_se_data_get_gtool(system_.rpc, n, tool);
}

bool VariableCache::getUser(int n, rpc_se_user& user) {
  return hasIndex(users, n) && rpc_se_data_get_guser(system_.rpc, n, user);
}

bool VariableCache::getLoad(int n, rpc_se_load& load) {
  return hasIndex(loads, n) && rpc_se_data_get_gload(system_.rpc, n, load);
}

bool VariableCache::setTool(int n, const rpc_se_tool& tool) {
  return writeThrough(system_.rpc, rpc_se_data_set_gtool, tools, n, tool);
}

bool VariableCache::setUser(int n, const rpc_se_user& user) {
  return writeThrough(system_.rpc, rpc_se_data_set_guser, users, n, user);
}

bool VariableCache::setLoad(int n, const rpc_se_load& load) {
  return writeThrough(system_.rpc, rpc_se_data_set_gload, loads, n, load);
}

Choices VariableCache::frameChoices(const QString& pattern, std::span<const rpc_memo> memos) {
  Choices choices;
  for (int id = JogProxy::kNone; id < std::ssize(memos); ++id) {
    const QString memo = toQString(entryOrZero(memos, id));
    choices.add(pattern.arg(id + 1) + (memo.isEmpty() ? QString() : ' ' + memo), id);
  }
  return choices;
}

bool VariableCache::syncCallStack() { return rpc_se_get_run_stacks(system_.rpc, callStack); }

bool VariableCache::loadVariables() {
  Client* rpc = system_.rpc;
  const bool loaded = rpc_main_memo_gb_get(rpc, gbMemos) && rpc_main_memo_gi_get(rpc, giMemos) &&
                      rpc_main_memo_gd_get(rpc, gdMemos) && rpc_main_memo_gs_get(rpc, gsMemos) && loadPointMemos() &&
                      rpc_main_memo_gclock_get(rpc, gclockMemos) && system_.loadIoMemos() && syncTools() &&
                      syncUserFrames() && rpc_se_data_get_all_gload(rpc, loads) &&
                      rpc_main_memo_gload_get(rpc, loadMemos) && loadInterfereMemos();
  if (!loaded) return false;
  system_.jogProxy->sync();
  return loadAllGpTu();
}

void VariableCache::syncLiveVariables() {
  rpc_se_data_get_all_gb(system_.rpc, gbValues);
  rpc_se_data_get_all_guser(system_.rpc, users);
}
