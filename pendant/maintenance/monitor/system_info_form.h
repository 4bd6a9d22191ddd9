// The diagnostic pages of the Monitor tab, in one page stack: positions with their limits, speed and torque, the
// servo status of one robot joint, external axis and base axis, the interpreter's statistics, the timing of the
// controller's threads, the EtherCAT diagnosis and 32 debug values.
//
// Only the sub-page on show is filled, on every refresh of the main form; the caches of `VSystem` are read, and the
// controller is asked only for the thread statistics and debug values, and for the EtherCAT diagnosis while it is
// shown. GUI thread only.
#pragma once

#include <QStringList>
#include <array>

#include "pendant/kit/pages/view_controller.h"
#include "pendant/kit/widgets/table_widget.h"
#include "rpc/motion_config.h"

class AxisInfoWidget;
class QLabel;
class QListWidget;
class QStackedWidget;

class SystemInfoForm : public UIViewController {
  Q_OBJECT

 public:
  enum Page { Position, SpeedTorque, RobotAxes, ExternalAxes, BaseAxes, Statistics, TaskDiag, EcatDiag, Debug };

  explicit SystemInfoForm(QWidget* parent = nullptr);

  void setCurrentIndex(int index);
  int currentIndex() const;
  void viewWillAppear() override;
  void updateView() override;

  /// "1day1h1m1s": the parts that are not zero, and always the seconds.
  static QString populateTime(quint64 ms);
  static rpc_mot_cfg_joint buildBaseJointCFG(const rpc_mot_cfg_base_joint& base);

 private:
  struct AxisPage {
    QListWidget* list;
    AxisInfoWidget* info;
    int row = -1;
  };

  QWidget* createAxisPage(AxisPage& page);
  static QLabel* createLabel(const QString& text = {});
  static UITableWidget* createTable(const QList<UITableWidget::Column>& columns, int rows);
  static void fitRows(QListWidget* list, const QStringList& names);

  void onRobotAxisChanged(int row);
  void onExternalAxisChanged(int row);
  void onBaseAxisChanged(int row);

  void fillPositions();
  void fillSpeedTorque();
  void fillAxisColours(const AxisPage& page, int first, int count);
  void fillStatistics();
  void fillTaskDiag();
  void fillEcatDiag();
  void fillDebug();
  /// The axes in the order of the tables: robot joints, external axes, base axes that are present.
  std::vector<std::pair<QString, int>> shownAxes() const;

  QStackedWidget* stack_;
  UITableWidget* positions_;
  UITableWidget* torques_;
  AxisPage robot_;
  AxisPage external_;
  AxisPage base_;
  std::array<QLabel*, 5> statistics_{};
  UITableWidget* tasks_;
  UITableWidget* ecat_;
  UITableWidget* debug_;
};
