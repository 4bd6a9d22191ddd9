// The row widgets of list pages.
#pragma once

#include <QLabel>
#include <QWidget>

class QtMaterialToggle;

/// Icon, title, detail text and an accessory icon at the right.
class UITableViewCell : public QWidget {
  Q_OBJECT
  Q_PROPERTY(AccessoryType accessoryType READ accessoryType WRITE setAccessoryType)

 public:
  enum Style {
    StyleDefault,   ///< The detail text at the right; no room kept for an accessory.
    StyleValue1,    ///< The detail text at the right.
    StyleValue2,    ///< As StyleValue1.
    StyleSubtitle,  ///< The detail text under the title.
  };
  enum AccessoryType { AccessoryNone, AccessoryChevron, AccessoryExpand, AccessoryCheckmark, AccessoryInfo };
  Q_ENUM(AccessoryType)

  explicit UITableViewCell(QWidget* parent = nullptr);
  explicit UITableViewCell(Style style, QWidget* parent = nullptr);
  explicit UITableViewCell(const QString& title, QWidget* parent = nullptr);

  AccessoryType accessoryType() const { return accessoryType_; }
  void setAccessoryType(AccessoryType type);
  /// Shows the picture at `path` before the title.
  void setImage(const QString& path);

  QLabel* const imageView;
  QLabel* const textLabel;
  QLabel* const detailTextLabel;
  QLabel* const accessoryView;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void fitTitle();

  AccessoryType accessoryType_ = AccessoryNone;
  bool titleBesideDetail_ = true;
};

/// A row with a switch.
class UITableViewToggle : public QWidget {
  Q_OBJECT

 public:
  explicit UITableViewToggle(QWidget* parent = nullptr);

  bool isChecked() const;

  QLabel* const imageView;
  QLabel* const textLabel;
  QtMaterialToggle* const toggle;
  QLabel* const accessoryView;  ///< A chevron, hidden at first.

 protected:
  void paintEvent(QPaintEvent* event) override;
};
