// A drawing that takes whatever room the page has left for it.
#pragma once

#include <QWidget>

class PictureView : public QWidget {
  Q_OBJECT

 public:
  explicit PictureView(const QString& path = {}, QWidget* parent = nullptr);

  QString path() const { return path_; }
  /// A resource path; empty for no picture.
  void setPath(const QString& path);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString path_;
};
