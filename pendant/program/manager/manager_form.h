// The list of the controller's programs. It gives way to the program page as soon as a program is open, whoever opened
// it.
#pragma once

#include <vector>

#include "pendant/kit/forms/table_page.h"
#include "pendant/model/program_list.h"

class ScriptEngineProxy;
class UISideMenu;

class ProgManagerForm : public TablePage {
  Q_OBJECT

 public:
  explicit ProgManagerForm(QWidget* parent = nullptr);

  void viewWillAppear() override;
  void updateView() override;
  void refreshView() override;

 protected:
  void applyRules() override;

 private:
  enum Column { NameColumn, TimeColumn, DescriptionColumn };

  Command& addAction(const QString& text, std::function<void()> run);
  void closeSideMenu();
  void onSideMenuItemClicked(int item);
  template <class Form>
  void pushCreator(Form* form);

  /// Empty without a current row.
  QString currentName() const;
  bool comesBefore(const ProgramData& first, const ProgramData& second) const;
  void sortBy(int column);
  /// Shows the proxy's list with that program selected.
  void updateList(const QString& selected);

  void openProgram(const QString& name);
  void showProgram();
  void removeProgram(const QString& name);
  void renameProgram(const QString& name, const QString& newName);
  void importProgram();
  void exportProgram(const QString& name);

  VSystem& system_;
  ScriptEngineProxy& engine_;
  UISideMenu* sideMenu_;
  std::vector<ProgramData> rows_;
  int sortColumn_ = TimeColumn;
  bool descending_ = true;
};
