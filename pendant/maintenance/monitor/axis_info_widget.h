// The servo and motor status of one axis as the controller reports it, in four tabs. The system information page
// feeds it on every refresh; it keeps nothing but the drive's explanation of the present error.
#pragma once

#include <QTabWidget>
#include <array>

#include "rpc/motion_config.h"
#include "rpc/motion_status.h"

class QFormLayout;
class QLabel;
class QPushButton;

class AxisInfoWidget : public QTabWidget {
  Q_OBJECT

 public:
  explicit AxisInfoWidget(QWidget* parent = nullptr);

  /// The configuration is taken for the axis but nothing of it is shown.
  void setAxisInfo(const rpc_mot_cfg_joint* cfg, const rpc_mot_axis_info& info);

 public slots:
  void errDetailClicked();

 private:
  /// The value labels in the order of the rows.
  enum Value {
    Online,
    JointPos,
    JointVel,
    RespDelay,
    CmdPos,
    CmdVel,
    CmdTrq,
    CmdVelMax,
    CmdTrqMax,
    FbkPos,
    FbkVel,
    FbkTrq,
    FbkVelMax,
    FbkTrqMax,
    PosErr,
    VelErr,
    TrqErr,
    PosErrMax,
    VelErrMax,
    TrqErrMax,
    EncValue,
    EncLap,
    EncTurns,
    OpMode,
    kValues
  };

  static QLabel* createLabel(const QString& text = {});
  QFormLayout* addPage(const QString& title, bool scrolls);
  void addRow(QFormLayout* form, const QString& caption, Value value);

  QLabel* errorCode_;
  QPushButton* errorDetail_;
  QLabel* jointPosCaption_;
  QLabel* jointVelCaption_;
  std::array<QLabel*, kValues> values_{};
  QString servoError_;
};
