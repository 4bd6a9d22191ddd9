#include "pendant/program/editor/program_edits.h"

#include "pendant/kit/vutils.h"
#include "pendant/model/instruction/line_parser.h"
#include "pendant/model/program_info.h"
#include "pendant/model/vsystem.h"
#include "pendant/program/editing.h"
#include "pendant/program/forms/line_forms.h"
#include "pendant/program/points.h"

ProgramEdits::ProgramEdits(ProgramInfo& program, ProgramEditor& editor)
    : system_(VSystem::instance()), program_(program), editor_(editor) {}

int ProgramEdits::indexBelowCursor() const { return std::min(editor_.currentLineNumber() + 1, program_.count()); }

std::optional<LineRange> ProgramEdits::selection() {
  if (program_.hasLine(editor_.currentLineNumber())) return editor_.selectedLines();
  system_.warn(tr("The last line can not be operated"));
  return {};
}

std::vector<InstructionInfo> ProgramEdits::linesOf(LineRange range) const {
  return {program_.lines().begin() + range.first, program_.lines().begin() + range.last + 1};
}

bool ProgramEdits::mayEditStill(int generation) {
  return ensureEditable() && reportFailure(generation == program_.generation());
}

bool ProgramEdits::replaceLines(int first, const std::vector<InstructionInfo>& lines) {
  const int count = static_cast<int>(lines.size());
  const std::vector<InstructionInfo> before = linesOf({first, first + count - 1});
  const auto differs = [&](int i) { return Instruction::populate(lines[i]) != before[i].text; };
  int done = 0;
  while (done < count && (!differs(done) || program_.updateInstruction(first + done, lines[done]))) ++done;
  if (done == count) return true;
  while (done-- > 0) {
    if (differs(done)) program_.updateInstruction(first + done, before[done]);
  }
  return false;
}

void ProgramEdits::updateLine(int index, const InstructionInfo& line) {
  if (!ensureEditable()) return;
  reportFailure(program_.updateInstruction(index, line));
  editor_.showProgram(index);
}

void ProgramEdits::instructionModified(int index, const InstructionInfo& line) {
  updateLine(index, line);
  if (program_.hasLine(index) && program_.lines()[index].isLive()) {
    lastEdited_[program_.lines()[index].type] = program_.lines()[index];
  }
}

void ProgramEdits::applyMultiEdit(const MultiEdit& edit) {
  const std::optional<LineRange> range = selection();
  if (!range || !ensureEditable()) return;
  std::vector<InstructionInfo> lines = linesOf(*range);
  bool fits = true;
  for (InstructionInfo& line : lines) {
    if (line.type != edit.type || !line.isLive()) continue;
    for (const auto& [position, param] : edit.fixed) line.parameters[position] = param;
    for (const Parameter& option : edit.options) fits = fits && Instruction::insertOptionalParameter(line, option);
  }
  reportFailure(fits && replaceLines(range->first, lines));
  editor_.showProgram(editor_.currentLineNumber(), *range);
}

void ProgramEdits::commentSelectedLines() {
  const std::optional<LineRange> range = selection();
  if (!range || !ensureEditable()) return;
  std::vector<InstructionInfo> lines = linesOf(*range);
  for (InstructionInfo& line : lines) {
    line = Instruction::parse(line.commented ? line.text.remove(line.text.indexOf("//"), 2) : "//" + line.text);
  }
  if (!replaceLines(range->first, lines)) system_.warn(tr("Comment line failed"));
  editor_.showProgram(editor_.currentLineNumber(), *range);
}

void ProgramEdits::moveLinesUp() { moveLines(-1); }

void ProgramEdits::moveLinesDown() { moveLines(1); }

/// The line beside the selection changes sides. Lines are only ever replaced, so a refusal cannot lose one.
void ProgramEdits::moveLines(int step) {
  if (!ensureEditable()) return;
  const LineRange from = editor_.selectedLines();
  const LineRange to{from.first + step, from.last + step};
  const LineRange affected{std::min(from.first, to.first), std::max(from.last, to.last)};
  bool moved = program_.hasLine(affected.first) && program_.hasLine(affected.last);
  if (moved) {
    std::vector<InstructionInfo> lines = linesOf(affected);
    std::ranges::rotate(lines, step > 0 ? lines.end() - 1 : lines.begin() + 1);
    moved = replaceLines(affected.first, lines);
  }
  if (!moved)
    system_.warn(step > 0 ? tr("Selected lines cannot be moved down") : tr("Selected lines cannot be moved up"));
  editor_.showProgram(editor_.currentLineNumber() + (moved ? step : 0), moved ? to : from);
}

void ProgramEdits::deleteSelectedLines() {
  const std::optional<LineRange> range = selection();
  const int generation = program_.generation();
  if (range && VUtils::confirm(&editor_, tr("Delete"), tr("Confirm to delete the selected line(s)?")) &&
      mayEditStill(generation)) {
    deleteLines(*range);
  }
}

void ProgramEdits::deleteLines(LineRange range) {
  while (range.count() > 0 && program_.removeInstruction(range.last)) --range.last;
  if (range.count() > 0) system_.warn(tr("Failed to delete line"));
  editor_.showProgram(range.first, range);
}

void ProgramEdits::copyLines() {
  const std::optional<LineRange> range = selection();
  if (!range) return;
  clipboard_ = {.lines = linesOf(*range)};
  for (const InstructionInfo& line : clipboard_.lines) {
    for (const Parameter& param : line.parameters) {
      if (!param.names(ParamType::LP) || clipboard_.localPoints.contains(param.integer)) continue;
      if (const std::optional<rpc_se_point> point = Points::getPoint(param))
        clipboard_.localPoints[param.integer] = *point;
    }
  }
}

void ProgramEdits::cutLines() {
  const std::optional<LineRange> range = selection();
  if (!range || !ensureEditable()) return;
  copyLines();
  clipboard_.cut = true;
  deleteLines(*range);
}

bool ProgramEdits::restoreLocalPoints(const InstructionInfo& line) {
  return std::ranges::all_of(line.parameters, [this](const Parameter& param) {
    const auto point = clipboard_.localPoints.find(param.integer);
    return !param.names(ParamType::LP) || point == clipboard_.localPoints.end() || Points::store(param, point->second);
  });
}

void ProgramEdits::pasteLines(Paste where) {
  if (isClipboardEmpty() || !ensureEditable()) return;
  std::vector<InstructionInfo> lines = clipboard_.lines;
  if (where == Paste::Reversed) std::ranges::reverse(lines);

  const bool above = where == Paste::Above;
  const int first = above ? editor_.currentLineNumber() : indexBelowCursor();
  LineRange pasted{first, first - 1};
  const bool complete = std::ranges::all_of(lines, [&](const InstructionInfo& line) {
    if (!program_.insertInstruction(pasted.last + 1, line)) return false;
    ++pasted.last;
    return restoreLocalPoints(line);
  });
  if (!complete) system_.warn(above ? tr("Insert above failed") : tr("Insert below failed"));
  if (complete && clipboard_.cut) clipboard_ = {};
  if (pasted.count() > 0) editor_.showProgram(above ? pasted.first : pasted.last, pasted);
}
