#include "pendant/model/program_list.h"

#include <algorithm>

#include "pendant/model/vsystem.h"
#include "pendant/rpc/script_programs.h"

bool ProgramList::loadPrograms() {
  programs_.clear();
  std::vector<std::string> names;
  if (!rpc_se_file_get_file_list(system_.rpc, names)) {
    system_.error("Load programs failed");
    return false;
  }
  for (const std::string& name : names) {
    programs_.push_back({QString::fromStdString(name)});
    refreshProgram(programs_.back().name);
  }
  return true;
}

void ProgramList::refreshProgram(const QString& name) {
  const auto program = std::ranges::find(programs_, name, &ProgramData::name);
  if (program == programs_.end()) return;
  rpc_memo memo;
  if (rpc_se_file_get_memo(system_.rpc, name.toStdString(), memo)) program->description = toQString(memo);
  rpc_se_file_times times;
  if (rpc_se_file_get_time(system_.rpc, name.toStdString(), times)) program->modified = times.modified;
}

QStringList ProgramList::getProgramNames() const {
  QStringList names;
  for (const ProgramData& program : programs_) names << program.name;
  return names;
}

Choices ProgramList::getTemplates() const {
  if (system_.role() != RobotRole::Stamping) return {};
  return {{tr("None"), tr("Transfer Program"), tr("Load Program"), tr("Unload Program"), tr("Stand-alone Program")},
          {0, 1, 2, 3, 4}};
}

bool ProgramList::newProgram(const QString& name, const QString& description, int templateId) {
  if (isFull() || !rpc_se_file_new_from_template(system_.rpc, name.toStdString(), templateId)) return false;
  if (!setProgramDescription(name, description)) system_.warn(tr("Failed to set file's description"));
  return loadPrograms();
}

bool ProgramList::saveAsProgram(const QString& source, const QString& target) {
  return !isFull() && rpc_se_file_copy(system_.rpc, source.toStdString(), target.toStdString()) && loadPrograms();
}

bool ProgramList::importProgram(const QString& name) {
  const RpcResult loaded =
      programExists(name) ? rpc_se_load_file(system_.rpc, name.toStdString()) : rpc_se_load_all_file(system_.rpc);
  return loaded && loadPrograms() && programExists(name);
}

bool ProgramList::removeProgram(const QString& name) {
  return rpc_se_file_del(system_.rpc, name.toStdString()) && loadPrograms();
}

bool ProgramList::setProgramName(const QString& name, const QString& newName) {
  return rpc_se_file_rename(system_.rpc, name.toStdString(), newName.toStdString()) && loadPrograms();
}

bool ProgramList::setProgramDescription(const QString& name, const QString& description) {
  if (!rpc_se_file_set_memo(system_.rpc, name.toStdString(), description.toStdString())) return false;
  refreshProgram(name);
  return true;
}
