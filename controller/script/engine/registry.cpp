// The instructions and event callbacks that the instruction sets and the packages register.
#include <algorithm>

#include "controller/script/engine/state.h"

namespace tesmar {
namespace {

constexpr std::size_t kMaxInstructions = 1000;
constexpr std::size_t kMaxCallbacks = 20;

const se_ins_entry* find_instruction(const Registry& registry, std::string_view name) {
  const auto found = std::ranges::find(registry, name, [](const se_ins_entry& entry) { return entry.name.view(); });
  return found == registry.end() ? nullptr : &*found;
}

bool add_instruction(Registry& registry, se_run_state task_state, std::string_view name, se_ins_entry entry) {
  if (name.empty() || name.size() > kMaxNameLength || !entry.exec_handler) return false;
  if (task_state != se_run_state::Closed) {
    kSeMessages.error(SeMsg::CloseProgramFirst);
    return false;
  }
  if (registry.size() == kMaxInstructions || find_instruction(registry, name)) return false;
  entry.name = name;
  registry.push_back(entry);
  return true;
}

}  // namespace

bool se_reg_ins(std::string_view name, se_ins_decl exec_handler, se_ins_decl back_handler,
                se_target_decl target_handler) {
  const auto lock = lock_engine();
  return add_instruction(g_SEMain.ins_list, g_SEMain.state, name, {{}, exec_handler, back_handler, target_handler});
}

bool se_back_task_reg_ins(int back_task_id, std::string_view name, se_ins_decl exec_handler) {
  if (!valid_index(back_task_id, kBackTaskCount)) return false;
  const auto lock = lock_engine();
  se_back_task& task = g_SEMain.back_tasks[back_task_id];
  return add_instruction(task.ins_list, task.state, name, {{}, exec_handler});
}

void bind_line(se_prog_line& line, const Registry& registry) {
  line.instruction = line.kind == se_line_kind::Instruction ? find_instruction(registry, line.token(0)) : nullptr;
}

bool se_reg_app_cb(se_app_cb callback) {
  const auto lock = lock_engine();
  if (!require_closed() || !callback || g_SEMain.app_cb.size() == kMaxCallbacks) return false;
  g_SEMain.app_cb.push_back(callback);
  return true;
}

bool send_event(se_app_event_enum event) {
  const se_app_event_data data{g_SEMain.state};
  bool agreed = true;
  for (const se_app_cb callback : g_SEMain.app_cb) agreed &= callback(event, data);
  return agreed;
}

}  // namespace tesmar
