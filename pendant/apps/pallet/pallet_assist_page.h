// The assist points of a pallet: its transit, reference, approach and leave points, the second page of the settings
// wizard. The operator types their Cartesian values, teaches one from where the robot stands, reads one whole or drives
// the robot to it. The page edits the wizard's working copy; storing it is the wizard's. GUI thread only.
#pragma once

#include <QWidget>

#include "pendant/apps/pallet/pallet_conf.h"
#include "pendant/model/vsystem.h"

class QLabel;
class UITableWidget;

class PalletAssistPage : public QWidget {
  Q_OBJECT

 public:
  /// The point numbers, in the order of the table's columns 1 to 4.
  enum Point { Transit, Reference, Pre, Leave };
  static constexpr int kPoints = 4;

  explicit PalletAssistPage(QWidget* parent = nullptr);

  /// The P fields of the four points into the table.
  void fill(const PalletPara& para);
  /// Every value cell into its P field; a text that is no number gives 0.
  void read(PalletPara& para) const;

  // The wizard's actions 0 to 2 on the column of the current cell.
  void teach(PalletPara& para);
  void gotoSelected(PalletPara& para);
  void detail(const PalletPara& para);

  /// Teaches point k from the robot's position of this moment; false, with a warning, when it cannot be read.
  bool resetAssisPoint(PalletPara& para, int k);
  /// The name of point k as the table and the detail text give it.
  static QString pointName(int k);
  /// The whole point as text, one line each for its position, configuration, joints and the axes the robot has.
  QString buildAssitInfo(const QString& name, const std::array<double, 6>& P, const std::array<double, 6>& J,
                         const std::array<double, 6>& EXT, const std::array<double, 3>& BASE, int CONFIG) const;
  /// Moves the robot to point k: by the joints it was taught with where it has them, else to its Cartesian pose.
  void gotoPoint(const PalletPara& para, int k);

 private:
  /// The pallet's tool and user frame, in metres and radians.
  struct Frames {
    rpc_mot_frame tool, user;
  };

  /// False when the point has no taught joints or they give no solution for it; then nothing has moved.
  bool jointMove(const Frames& frames, const std::array<double, 6>& P, const std::array<double, 6>& J,
                 const std::array<double, 6>& EXT, const std::array<double, 3>& BASE);
  void targetMove(const PalletPara& para, const std::array<double, 6>& P, const std::array<double, 6>& EXT,
                  const std::array<double, 3>& BASE, int CONFIG);
  /// Inverse kinematics of `target` (metres and radians) in the pallet's frames, nearest to `referenceJoints`.
  bool convertFrameToJoint(const Frames& frames, const rpc_mot_rob_joint& referenceJoints, const rpc_mot_frame& target,
                           rpc_mot_rob_joint& joints);
  /// The point of the current cell's column, or nothing, which the operator is told in a box.
  std::optional<int> selectedPoint(const QString& missing);

  VSystem& system_ = VSystem::instance();
  UITableWidget* table_;
  QLabel* picture_;
};
