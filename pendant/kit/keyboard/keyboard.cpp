#include "pendant/kit/keyboard/keyboard.h"

#include <QDebug>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QStackedWidget>

#include "pendant/kit/keyboard/candidate_row.h"
#include "pendant/kit/keyboard/keys.h"
#include "pendant/kit/keyboard/param_panel.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/num_edit.h"

using namespace KeyName;

namespace {

constexpr int kHeightWithoutCandidates = 188;
constexpr int kMaxSpellingLetters = 16;
constexpr QSize kMessageSize(400, 40);

UIKeyboard* theKeyboard = nullptr;

bool isLetter(const QString& key) { return key.size() == 1 && key[0].isLetter(); }

/// The key of the parameter panel's pad that a real keyboard's key stands for; empty for none.
QString padKeyOf(const QKeyEvent& event) {
  if (event.modifiers() & ~Qt::KeypadModifier) return {};
  if (event.key() == Qt::Key_Backspace) return kBackspace;
  const QString text = event.text();
  if (text == "-") return kSign;
  return text.size() == 1 && (text[0].isDigit() || text[0] == '.') ? text : QString();
}

bool isModeKey(const QString& key) {
  return key == kCaps || key == kSymbols || key == kDigits || key == kEnglish || key == kChinese;
}

bool takesNumbers(const QWidget* widget) {
  return qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const UINumEdit*>(widget);
}

QLabel* createFloatingLabel(QWidget* parent, const char* name, int pointSize) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFont(Look::font(pointSize));
  label->setAlignment(Qt::AlignCenter);
  label->setTextFormat(Qt::PlainText);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->hide();
  return label;
}

}  // namespace

UIKeyboard* UIKeyboard::createInstrance(QWidget* parent) {
  if (!theKeyboard) theKeyboard = new UIKeyboard(parent);
  return theKeyboard;
}

UIKeyboard* UIKeyboard::instance() { return theKeyboard; }

void UIKeyboard::setKeyboardType(int type) {
  if (theKeyboard) theKeyboard->setType(type);
}

UIKeyboard::UIKeyboard(QWidget* parent)
    : QWidget(parent),
      candidates_(new CandidateRow),
      pages_(new QStackedWidget),
      keysPage_(new QWidget),
      keyTip_(createFloatingLabel(parent, "keyTip", 26)),
      message_(createFloatingLabel(parent, "rangeMessage", Look::kPointSize)) {
  setAttribute(Qt::WA_StyledBackground);
  setAttribute(Qt::WA_NoMousePropagation);
  setFixedSize(Look::kScreenSize.width(), kHeightWithoutCandidates + Look::kRowHeight);
  message_->setFixedSize(kMessageSize);
  message_->setWordWrap(true);
  buildKeys();
  pages_->addWidget(keysPage_);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins({});
  column->setSpacing(0);
  column->addWidget(VUtils::createHorizontalLine());
  column->addWidget(candidates_);
  column->addWidget(pages_, 1);

  connect(candidates_, &CandidateRow::switchClicked, this, [this] { showPanel(pages_->currentWidget() == keysPage_); });
  connect(candidates_, &CandidateRow::candidateChosen, this, &UIKeyboard::endWord);
}

UIKeyboard::~UIKeyboard() {
  theKeyboard = nullptr;
  delete keyTip_;
  delete message_;
}

void UIKeyboard::buildKeys() {
  auto* grid = new QGridLayout(keysPage_);
  grid->setContentsMargins(5, 4, 5, 4);
  grid->setSpacing(6);
  for (const auto& [key, row, column] : keyboardLayout(Letters)) {
    auto* button = new KeyButton(key);
    connect(button, &QPushButton::pressed, this, [this, button] { onKeyPressed(*button); });
    connect(button, &QPushButton::released, keyTip_.data(), &QWidget::hide);
    grid->addWidget(button, row, column, key.rowSpan, key.columnSpan);
    grid->setColumnStretch(column, 1);
    keys_ << button;
  }
  relabelKeys();
}

