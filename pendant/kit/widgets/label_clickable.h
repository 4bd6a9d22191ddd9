// A label that can be tapped.
#pragma once

#include <QLabel>

class UILabelClickable : public QLabel {
  Q_OBJECT
  Q_PROPERTY(int id READ id WRITE setId)

 public:
  using QLabel::QLabel;

  int id() const { return id_; }
  void setId(int id) { id_ = id; }

 signals:
  /// On the press, not the release.
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent*) override { emit clicked(); }

 private:
  int id_ = 0;
};
