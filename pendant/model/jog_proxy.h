// Moving the robot by hand: what the jog keys move and how, the jog itself, moves to a point, and program steps.
//
// A held key is sent again every 50 ms. The controller ends a continuous jog when the repeats cease, so a pendant that
// dies or hangs does not leave the robot moving. GUI thread only.
#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <optional>

#include "pendant/model/types.h"
#include "pendant/rpc/call.h"
#include "rpc/script_records.h"

class VSystem;

enum class JogFrame { Joint, Cart, User, Tool };

/// One press moves 0.01, 0.1 or 1 mm or degree; or the robot moves while the key is held.
enum class JogMode { Hundredth, Tenth, Whole, Continuous };

/// The external or base axes whose motion the tool follows.
enum class AxisCoordItem { None, Ext1, Ext2, Ext3, Ext4, Ext5, Ext6, Ext12, Ext34, Ext56, Base };

class JogProxy : public QObject {
  Q_OBJECT

 public:
  /// The steps of the standard speed schema.
  static constexpr std::array ratios{0.01, 0.05, 0.1, 0.25, 0.5, 0.75, 1.0};
  /// As a tool, user frame or load: none.
  static constexpr int kNone = -1;
  /// The robot is stopped this long after the controller took the last notch of the wheel.
  static constexpr int kWheelRestMs = 500;

  explicit JogProxy(VSystem& system);

  // The jog state (jog_proxy.cpp)

  MechUnit mechUnit() const { return unit_; }
  // A pick of another unit, frame, increment, coordinated axes, tool or user frame ends what still moves the robot in
  // the old one, with the braking of a released key, and drops the notches that wait: the new one starts from rest. A
  // held key takes a new press.

  /// A unit that the robot does not have selects the robot.
  void setMechUnit(MechUnit unit);
  void switchMechUnit();

  JogFrame frame() const { return frame_; }
  void setFrame(JogFrame frame);
  void switchFrame();
  /// In the order of `JogFrame`.
  static QStringList frameNames();
  /// Whether the keys move the tool rather than single axes.
  bool isCartesian() const { return unit_ == MechUnit::Robot && frame_ != JogFrame::Joint; }

  JogMode jogMode() const { return mode_; }
  void setJogMode(JogMode mode);
  static QString incrementName(JogMode mode);

  AxisCoordItem axisCoord() const { return axisCoord_; }
  void setAxisCoord(AxisCoordItem item);
  void switchExtAxisCoord();
  rpc_mot_path_type_enum pathType() const;

  /// Indexes from 0, or `kNone`. With `apply` the controller makes it active too.
  int userId() const { return userId_; }
  int toolId() const { return toolId_; }
  int loadId() const { return loadId_; }
  void setUserId(int id, bool apply = false);
  void setToolId(int id, bool apply = false);
  void setLoadId(int id, bool apply = false);
  /// All zero for none.
  rpc_mot_user getActiveUser() const;
  rpc_mot_tool getActiveTool() const;
  rpc_mot_load getActiveLoad() const;
  /// Reads the three active indexes from the controller.
  void sync();

  /// The controller's speed override, 0.01 to 1.
  double ratio() const;
  bool setRatio(double ratio);
  /// Below the lowest ratio these go on through the increments.
  void speedUp();
  void speedDown();

  void switchDragGo();

  // Jogging (jog_keys.cpp). A key is -n or +n for the minus or plus key of axis n, from 1.

  /// Why the robot cannot be jogged now, if it cannot.
  std::optional<QString> jogObstacle() const;
  bool canJog() const { return !jogObstacle(); }
  /// The 10 ms tick: starts, repeats and ends the jog of the held axis key, and sends wheel notches that wait.
  void updateJog();
  /// Stops the robot if a key is jogging it.
  void endKeyJog();
  /// Also forgets the held keys, so that only a new press moves the robot again.
  void cancelKeyJog();
  /// One notch of the hand wheel: 0.1 mm or degree. The robot stops 500 ms after the controller took the last one.
  /// Notches that the controller cannot take yet are summed, up to what the axis runs in that time.
  void wheelScroll(int key);
  /// What has been picked no longer moves the robot, and no key held at the pick moves it before it is pressed anew.
  /// Every pick passes here: another frame, unit, increment, tool or user frame, or a tap on a read-out that does not
  /// carry the underline.
  void endOldJog();

