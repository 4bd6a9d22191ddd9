#include "pendant/kit/dialogs/combo_dialog.h"
#include "pendant/kit/vutils.h"
#include "pendant/model/program_info.h"
#include "pendant/model/vsystem.h"
#include "pendant/program/editing.h"
#include "pendant/program/editor/program_edits.h"
#include "pendant/program/points.h"

bool ProgramEdits::canTeach(const InstructionInfo& line) {
  const InsType type = line.type;
  return line.isLive() && (Instruction::isMotion(line) || type == InsType::Setp || type == InsType::Mframe ||
                           type == InsType::Calcircle || type == InsType::Sensorsearch);
}

void ProgramEdits::teachPoint() {
  const int index = editor_.currentLineNumber();
  if (!program_.hasLine(index) || !canTeach(program_.lines()[index])) return;
  const InstructionInfo line = program_.lines()[index];
  const int generation = program_.generation();

  const std::optional<TeachTarget> target = askWhatToTeach(line);
  if (!target) return;
  const Parameter& place = line.parameters[target->parameter];
  const std::optional<rpc_se_point> old = Points::getPoint(place);
  if (!old) {
    const bool global = place.type == ParamType::P;
    return system_.warn((global ? tr("Failed to get global point %1") : tr("Failed to get local point %1"))
                            .arg(Instruction::populateParameter(place)));
  }
  const std::optional<rpc_se_point> point =
      Points::teachPosition(target->joint.value_or(old->is_joint), line, &editor_);
  if (!point || !mayEditStill(generation)) return;

  if (storePoint(index, target->parameter, *point) && Instruction::isConveyorMotion(line)) updateCtp(index);
  editor_.showProgram(index);
}

std::optional<ProgramEdits::TeachTarget> ProgramEdits::askWhatToTeach(const InstructionInfo& line) {
  const auto ask = [this](const QString& question, TeachTarget target) {
    return VUtils::confirm(&editor_, tr("Teach"), question) ? std::optional(target) : std::nullopt;
  };
  const QString plain = tr("Confirm to teach the point?");
  const QString global =
      tr("Modifying global variables may affect other subroutines, confirm to teach the global point?");
  const QString asJoint =
      tr("The current point will be automatically set to the joint type, please confirm to teach the point?");
  const QString asCartesian =
      tr("The current point will be automatically set to the cartesian type, please confirm to teach the point?");
  switch (line.type) {
    case InsType::Absj: return ask(asJoint, {0, true});
    case InsType::Imov: return ask(plain, {0});
    case InsType::Setp: return ask(line.parameters[1].type == ParamType::P ? global : plain, {1});
    case InsType::Calcircle: return choosePoint(0, 4);
    case InsType::Mframe: return choosePoint(1, 3);
    case InsType::Sensorsearch: return ask(asCartesian, {1, false});
    default: return ask(asCartesian, {0, false});
  }
}

/// Among the `count` parameters from `first`.
std::optional<ProgramEdits::TeachTarget> ProgramEdits::choosePoint(int first, int count) {
  QStringList items;
  for (int number = 1; number <= count; ++number) items << tr("Point %1").arg(number);
  const std::optional<int> chosen = UIComboDialog::pick(items, -1, &editor_, tr("Select the point to update"));
  return chosen ? std::optional(TeachTarget{first + *chosen}) : std::nullopt;
}

bool ProgramEdits::storePoint(int index, int parameter, const rpc_se_point& point) {
  InstructionInfo line = program_.lines()[index];
  Parameter& place = line.parameters[parameter];
  if (place.type != ParamType::PointLiteral) {
    if (!Points::store(place, point)) return false;
    const bool global = place.type == ParamType::P;
    system_.info(
        (global ? tr("Global point P[%1] is updated") : tr("Local point LP[%1] is updated")).arg(place.integer));
    return true;
  }
  place.setPoint(point);
  if (!program_.updateInstruction(index, line)) {
    return system_.fail(tr("Failed to update the point constant in Line %1").arg(index + 1));
  }
  system_.info(tr("The point constant in Line %1 is updated").arg(index + 1));
  return true;
}

/// A point on a conveyor means something only together with where the conveyor stood.
void ProgramEdits::updateCtp(int index) {
  const std::optional<double> position = system_.getActiveCtp();
  if (!position) return system_.warn(tr("Failed to get conveyor tracking info"));
  InstructionInfo line = program_.lines()[index];
  line.parameters[1].setNumber(*position);
  if (reportFailure(program_.updateInstruction(index, line))) system_.info(tr("CTP is updated"));
}
