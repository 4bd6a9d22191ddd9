// The interference zones of either kind, with their settings and what they are doing now.
#pragma once

#include "pendant/kit/forms/table_page.h"
#include "pendant/model/vsystem.h"

class ZoneListForm : public TablePage {
  Q_OBJECT

 protected:
  struct Row {
    QString name;
    bool enabled;
    int input, output;  ///< From 1.
    int statusIndex;    ///< The zone's place among the flags of the motion status.
    QString bounds;
  };

  ZoneListForm(const QString& title, int zoneCount, QWidget* parent);

  virtual Row describe(int zone) const = 0;
  virtual UIViewController* createEditor(int zone) const = 0;

  VSystem& system_ = VSystem::instance();

 private:
  QStringList rowTexts(const Row& row) const;
  /// What the controller concludes, and in brackets the level of the pin: they differ with the signal mode.
  static QString signalText(bool state, bool pin);
};

class InterfereCubesForm : public ZoneListForm {
  Q_OBJECT

 public:
  explicit InterfereCubesForm(QWidget* parent = nullptr);

 protected:
  Row describe(int zone) const override;
  UIViewController* createEditor(int zone) const override;
};

/// One zone for each of the fifteen axes, whether the cell has it or not.
class InterfereAxisesForm : public ZoneListForm {
  Q_OBJECT

 public:
  explicit InterfereAxisesForm(QWidget* parent = nullptr);

 protected:
  Row describe(int axis) const override;
  UIViewController* createEditor(int axis) const override;

 private:
  static QString nameOf(int axis);
  bool isLinear(int axis) const;
};
