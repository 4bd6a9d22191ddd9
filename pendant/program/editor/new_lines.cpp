#include <QRegularExpression>
#include <set>

#include "pendant/model/program_info.h"
#include "pendant/model/vsystem.h"
#include "pendant/program/editing.h"
#include "pendant/program/editor/program_edits.h"
#include "pendant/program/points.h"

using namespace Instruction;

namespace {

/// Conditions, names and sums belong to their place in the program: a new line never inherits them.
bool isAlwaysFresh(InsType type) {
  using enum InsType;
  static const std::set kTypes{Wait, Jump, Call, Pause, Comment, If, Elseif, For, While, Abort, Assignment};
  return kTypes.contains(type);
}

std::optional<InsType> closerOf(InsType type) {
  using enum InsType;
  if (type == If || type == For || type == While || type == Repeat) return End;
  return type == Sfton ? std::optional(Sftoff) : std::nullopt;
}

bool takeCurrentPosition(Parameter& literal) {
  const std::optional<rpc_se_point> point = Points::currentPosition(literal.point.is_joint);
  if (point) literal.setPoint(*point);
  return point.has_value();
}

}  // namespace

void ProgramEdits::insertInstruction(InsType type) {
  if (!ensureEditable()) return;
  const bool inherits = lastEdited_.contains(type) && !isAlwaysFresh(type);
  std::vector lines{inherits ? lastEdited_.at(type) : build(type)};
  if (!reportFailure(program_.isCurrent()) || !prepareNewLine(lines.front())) return;
  if (const std::optional<InsType> closer = closerOf(type)) lines.push_back(build(*closer));

  const int index = indexBelowCursor();
  const int countBefore = program_.count();
  insertLines(lines);
  if (program_.count() > countBefore) editor_.moveCursorToLine(index);
}

void ProgramEdits::insertLines(const std::vector<InstructionInfo>& lines) {
  if (!ensureEditable()) return;
  const int first = indexBelowCursor();
  int next = first;
  for (const InstructionInfo& line : lines) {
    if (!program_.insertInstruction(next, line)) {
      system_.warn(tr("Insert below failed"));
      break;
    }
    ++next;
  }
  if (next > first) editor_.showProgram(next - 1);
}

bool ProgramEdits::prepareNewLine(InstructionInfo& line) {
  if (isMotion(line)) return assignTarget(line);
  if (line.type == InsType::Setp && line.parameters[1].type == ParamType::PointLiteral)
    return takeCurrentPosition(line.parameters[1]);
  if (line.type == InsType::Searchl)
    line.parameters[0].integer = nextSearchNumber().value_or(line.parameters[0].integer);
  return true;
}

bool ProgramEdits::assignTarget(InstructionInfo& line) {
  Parameter& target = line.parameters.front();
  if (target.type == ParamType::PointLiteral) return takeCurrentPosition(target);
  if (!target.names(ParamType::P) && !target.names(ParamType::LP)) return true;

  target.integer = nextPointNumber(target.type);
  if (target.integer > indexRange(target.type).highest)
    return system_.fail(tr("There is no free point for a new move"));
  if (target.type == ParamType::P) return true;  // Other programs may rely on it.
  const std::optional<rpc_se_point> point = Points::currentPosition(line.type == InsType::Absj);
  return point && Points::store(target, *point);
}

/// The first above all targets that the program does not name anywhere else, be it in a line that is not understood.
int ProgramEdits::nextPointNumber(ParamType kind) const {
  const QRegularExpression mention(QString(R"(\b%1\[\s*(\d+))").arg(getParameterNameByType(kind)));
  std::set<int> named;
  int number = 1;
  for (const InstructionInfo& line : program_.lines()) {
    if (isMotion(line) && line.parameters.front().names(kind)) {
      number = std::max(number, std::min(line.parameters.front().integer, indexRange(kind).highest) + 1);
    }
    for (QRegularExpressionMatchIterator each = mention.globalMatch(line.text); each.hasNext();) {
      named.insert(each.next().captured(1).toInt());
    }
  }
  while (named.contains(number)) ++number;
  return number;
}

/// Between SEARCHON and SEARCHOFF: one more than the largest result number that any SEARCHL of that group uses.
std::optional<int> ProgramEdits::nextSearchNumber() const {
  std::map<int, int> largest;
  std::optional<int> group, groupAtCursor;
  for (int index = 0; index < program_.count(); ++index) {
    const InstructionInfo& line = program_.lines()[index];
    const InsType type = line.isLive() ? line.type : InsType::None;
    if (type == InsType::Searchon) group = line.parameters[0].integer;
    if (type == InsType::Searchoff) group.reset();
    if (type == InsType::Searchl && group) largest[*group] = std::max(largest[*group], line.parameters[0].integer);
    if (index < indexBelowCursor()) groupAtCursor = group;
  }
  if (!groupAtCursor) return {};
  return std::min(largest[*groupAtCursor], indexRange(ParamType::SP).highest - 1) + 1;
}
