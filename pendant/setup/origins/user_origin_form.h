// The eight home points. A new name is stored at once; positions are kept on the page until "Save" stores all of them.
#pragma once

#include "pendant/kit/forms/action_page.h"
#include "pendant/setup/origins/axis_grid.h"

class QLabel;
class QListWidget;
class UINumEdit;

class UserOriginForm : public ActionPage {
  Q_OBJECT

 public:
  explicit UserOriginForm(QWidget* parent = nullptr);

  /// Drops what was not saved.
  void init();
  void viewWillAppear() override;

 private:
  static constexpr int kHomeCount = std::tuple_size_v<rpc_mot_homes>;

  struct Row {
    QLabel* label;
    UINumEdit* value;
  };

  /// Shows the home point of the list's current row.
  void updateHome();
  /// Takes what is shown into `homes_`.
  void obtainHome();
  void showPosition(const rpc_mot_joint_target& position);
  void showNames();
  void rename(int home, const QString& name);
  bool saveHomes();

  VSystem& system_ = VSystem::instance();
  QListWidget* names_;
  AxisGrid* grid_;
  std::array<Row, kAxisCount> rows_{};
  std::array<rpc_mot_joint_target, kHomeCount> homes_{};
  int shownHome_ = 0;
  std::vector<int> shownAxes_;
};