void UIKeyboard::relabelKeys() {
  const std::vector<PlacedKey> layout = keyboardLayout(type_);
  for (int index = 0; index < keys_.size(); ++index) {
    VKeyAttr key = layout[std::size_t(index)].key;
    const bool isLanguageKey = key.name == kEnglish;
    if (isLanguageKey && chinese_) key.name = kChinese;
    if (caps_ && isLetter(key.name)) key.name = key.name.toUpper();
    keys_[index]->setKey(key);
    if (isLanguageKey) keys_[index]->setText(chinese_ ? tr("zh") : tr("en"));
  }
}

void UIKeyboard::setType(int type) {
  if (type == type_) return;
  if (type < Letters || type > Symbols) {
    qDebug() << "Eorr: setType " << type;
    return;
  }
  type_ = type;
  caps_ = false;
  relabelKeys();
}

void UIKeyboard::setParamInputView(UIParamPanel* panel) {
  delete std::exchange(panel_, panel);
  editsParameter_ = false;
  panel->setAttribute(Qt::WA_StyledBackground);
  pages_->addWidget(panel);
  connect(panel, &UIParamPanel::keyClicked, this, &UIKeyboard::onParamInputViewKeyClicked);
}

void UIKeyboard::setFocusObject(QWidget* widget) {
  if (focusObject_) focusObject_->removeEventFilter(this);
  focusObject_ = widget;
  if (!widget) return;
  widget->installEventFilter(this);
  editsParameter_ = panel_ && panel_->bindField(widget);
  if (takesNumbers(widget)) setType(Digits);

  const bool takesText = editsParameter_ ? panel_->fieldTakesText() : !takesNumbers(widget);
  candidates_->setVisible(takesText);
  candidates_->setSwitchVisible(editsParameter_);
  showPanel(editsParameter_);
  setFixedHeight(kHeightWithoutCandidates + (takesText ? Look::kRowHeight : 0));
}

void UIKeyboard::clearFocusObject() {
  if (const QPointer<QWidget> widget = std::exchange(focusObject_, nullptr)) {
    widget->removeEventFilter(this);
    widget->clearFocus();
  }
}

void UIKeyboard::showPanel(bool panel) {
  pages_->setCurrentWidget(panel && panel_ ? panel_ : keysPage_);
  candidates_->setKeysShown(!panel);
}

void UIKeyboard::onKeyPressed(const KeyButton& button) {
  const QString key = button.objectName();
  if (key.size() == 1) showKeyTip(button);
  if (type_ == Letters && chinese_) {
    typePinyin(key);
  } else {
    typePlain(key);
  }
  if (isModeKey(key)) switchMode(key);
  if (key == kEnter) finishInput();
}

void UIKeyboard::typePinyin(const QString& key) {
  const QString spelling = candidates_->spelling();
  const QString candidate = candidates_->firstCandidate();
  if (key == kCaps) return;

  if (isLetter(key)) {
    if (spelling.size() < kMaxSpellingLetters) candidates_->setSpelling(spelling + key);
  } else if (key == kBackspace && !spelling.isEmpty()) {
    candidates_->setSpelling(spelling.chopped(1));
  } else if (isModeKey(key)) {
    endWord(spelling);
  } else if (key == kSpace) {
    endWord(candidate.isEmpty() ? spelling : candidate);
  } else {
    endWord(key == kEnter ? spelling : candidate);
    sendKeyToFocusObject(key);
  }
}

void UIKeyboard::endWord(const QString& text) {
  if (!text.isEmpty()) sendKeyEvents(0, text);  // Not by key name: the spelling "del" is a text like any other.
  candidates_->setSpelling({});
}

void UIKeyboard::typePlain(const QString& key) {
  if (key == kClear) {
    clearField();
  } else if (!isModeKey(key)) {
    sendKeyToFocusObject(key);
  }
}

void UIKeyboard::switchMode(const QString& key) {
  if (key == kSymbols) return setType(Symbols);
  if (key == kDigits) return setType(Digits);
  if (type_ != Letters) return setType(Letters);
  if (key == kCaps) {
    caps_ = !caps_;
  } else {
    chinese_ = !chinese_;
    caps_ = false;
  }
  relabelKeys();
}

