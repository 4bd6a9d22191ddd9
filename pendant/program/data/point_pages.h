// The tables of the global and the local points, from which a point is taught, edited or moved to.
#pragma once

#include <optional>

#include "pendant/model/instruction/instruction.h"
#include "pendant/program/data/variable_pages.h"

class PointPage : public VariablePage {
  Q_OBJECT

 protected:
  explicit PointPage(VarType type);

 private:
  Parameter variableAt(int row) const;
  std::optional<rpc_se_point> read(int row) const;
  void teach(int row);
};

class GlobalPointsForm : public PointPage {
  Q_OBJECT

 public:
  GlobalPointsForm() : PointPage(VarType::P) {}
};

class LocalPointsForm : public PointPage {
  Q_OBJECT

 public:
  LocalPointsForm() : PointPage(VarType::LP) {}
};
