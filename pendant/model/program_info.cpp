#include "pendant/model/program_info.h"

#include <algorithm>

#include "pendant/kit/vutils.h"
#include "pendant/model/instruction/line_parser.h"
#include "pendant/model/instruction/line_text.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/script_programs.h"

bool ProgramInfo::load(const QString& name) {
  invalidate();
  name_ = name;
  lines_.clear();
  current_ = readLines();
  if (!current_) lines_.clear();
  updateProgramLevel();
  return current_;
}

void ProgramInfo::invalidate() {
  current_ = false;
  ++generation_;
}

bool ProgramInfo::readLines() {
  int total = 0;
  if (!rpc_se_file_get_ins_num(system_.rpc, name_.toStdString(), total) || total < 0) return false;
  total = std::min(total, kMaxLines);

  rpc_se_line_block block;
  while (count() < total) {
    const int size = std::min<int>(block.size(), total - count());
    if (!rpc_se_file_get_multi_ins(system_.rpc, name_.toStdString(), count(), size, block)) return false;
    for (const rpc_se_prog_ins& text : std::span(block).first(size)) {
      lines_.push_back(Instruction::parse(toQString(text)));
      Instruction::updateText(lines_.back());
    }
  }
  return true;
}

QStringList ProgramInfo::labels() const {
  QStringList names;
  for (const InstructionInfo& line : lines_) {
    if (line.type == InsType::Label && line.isLive()) names << line.parameters.front().text;
  }
  names.removeAll({});
  return names;
}

bool ProgramInfo::prepareText(InstructionInfo& line) {
  constexpr int kMaxBytes = rpc_se_prog_ins::kMaxLength;
  Instruction::updateText(line);
  return VUtils::charArrayLength(line.text) <= kMaxBytes ||
         system_.fail(tr("A line can be at most %1 bytes long").arg(kMaxBytes));
}

bool ProgramInfo::insertInstruction(int index, InstructionInfo line) {
  if (!current_ || index < 0 || index > count() || !prepareText(line)) return false;
  if (count() >= kMaxLines) return system_.fail(tr("The number of instructions has reached its maximum"));
  if (!rpc_se_file_insert_ins(system_.rpc, name_.toStdString(), index, line.text.toStdString())) {
    return system_.fail(tr("Failed to insert instruction"));
  }
  lines_.insert(lines_.begin() + index, std::move(line));
  updateProgramLevel();
  return true;
}

bool ProgramInfo::updateInstruction(int index, InstructionInfo line) {
  if (!current_ || !hasLine(index) || !prepareText(line)) return false;
  if (!rpc_se_file_modify_ins(system_.rpc, name_.toStdString(), index, line.text.toStdString())) return false;
  lines_[index] = std::move(line);
  updateProgramLevel();
  return true;
}

bool ProgramInfo::removeInstruction(int index) {
  if (!current_ || !hasLine(index) || !rpc_se_file_del_ins(system_.rpc, name_.toStdString(), index)) return false;
  lines_.erase(lines_.begin() + index);
  updateProgramLevel();
  return true;
}

void ProgramInfo::updateProgramLevel() {
  int level = 0;
  for (InstructionInfo& line : lines_) {
    if (Instruction::needIndentDown(line) && level > 0) --level;
    line.indent = level;
    if (Instruction::needIndentUp(line)) ++level;
  }
}
