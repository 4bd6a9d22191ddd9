// The registers of a laser welder that the controller talks to over Modbus, as the controller last read them.
#pragma once

#include <array>

#include "pendant/kit/forms/table_page.h"

class LasWelderParamsForm : public TablePage {
  Q_OBJECT

 public:
  struct Param {
    int address;
    int access;  ///< 0 read, 1 write, 2 both.
    const char* name;
  };
  static const std::array<Param, 35> params;

  explicit LasWelderParamsForm(QWidget* parent = nullptr);

 private:
  bool fetch();
  void commit(int row, const QString& text);

  std::array<QString, params.size()> values_;
};
