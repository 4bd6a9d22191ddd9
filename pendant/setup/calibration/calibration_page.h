// What the four calibration wizards share beyond the kit's page.
//
// A point goes to the model's cache and to the store on the controller as soon as it is taught, so it outlasts the page
// and a restart. A wizard that is opened for a number without a record keeps its points to itself.
#pragma once

#include <algorithm>
#include <bit>

#include "pendant/kit/forms/teach_points_page.h"
#include "pendant/model/vsystem.h"

class CalibrationPage : public TeachPointsPage {
  Q_OBJECT

 protected:
  CalibrationPage(const QString& title, Right right, QWidget* parent);

  /// In millimetres and degrees.
  QString jointsText(const rpc_mot_rob_joint& joints) const;
  /// The external and base axes stay where they are.
  void moveRobotTo(const rpc_mot_rob_joint& joints);
  /// For the wizards that name missing points in the log only.
  void logMissingPoints();

  /// A point that was never taught is stored as zeros.
  template <class Point>
  static bool isEmpty(const Point& point) {
    using Numbers = std::array<double, sizeof(Point) / sizeof(double)>;
    return std::bit_cast<Numbers>(point) == Numbers{};
  }

  VSystem& system_ = VSystem::instance();
};

/// A wizard in which the tip of a tool touches one fixed point in several postures.
class ToolWizard : public CalibrationPage {
  Q_OBJECT

 protected:
  using KeyBuilder = QString (*)(int number, int point);

  /// `records` is the model's cache of this kind of calibration, one record for each tool.
  template <class Records>
  ToolWizard(const QString& title, int tool, Records& records, KeyBuilder key, QWidget* parent)
      : CalibrationPage(title.arg(tool + 1), Right::Edit, parent), tool_(tool), key_(key) {
    const auto taught = entryOrZero(records, tool).joints;
    points_.assign(taught.begin(), taught.end());
    if (hasIndex(records, tool)) cache_ = records[tool].joints;
  }

  QString pointText(int row) const override;
  bool teachPoint(int row) override;
  void moveToPoint(int row) override { moveRobotTo(points_[row]); }
  /// Also those that the present method does not show.
  void clearPoints() override;

  const rpc_mot_rob_joint& point(int row) const { return points_[row]; }
  void setPoint(int row, const rpc_mot_rob_joint& joints);

  template <std::size_t N>
  std::array<rpc_mot_rob_joint, N> firstPoints() const {
    std::array<rpc_mot_rob_joint, N> first;
    std::copy_n(points_.begin(), N, first.begin());
    return first;
  }

  /// A failure is shown in a box.
  std::optional<rpc_se_tool> readTool();

  const int tool_;  ///< From 0.

 private:
  KeyBuilder key_;
  std::vector<rpc_mot_rob_joint> points_;
  std::span<rpc_mot_rob_joint> cache_;  ///< Empty for a tool that does not exist.
};