void UIKeyboard::finishInput() {
  // The editor of a table cell is a subclass of QLineEdit; its table closes it and takes the focus back.
  const bool isPlainLineEdit = focusObject_ && focusObject_->metaObject() == &QLineEdit::staticMetaObject;
  if (focusObject_ && (editsParameter_ || isPlainLineEdit || takesNumbers(focusObject_))) {
    focusObject_->clearFocus();
  } else {
    emit specialKeyClicked(Qt::Key_Return);
  }
}

void UIKeyboard::clearField() {
  if (editsParameter_) {
    sendKeyToFocusObject(kClear);
  } else if (auto* edit = qobject_cast<QLineEdit*>(focusObject_)) {
    edit->clear();
  } else if (auto* label = qobject_cast<QLabel*>(focusObject_)) {
    label->clear();
  } else if (auto* spin = qobject_cast<QSpinBox*>(focusObject_)) {
    spin->clear();
  } else if (auto* doubleSpin = qobject_cast<QDoubleSpinBox*>(focusObject_)) {
    doubleSpin->setValue(0);
  }
}

void UIKeyboard::sendKeyToFocusObject(const QString& key) {
  if (key == kBackspace) return sendKeyEvents(Qt::Key_Backspace, {});
  if (key == kEnter) return sendKeyEvents(Qt::Key_Return, {});
  if (key == kSpace) return sendKeyEvents(0, " ");
  sendKeyEvents(0, key == kAmpersand ? "&" : key);
}

void UIKeyboard::sendKeyEvents(int code, const QString& text) {
  const QPointer<QWidget> target = focusObject_;  // The press may move the focus on or delete its receiver.
  const QScopedValueRollback sending(sending_, true);
  QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
  if (target) QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
  if (target && code != Qt::Key_Return) QCoreApplication::sendEvent(target, &release);
}

bool UIKeyboard::eventFilter(QObject* watched, QEvent* event) {
  const auto* key = event->type() == QEvent::KeyPress ? static_cast<const QKeyEvent*>(event) : nullptr;
  if (sending_ || watched != focusObject_ || !key) return false;
  // A key of the pad on a real keyboard goes the pad's way while the pad is shown.
  if (editsParameter_ && pages_->currentWidget() == panel_) {
    const QString padKey = padKeyOf(*key);
    if (!padKey.isEmpty() && panel_->typeKey(padKey)) return true;
  }
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    // As with the keyboard's own Enter, a word being spelled goes in first, and the field takes the key before the
    // input ends.
    if (!editsParameter_) endWord(candidates_->spelling());
    QMetaObject::invokeMethod(
        this, [this, field = focusObject_] { onReturnTyped(field); }, Qt::QueuedConnection);
  }
  return false;
}

void UIKeyboard::onReturnTyped(const QPointer<QWidget>& field) {
  if (!field || field != focusObject_) return;
  editsParameter_ ? onParamInputViewKeyClicked(kEnter) : finishInput();
}

void UIKeyboard::onParamInputViewKeyClicked(const QString& key) {
  if (key != kEnter && key != kHide) {
    sendKeyToFocusObject(key);
    showMessage(focusObject_ && editsParameter_ ? panel_->rangeMessage() : QString());
  } else if (focusObject_ && editsParameter_) {
    focusObject_->clearFocus();
    emit specialKeyClicked(Qt::Key_Cancel);
    showMessage({});
  }
}

void UIKeyboard::showKeyTip(const KeyButton& button) {
  const int tipWidth = button.width() * 3 / 2;
  const QPoint corner = pos() + button.mapTo(this, {(button.width() - tipWidth) / 2, -button.height()});
  keyTip_->setText(button.objectName());
  keyTip_->setGeometry(QRect(corner, QSize(tipWidth, button.height())));
  keyTip_->raise();
  keyTip_->show();
}

void UIKeyboard::showMessage(const QString& text) {
  if (!message_) return;
  message_->setText(text);
  message_->raise();
  message_->setVisible(!text.isEmpty());
}

void UIKeyboard::moveEvent(QMoveEvent*) {
  message_->move(pos() + QPoint((width() - kMessageSize.width()) / 2, -kMessageSize.height()));
}

void UIKeyboard::hideEvent(QHideEvent*) {
  showMessage({});
  if (keyTip_) keyTip_->hide();
}
