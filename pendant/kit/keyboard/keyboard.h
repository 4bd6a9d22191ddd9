// The on-screen keyboard: letters, digits, symbols and Chinese by pinyin. There is one, owned by the main form, which
// shows and places it when an input widget takes the focus.
#pragma once

#include <QPointer>
#include <QVector>
#include <QWidget>

class CandidateRow;
class KeyButton;
class QLabel;
class QStackedWidget;
class UIParamPanel;

/// Keys reach the focus object as synthesised key events, at once. Return from a real keyboard ends the input as the
/// keyboard's own Enter does, once the focus object has acted on it.
class UIKeyboard : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int type READ type WRITE setType)
  Q_PROPERTY(QWidget* focusObject READ focusObject WRITE setFocusObject)

 public:
  enum Type { Letters, Digits, Symbols };

  /// The dynamic property that, set to 1 on an input widget, keeps the keyboard closed for it.
  static constexpr const char* kNoKeyboardProperty = "cflag";

  /// Creates the keyboard, or returns the one that exists.
  static UIKeyboard* createInstrance(QWidget* parent);
  /// Null while there is none.
  static UIKeyboard* instance();
  /// Chooses the layout for the input that follows, if there is a keyboard.
  static void setKeyboardType(int type);

  ~UIKeyboard() override;

  int type() const { return type_; }
  void setType(int type);

  QWidget* focusObject() const { return focusObject_; }
  /// Aims the keys at `widget` and takes the page and the height that suit it.
  void setFocusObject(QWidget* widget);
  /// Takes the focus from the focus object and forgets it.
  void clearFocusObject();

  /// Null until one is installed.
  UIParamPanel* paramInputView() const { return panel_; }
  /// Takes over the panel.
  void setParamInputView(UIParamPanel* panel);

 signals:
  /// Qt::Key_Cancel: hide the keyboard. Qt::Key_Return: Return was typed into a widget that keeps its focus.
  void specialKeyClicked(int key);

 protected:
  void moveEvent(QMoveEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit UIKeyboard(QWidget* parent);

  void buildKeys();
  void relabelKeys();
  void showPanel(bool panel);
  void onKeyPressed(const KeyButton& button);
  void typePinyin(const QString& key);
  void endWord(const QString& text);
  void typePlain(const QString& key);
  void switchMode(const QString& key);
  void finishInput();
  void clearField();
  void sendKeyToFocusObject(const QString& key);
  void sendKeyEvents(int code, const QString& text);
  void onReturnTyped(const QPointer<QWidget>& field);
  void onParamInputViewKeyClicked(const QString& key);
  void showKeyTip(const KeyButton& button);
  void showMessage(const QString& text);

  CandidateRow* candidates_;
  QStackedWidget* pages_;
  QWidget* keysPage_;
  UIParamPanel* panel_ = nullptr;
  QVector<KeyButton*> keys_;
  // These two float above the keyboard, so they are children of its parent.
  QPointer<QLabel> keyTip_;
  QPointer<QLabel> message_;
  int type_ = Letters;
  bool caps_ = false;
  bool chinese_ = false;
  QPointer<QWidget> focusObject_;
  bool editsParameter_ = false;  ///< The focus object is the panel's field.
  bool sending_ = false;         ///< The key events that reach the focus object are the keyboard's own.
};
