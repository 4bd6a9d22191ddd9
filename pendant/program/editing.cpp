#include "pendant/program/editing.h"

#include <map>

#include "pendant/model/vsystem.h"

namespace {

QString signalComment(IoType kind, int n, bool on) {
  const QString memo = VSystem::instance().ioMemo(kind, n);
  return memo.isEmpty() ? memo : (on ? "ON:" : "OFF:") + memo;
}

QString variableComment(ParamType kind, int index) {
  static const std::map<ParamType, VarType> kVariables{
      {ParamType::B, VarType::B},   {ParamType::I, VarType::I},         {ParamType::D, VarType::D},
      {ParamType::S, VarType::S},   {ParamType::P, VarType::P},         {ParamType::LB, VarType::LB},
      {ParamType::LI, VarType::LI}, {ParamType::LD, VarType::LD},       {ParamType::LS, VarType::LS},
      {ParamType::LP, VarType::LP}, {ParamType::Clock, VarType::CLOCK},
  };
  const VSystem& system = VSystem::instance();
  const int n = index - 1;
  switch (kind) {
    case ParamType::DI: return signalComment(IoType::DI, n, system.getDi(n));
    case ParamType::DO: return signalComment(IoType::DO, n, system.getDo(n));
    case ParamType::AI: return system.ioMemo(IoType::AI, n);
    case ParamType::AO: return system.ioMemo(IoType::AO, n);
    default: return kVariables.contains(kind) ? system.memo(kVariables.at(kind), n) : QString();
  }
}

}  // namespace

DisplayStyle displayStyle() {
  const VSystem& system = VSystem::instance();
  return {.chinese = system.insLang() == Language::Chinese,
          .units = system.checkPeMaskBit(PeBit::ShowUnit),
          .comment = system.checkPeMaskBit(PeBit::ShowVariableComment) ? variableComment : nullptr};
}

bool ensureEditable() {
  if (VSystem::instance().authority->editable()) return true;
  Kit::warnNotAuthorized();
  return false;
}

bool reportFailure(bool done) {
  return done || VSystem::instance().fail(QCoreApplication::translate("ProgramForm", "Operation failed"));
}