  // Moves and steps (jog_moves.cpp). A move returns as soon as the controller has taken it; a refusal is logged.

  bool moveJoint(const rpc_mot_joint_target& target);
  bool movePoint(const rpc_mot_frame_target& target, int user, int tool, int load, int configuration);
  /// With the active user frame, tool and load.
  bool movePoint(const rpc_mot_frame_target& target);
  /// With the point's own user frame and tool.
  bool movePoint(const rpc_se_point& point);
  bool gotoJointOrigin(AxisGroups groups = {});
  /// `index` 0 to 7.
  bool goHome(int index, AxisGroups groups = {});
  /// Returns when the robot stands.
  void stopMove();

  bool isFwd() const { return forwards_; }
  void switchStepDirection() { forwards_ = !forwards_; }
  /// These are true when a step was asked of the controller. What stands in its way is shown in a box.
  bool step() { return forwards_ ? stepForwards() : stepBackwards(); }
  bool stepForwards();
  bool stepBackwards();
  void stepAbort();
  /// Where the program editor's cursor is, from 0. A step is only made from the line that the operator is looking at.
  void setCursorLineSource(std::function<int()> cursorLine) { cursorLine_ = std::move(cursorLine); }

 signals:
  /// The jog state has changed.
  void dataSynced();

 private:
  struct Manner {
    MechUnit unit;
    JogFrame frame;
    JogMode mode;
    bool operator==(const Manner&) const = default;
  };
  /// Notches of one axis, turned in one manner, that wait to be sent as one increment.
  struct WheelStep {
    int axis;  ///< The key's number, from 1.
    Manner manner;
    int notches;  ///< Negative for down.
  };

  bool hasUnit(MechUnit unit) const;
  double nextRatio(int direction) const;
  void changeRatio(double ratio);

  void startKeyJog(int key);
  void repeatKeyJog();
  /// Whether the held key's continuous jog has gone unrepeated for so long that the controller stops it.
  bool hasLapsed() const;
  void letGoOfKey();
  int jogAxisCount() const;
  /// `steps` increments of the manner's size at once.
  RpcResult jog(int key, Manner manner, int steps = 1);
  RpcResult jogAxis(int axis, double sign, JogMode mode, int steps);
  RpcResult jogTool(int index, double sign, Manner manner, int steps);
  /// How long the step's axis takes for one notch at the speed that the controller runs an increment at.
  double notchSeconds(const WheelStep& step) const;
  /// How many notches the last waiting step may hold, so that the robot can run all that the wheel asked for within
  /// its rest time.
  int wheelRoom(const WheelStep& last) const;
  void sendWheelNotches();
  /// A move or a step takes over from the wheel.
  void forgetWheel();
  /// `value` becomes `pick`; a change ends the old jog.
  template <typename Value>
  void pick(Value& value, Value pick);

  bool getReady();
  bool moveGroups(AxisGroups groups, const rpc_mot_joint_target& goal);
  bool checkStepConditions();

  VSystem& system_;
  MechUnit unit_ = MechUnit::Robot;
  JogMode mode_ = JogMode::Continuous;
  AxisCoordItem axisCoord_ = AxisCoordItem::None;
  JogFrame frame_ = JogFrame::Joint;
  int userId_ = kNone;
  int toolId_ = kNone;
  int loadId_ = kNone;
  bool forwards_ = true;
  std::function<int()> cursorLine_;

  int jogKey_ = 0;   ///< The key being jogged, or 0.
  Manner keyJog_{};  ///< As it was when the key went down: a held key never changes its meaning.
  int ticksSinceRepeat_ = 0;
  std::chrono::steady_clock::time_point lastRepeat_{};  ///< Of the held key's continuous jog.
  QTimer wheelTimer_;
  /// Notches that the controller has not taken yet: it takes an increment while another runs, but not two. Those of
  /// one axis and manner in a row make one step.
  std::deque<WheelStep> wheelSteps_;
  /// When the axes will have run all that the controller took from the wheel, at their increment speeds.
  std::chrono::steady_clock::time_point wheelDue_{};
};
