// The base of all pendant dialogs.
#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;
class QVBoxLayout;

/// A frameless pop-up, 400 x 300, in the middle of the dimmed pendant screen. It is built on the caller's stack and run
/// with exec(); a tap outside it or Escape ends it with 0. Subclasses append their content to column().
class UIDialog : public QDialog {
  Q_OBJECT

 public:
  explicit UIDialog(QWidget* parent = nullptr);
  ~UIDialog() override;

  QString title() const;
  void setTitle(const QString& title);
  void setTitleVisible(bool visible);

  void setVisible(bool visible) override;

 protected:
  QVBoxLayout* column() const { return column_; }
  /// Appends the grey strip that holds a dialog's buttons, centred.
  void addButtonBar(const QList<QPushButton*>& buttons);

  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QVBoxLayout* column_;
  QLabel* titleLabel_;
  QPointer<QWidget> shade_;  ///< Lies over the screen while the dialog is open.
};
