// Teaching a pallet's points from where the robot stands and driving the robot to them, for the pages that set a pallet
// up or try it out. Poses are in mm and degrees; a stack's points and a corner's position are offsets from the pallet's
// reference pose. Every refusal is a warning through `VSystem`, and nothing taught changes then. GUI thread only.
#pragma once

#include <QCoreApplication>
#include <array>
#include <optional>

#include "pendant/apps/pallet/pallet_conf.h"
#include "pendant/model/vsystem.h"

class QWidget;

/// What a move to a stack goes to: its object point, or its approach or leave point.
enum class PalletGoal { Put, Pre, Leave };

class PalletMoves {
  Q_DECLARE_TR_FUNCTIONS(PalletMoves)

 public:
  /// For the stacks of `para`, which lie relative to `reference` (x, y, z, rx, ry, rz); both outlive this.
  PalletMoves(VSystem& system, const PalletPara& para, const std::array<double, 6>& reference)
      : system_(system), para_(para), reference_(reference) {}

  /// Asks for the goal of a move, "goto put", "goto pre" or "goto leave"; none when cancelled.
  static std::optional<PalletGoal> pickGoal(QWidget* parent);
  /// To `point`, moved by `shift` (X, Y and Z in mm), with its orientation and axes, tool `tool` and user frame `user`
  /// (from 1) and configuration `configuration`.
  static void move(VSystem& system, const rpc_PalletP& point, int tool, int user, int configuration,
                   const std::array<double, 3>& shift = {});
  /// To `pose`, with the axes `ext` and `base`, all as shown. Refused, with a warning, while the robot's position
  /// cannot be read.
  static void move(VSystem& system, const std::array<double, 6>& pose, const SeExtJoint& ext, const SeBaseJoint& base,
                   int tool, int user, int configuration);

  /// Teaches `point` as a stack on the pallet: X and Y from the reference point, Z 0 (the layer's height gives it), RZ
  /// the turn from the reference orientation as the controller measures it. False when nothing was taught.
  bool teachStack(rpc_StackP& point) const;
  /// Teaches `corner` with the robot's whole pose, axes and configuration; its position from the reference point.
  bool teachCorner(rpc_PalletP& corner) const;

  /// The offset of `goal` from the object point of `stack`, X, Y and Z in mm: the stack's own approach or leave
  /// offset, or, for a stack that uses them, the pallet's assist points from the reference point.
  std::array<double, 3> offsetOf(const rpc_Stack& stack, PalletGoal goal) const;
  /// To `goal` of `stack`, in the reference orientation turned by the stack's RZ, with the reference axes.
  void gotoStack(const rpc_Stack& stack, PalletGoal goal) const;
  /// To `goal` of `corner`, with the offsets of `offsets` and the corner's own orientation and axes.
  void gotoCorner(const rpc_PalletP& corner, const rpc_Stack& offsets, PalletGoal goal) const;

 private:
  VSystem& system_;
  const PalletPara& para_;
  const std::array<double, 6>& reference_;
};
