// The box that a tap on the status bar's logo opens: the picture that the machine builder supplied for this robot,
// and the robot's role.
#pragma once

#include <QDialog>

class QLabel;

class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent = nullptr);

 private:
  QWidget* createAuthorityWidget();

  QLabel* role_;
};
