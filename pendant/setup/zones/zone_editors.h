// The editors of one interference zone.
//
// The two bounds of a zone are an unordered pair to the controller. The one that the operator sees first is stored
// under "max", and the other under "min".
#pragma once

#include "pendant/setup/common/record_page.h"

using CubeZone = rpc_mot_Interface_cart_zone_para;
using AxisZone = rpc_mot_Interface_joint_zone_para;

/// The rows that both kinds of zone have. The subclass appends the bounds and its own commands, then calls finish().
template <class Zone>
class ZoneEditor : public RecordPage<Zone> {
  Q_DECLARE_TR_FUNCTIONS(ZoneEditor)

 protected:
  ZoneEditor(const QString& title, InterfereKind kind, int index, QWidget* parent);

  /// Adds "Ok" and "Cancel" and shows the zone.
  void finish(const Zone& zone, const rpc_memo& description);
  virtual bool saveZone(const Zone& zone) = 0;

  const int index_;

 private:
  void save();

  InterfereKind kind_;
  QLineEdit* description_;
};

/// A box between two corners, which are positions of the flange in the world.
class InterfereCubeForm : public ZoneEditor<CubeZone> {
  Q_OBJECT

 public:
  explicit InterfereCubeForm(int zone, QWidget* parent = nullptr);

 protected:
  bool saveZone(const CubeZone& zone) override { return system_.saveInterfereCube(index_, zone); }

 private:
  struct Corner {
    UINumEdit *x, *y, *z;
  };

  /// Null when the operator cancels.
  const Corner* pickCorner(const QString& title);
  std::optional<rpc_mot_frame_target> readFlange();
  void teachCorner();
  void moveToCorner();

  std::array<Corner, 2> corners_{};
};

/// A range of one axis.
class InterfereAxisForm : public ZoneEditor<AxisZone> {
  Q_OBJECT

 public:
  /// `axis` is one of the fifteen.
  explicit InterfereAxisForm(int axis, QWidget* parent = nullptr);

 protected:
  bool saveZone(const AxisZone& zone) override { return system_.saveInterfereAxis(index_, zone); }

 private:
  static QString titleOf(int axis);
  void teach(UINumEdit* bound);
};
