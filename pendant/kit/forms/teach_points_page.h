// The wizard of every calibration: the operator teaches a few points, may drive back to one, and has them evaluated.
#pragma once

#include "pendant/kit/forms/action_page.h"

class UITableWidget;

/// An instruction, a table of points and a picture above "Clear All", "Teach", "Goto", "Ok" and "Cancel". The subclass
/// keeps the points and calls setMethod() at the end of its constructor and whenever the method changes.
class TeachPointsPage : public ActionPage {
  Q_OBJECT

 public:
  struct Method {
    int points = 0;
    QString instruction{};
    QString picture{};    ///< A resource path; empty for none.
    QStringList names{};  ///< What each point stands for, if "P1", "P2" and so on do not say enough.
  };

  /// All commands but "Cancel" need `right`.
  TeachPointsPage(const QString& title, Right right, QWidget* parent = nullptr);

 protected:
  void setMethod(const Method& method);
  /// A widget that chooses the method or an option; it stands below the table. It needs the page's right.
  Rule& addOption(QWidget* option);
  /// Asks pointText() anew for every row. The page does this itself after teaching and clearing.
  void populateTable();
  int pointCount() const;

  /// The taught point as text; empty when it is not taught.
  virtual QString pointText(int row) const = 0;
  /// Takes the robot's position as the point. False when it cannot be read, which the page reports.
  virtual bool teachPoint(int row) = 0;
  /// Called only for a taught point.
  virtual void moveToPoint(int row) = 0;
  virtual void clearPoints() = 0;
  /// "Ok". Called only when every point is taught.
  virtual void calibrate() = 0;

  /// Whether "Clear All" goes ahead. By default the operator is asked.
  virtual bool confirmClear();
  /// The answer to "Ok" while a point is missing. By default a warning box.
  virtual void reportMissingPoints();

 private:
  void onClearAll();
  void onTeach();
  void onGoto();
  void onOk();

  Right right_;
  QLabel* instruction_;
  UITableWidget* table_;
  QLabel* picture_;
  QVBoxLayout* tableColumn_;
};
