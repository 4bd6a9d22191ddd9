// A slim progress bar without text, from 0 to 100.
#pragma once

#include <QProgressBar>

class QtMaterialProgress : public QProgressBar {
  Q_OBJECT

 public:
  explicit QtMaterialProgress(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
