// The base of every pendant page, and the registry of the pages that live for the whole run.
#pragma once

#include <QMap>
#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class UINavigationController;

/// A title bar above a content widget, with the hooks through which the main form drives the page on show.
class UIViewController : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText)
  Q_PROPERTY(QWidget* contentView READ contentView WRITE setContentView)
  Q_PROPERTY(TitleStyle titleStyle READ titleStyle WRITE setTitleStyle)
  Q_PROPERTY(bool managed READ managed WRITE setManaged)
  Q_PROPERTY(bool updateAuthorityEnabled READ updateAuthorityEnabled WRITE setUpdateAuthorityEnabled)

 public:
  enum TitleStyle {
    TitleStyleSimple,   ///< The title alone.
    TitleStyleDefault,  ///< The title between the areas of the back button and the right button.
  };
  Q_ENUM(TitleStyle)

  explicit UIViewController(QWidget* parent = nullptr);
  explicit UIViewController(const QString& title, QWidget* parent = nullptr);

  /// The title.
  virtual QString text() const;
  virtual void setText(const QString& text);
  /// Raised by the main form when the operator's rights may have changed; the page's updateView() lowers it.
  virtual void setUpdateAuthorityEnabled(bool enabled) { updateAuthorityEnabled_ = enabled; }
  /// Each time the page comes into view.
  virtual void viewWillAppear() {}
  /// When the page is popped from its stack.
  virtual void viewWillDisappear() {}
  /// Every 200 ms while the page is on show.
  virtual void updateView() {}
  /// When the connection to the controller comes up while the page is on show.
  virtual void refreshView() {}
  /// One notch of the hand wheel. By default it moves the selection of a focused table.
  virtual void wheelScroll(bool down);

  QWidget* contentView() const { return contentView_; }
  /// Takes over `view` and deletes the one before it.
  void setContentView(QWidget* view);

  /// The stack that the page was last pushed into; null before that.
  UINavigationController* navigationController() const;
  void setNavigationController(UINavigationController* controller);
  /// Opens another page above this one. These three do nothing on a page that is in no stack.
  void push(UIViewController* page);
  void push(const QString& className);
  /// Closes the top page of this page's stack.
  void pop();

  TitleStyle titleStyle() const { return titleStyle_; }
  void setTitleStyle(TitleStyle style);
  void hideTitleBar();
  void showTitleBar();

  /// A managed page belongs to the registry: no stack deletes it.
  bool managed() const { return managed_; }
  void setManaged(bool managed) { managed_ = managed; }
  bool updateAuthorityEnabled() const { return updateAuthorityEnabled_; }

  /// Registers the page under its class name; false when that name is taken.
  static bool cacheViewController(UIViewController* page);
  /// The registered page, or null.
  static UIViewController* findViewController(const QString& className);
  template <class Page>
  static Page* findViewController() {
    return qobject_cast<Page*>(findViewController(Page::staticMetaObject.className()));
  }
  static void deleteViewControllers();

  QPushButton* const backButton;
  QPushButton* const rightButton;  ///< Hidden until a page gives it a use.
  QLabel* const titleLabel;
  QWidget* const titleBar;

 signals:
  void textChanged();

 protected slots:
  virtual void onLeftButtonClicked() {}

 protected:
  /// Runs before viewWillAppear(); for the kit's own page classes.
  virtual void viewWillAppearInternal() {}
  void showEvent(QShowEvent* event) override;

 private:
  void buildTitleBar();

  static QMap<QString, QPointer<UIViewController>> viewControllers;

  QWidget* leftArea_;
  QWidget* rightArea_;
  QFrame* separator_;
  QVBoxLayout* layout_;
  QWidget* contentView_ = nullptr;
  QPointer<UIViewController> navigationController_;
  TitleStyle titleStyle_ = TitleStyleDefault;
  bool managed_ = false;
  bool updateAuthorityEnabled_ = false;
};
