#include "pendant/model/instruction/instruction_table.h"

#include <QCoreApplication>
#include <QHash>
#include <map>

#include "pendant/model/instruction/table/rows.h"

QString ParameterAttr::name() const {
  if (expected == ParamType::Label || expected == ParamType::Job) return {};
  return QString(keyword).remove('=');
}

std::vector<ParameterAttr> InstructionAttr::options() const {
  std::vector<ParameterAttr> all;
  for (const OptionGroup& group : optionGroups) all.insert(all.end(), group.begin(), group.end());
  return all;
}

const ParameterAttr* InstructionAttr::find(const QString& keyword) const {
  const auto findIn = [&](const std::vector<ParameterAttr>& entries) {
    const auto entry = std::ranges::find(entries, keyword, &ParameterAttr::name);
    return entry == entries.end() ? nullptr : &*entry;
  };
  for (const OptionGroup& group : optionGroups) {
    if (const ParameterAttr* entry = findIn(group)) return entry;
  }
  return findIn(fixed);
}

namespace Instruction {
namespace {

struct Index {
  QHash<QString, const InstructionAttr*> byName;
  std::map<InsType, const InstructionAttr*> byType;
};

const Index& index() {
  static const Index kIndex = [] {
    static const InstructionAttr kEmptyLine;
    Index result{{}, {{InsType::None, &kEmptyLine}}};
    for (const Category& each : categories()) {
      for (const InstructionAttr& row : each.instructions) result.byName[row.name] = result.byType[row.type] = &row;
    }
    return result;
  }();
  return kIndex;
}

}  // namespace

const std::vector<Category>& categories() {
  using namespace InstructionRows;
  static const std::vector<Category> kCategories{
      {QT_TRANSLATE_NOOP("UIInstructionMenu", "Motion"), motion()},
      {QT_TRANSLATE_NOOP("UIInstructionMenu", "I/O"), io()},
      {QT_TRANSLATE_NOOP("UIInstructionMenu", "Procedure"), procedure()},
      {QT_TRANSLATE_NOOP("UIInstructionMenu", "Operation"), operation()},
      {QT_TRANSLATE_NOOP("UIInstructionMenu", "System"), InstructionRows::system()},
      {QT_TRANSLATE_NOOP("UIInstructionMenu", "String"), string()},
      {QT_TRANSLATE_NOOP("UIInstructionMenu", "Bit Operation"), bitOperation()},
      {QT_TRANSLATE_NOOP("UIInstructionMenu", "Network"), network()},
      {QT_TRANSLATE_NOOP("UIInstructionMenu", "Vision"), vision()},
      {QT_TRANSLATE_NOOP("UIInstructionMenu", "Palletizing"), palletizing()},
      {QT_TRANSLATE_NOOP("UIInstructionMenu", "Stamping"), stamping()},
      {QT_TRANSLATE_NOOP("UIInstructionMenu", "Arc Welding"), arcWelding()},
      {QT_TRANSLATE_NOOP("UIInstructionMenu", "Sensor Tracking"), sensorTracking()},
      {QT_TRANSLATE_NOOP("UIInstructionMenu", "Search & Offset"), search()},
      {QT_TRANSLATE_NOOP("UIInstructionMenu", "Conveyor Tracking"), conveyor()},
      {QT_TRANSLATE_NOOP("UIInstructionMenu", "Template"), {}},
  };
  return kCategories;
}

const Category& category(InsCategory which) { return categories()[static_cast<std::size_t>(which)]; }

const InstructionAttr* getAttr(const QString& name) { return index().byName.value(name); }

const InstructionAttr& getAttrByType(InsType type) { return *index().byType.at(type); }

QString getInsDesc(InsType type) { return QCoreApplication::translate("Instruction", getAttrByType(type).description); }

}  // namespace Instruction
