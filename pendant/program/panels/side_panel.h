// The base of the panels that stand beside the program: a title above a body.
#pragma once

#include <QFrame>
#include <QVector>

class QBoxLayout;
class QPushButton;
class QStackedWidget;

class SidePanel : public QFrame {
  Q_OBJECT

 public:
  static constexpr int kWidth = 275;

  /// Every 200 ms while the panel is on show.
  virtual void updateView() {}

 signals:
  /// The return button was tapped.
  void disappear();

 protected:
  SidePanel();

  void addReturnButton();
  void setTitle(const QString& text);
  void setBody(QWidget* body);

  /// Makes the title a button that lays a chooser with these names over the body, and shows the first category.
  void setCategories(const QStringList& names);
  int categoryIndex() const { return category_; }
  void setCategoryIndex(int index);
  /// Another category has been chosen. Returns its title.
  virtual QString showCategory(int /*index*/) { return {}; }

  /// A button of half the panel's width.
  static QPushButton* createButton(int height);

 private:
  void showChooser(bool show);

  QBoxLayout* titleRow_;
  QPushButton* titleButton_ = nullptr;
  QStackedWidget* pages_;
  QWidget* chooser_ = nullptr;
  QVector<QPushButton*> categoryButtons_;
  int category_ = 0;
};
