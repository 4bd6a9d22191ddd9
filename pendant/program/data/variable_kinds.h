// How each kind of variable is read, shown and written. The variable pages, the point pages and the editor's view of
// local variables are all made from this table.
#pragma once

#include <functional>

#include "pendant/kit/widgets/num_edit.h"
#include "pendant/model/types.h"

struct VariableKind {
  enum class Input { Switch, Number, Text, Point };

  VarType type;
  const char* title;  ///< To be translated, in the context of `VariablePage`.
  Input input;
  int count;
  int batch;  ///< The most that one `fetch` can bring.
  /// Brings values from the controller into the model's cache.
  std::function<bool(int first, int count)> fetch;
  std::function<QString(int n)> text;
  /// Takes what the operator typed, and logs a refusal. Points have their own form instead.
  std::function<void(int n, const QString& text)> write{};
  /// What a text typed as a number must be before it is written.
  UINumEdit::Kind number = UINumEdit::Kind::Decimal;

  bool isLocal() const { return type >= VarType::LB && type <= VarType::LP; }
};

/// Not for tools, user frames and loads.
const VariableKind& variableKind(VarType type);
