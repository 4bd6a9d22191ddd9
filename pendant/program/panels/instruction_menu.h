// The panel from which the operator picks the instruction to insert: twelve to a page, by category.
#pragma once

#include <vector>

#include "pendant/model/instruction/instruction_table.h"
#include "pendant/program/panels/side_panel.h"

class UIInstructionMenu : public SidePanel {
  Q_OBJECT

 public:
  UIInstructionMenu();

  /// Follows the robot's role and the instruction language, and goes back to the first page.
  void updateMenu();

 signals:
  void instructionSelected(InsType type);
  /// The lines of a ready-made piece of program.
  void templateSelected(const QStringList& lines);

 private:
  QString showCategory(int index) override;
  void showPage(int page);
  void turnPage(int direction);
  void onInstructionClicked(int position);

  std::vector<InsCategory> categories_;
  QStringList names_;  ///< Of all entries of the current category.
  QVector<QPushButton*> buttons_;
  int page_ = 0;
};
