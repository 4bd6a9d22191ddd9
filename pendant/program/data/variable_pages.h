// The tables of variables, with their descriptions. Values live on the controller, and only the rows in view are read.
#pragma once

#include "pendant/kit/forms/table_page.h"
#include "pendant/program/data/variable_kinds.h"

/// Number, value and description of each variable of one kind. Without an open program, local ones show as empty.
class VariablePage : public TablePage {
  Q_OBJECT

 public:
  void setVarType(VarType type);

 protected:
  /// Without commands: a subclass adds those for the value, then `addCommentCommand()`.
  explicit VariablePage(VarType type);

  void addCommentCommand();
  /// As `ensureEditable`, with a message of its own while a program runs.
  static bool mayWrite();

  const VariableKind* kind_ = nullptr;

 private:
  QStringList rowTexts(int n) const;
  bool hasValues() const;
};

/// The pages whose values are typed or switched.
class ValuePage : public VariablePage {
  Q_OBJECT

 protected:
  explicit ValuePage(VarType type);

  void applyRules() override;

 private:
  bool isOn(int row) const { return table.value(row, 1).toInt() != 0; }
  void edit(int row);

  Command& edit_;
};

// The menu knows pages by their class. The first two serve booleans, integers and decimals.

class GlobalVariablesForm : public ValuePage {
  Q_OBJECT

 public:
  GlobalVariablesForm() : ValuePage(VarType::B) {}
};

class LocalVariablesForm : public ValuePage {
  Q_OBJECT

 public:
  LocalVariablesForm() : ValuePage(VarType::LB) {}
};

class GlobalStringsForm : public ValuePage {
  Q_OBJECT

 public:
  GlobalStringsForm() : ValuePage(VarType::S) {}
};

class LocalStringsForm : public ValuePage {
  Q_OBJECT

 public:
  LocalStringsForm() : ValuePage(VarType::LS) {}
};

class GlobalClocksForm : public ValuePage {
  Q_OBJECT

 public:
  GlobalClocksForm() : ValuePage(VarType::CLOCK) {}
};
