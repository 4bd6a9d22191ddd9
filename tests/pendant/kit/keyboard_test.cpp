#include "pendant/kit/keyboard/keyboard.h"

#include <QSignalSpy>
#include <QSpinBox>
#include <QVBoxLayout>

#include "pendant/kit/keyboard/numpad.h"
#include "pendant/kit/keyboard/param_panel.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/label_clickable.h"
#include "pendant/kit/widgets/num_edit.h"
#include "tests/pendant/kit/kit_fixture.h"

namespace {

/// Takes line edits named "number" or "text" as parameter fields, and numbers up to 100 as in range.
class Panel : public UIParamPanel {
 public:
  Panel() {
    auto* pad = new UINumpad;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addStretch();
    row->addWidget(pad);
    connect(pad, &UINumpad::keyClicked, this, &UIParamPanel::keyClicked);
  }
  bool bindField(QWidget* field) override {
    field_ = qobject_cast<QLineEdit*>(field);
    return !field->objectName().isEmpty();
  }
  bool fieldTakesText() const override { return field_->objectName() == "text"; }
  QString rangeMessage() const override { return field_->text().toInt() > 100 ? "The range is 0 to 100" : ""; }
  bool typeKey(const QString&) override { return false; }

 private:
  QLineEdit* field_ = nullptr;
};

class Keyboard : public KitFixture {
 protected:
  /// Does what the main form does when a field takes the focus.
  template <class Field>
  Field* focus(Field* field) {
    field->setParent(&screen);
    field->setGeometry(200, 100, 300, 36);
    field->show();
    field->setFocus();
    keyboard->setFocusObject(field);
    keyboard->move(0, screen.height() - keyboard->height());
    keyboard->show();
    ui::settle();
    return field;
  }

  void press(const QString& keys) {
    for (const QString& key : keys.split(' ')) ui::tap(keyboard, key);
  }

  QStringList candidates() const {
    QStringList texts;
    for (const auto* label : keyboard->findChildren<UILabelClickable*>()) texts << label->text();
    return texts;
  }

  ui::Screen screen{new UIViewController("Rename"), Look::kScreenSize};
  UIKeyboard* keyboard = UIKeyboard::createInstrance(&screen);
};

TEST_F(Keyboard, TypesFromAllThreeLayoutsAndEnterEndsTheInput) {
  QLineEdit* edit = focus(VUtils::createLineEdit());
  EXPECT_EQ(keyboard->size(), QSize(800, 228));
  press("caps A 123 1 & symbol _ \\ en b space c x del");
  EXPECT_EQ(edit->text(), "A1&_\\b c");
  EXPECT_TRUE(edit->hasFocus());

  QSignalSpy returns(edit, &QLineEdit::returnPressed);
  press("123 Delete 5 enter");
  EXPECT_EQ(edit->text(), "5");
  EXPECT_EQ(returns.count(), 1);
  EXPECT_FALSE(edit->hasFocus());
}

TEST_F(Keyboard, NumberFieldsGetTheDigitsWithoutCandidates) {
  UINumEdit* edit = focus(VUtils::createNumEdit());
  EXPECT_EQ(keyboard->height(), 188);
  press("- 1 . 5");
  EXPECT_EQ(edit->doubleValue(), -1.5);
  ui::screenshot(&screen, "kit-keyboard-digits");

  QDoubleSpinBox* spin = focus(new QDoubleSpinBox);
  spin->setValue(7);
  press("Delete");
  EXPECT_EQ(spin->value(), 0);
}

TEST_F(Keyboard, PinyinGivesCandidates) {
  QLineEdit* edit = focus(VUtils::createLineEdit());
  press("en n i h a o");
  EXPECT_EQ(candidates().front(), "你好");
  EXPECT_EQ(edit->text(), "");
  ui::screenshot(&screen, "kit-keyboard-pinyin");
  ui::tap(keyboard, "你好");
  EXPECT_EQ(candidates().join(""), "");

  press("y i");
  int pages = 1;
  for (; ui::isEnabled(keyboard, "next"); ++pages) ui::tap(keyboard, "next");
  EXPECT_EQ(pages, 10);
  const QString firstOfPage = candidates().front();
  press("space w o x del ,");
  EXPECT_EQ(edit->text(), "你好" + firstOfPage + "我,");

  edit->clear();
  press("d e l zh a en del del");
  EXPECT_EQ(edit->text(), "de") << "Leaving Chinese types the spelling as it stands";
}

TEST_F(Keyboard, WithoutADictionaryTheSpellingIsTyped) {
  delete keyboard;
  QFile::remove(platform::applicationDirectory() + "/assets/dict/pinyin.dat");
  keyboard = UIKeyboard::createInstrance(&screen);
  QLineEdit* edit = focus(VUtils::createLineEdit());
  press("en" + QString(" a").repeated(17) + " space");
  EXPECT_EQ(edit->text(), QString(16, 'a'));
}

// The library trusts the sizes that its dictionary states; a damaged file must not take the pendant down with it.
TEST_F(Keyboard, ADamagedDictionaryGivesNoCandidates) {
  const QString path = platform::applicationDirectory() + "/assets/dict/pinyin.dat";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray whole = file.readAll();
  file.close();
  QByteArray garbled = whole;
  for (int at = 0; at < garbled.size(); at += 97) garbled[at] = char(0xff);
  const std::pair<const char*, QByteArray> kDamages[] = {
      {"empty", {}},
      {"cut in half", whole.left(whole.size() / 2)},
      {"all bits set at its head", QByteArray(64, char(0xff)) + whole.mid(64)},
      {"garbled throughout", garbled},
  };
  static QStringList warnings;
  const QtMessageHandler earlier =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg) warnings << text;
      });
  for (const auto& [damage, content] : kDamages) {
    SCOPED_TRACE(damage);
    warnings.clear();
    delete keyboard;
    QFile::remove(path);  // The cell's dictionary is a link to the one that was built.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    keyboard = UIKeyboard::createInstrance(&screen);
    QLineEdit* edit = focus(VUtils::createLineEdit());
    press("en n i h a o space");
    EXPECT_EQ(edit->text(), "nihao");
    EXPECT_EQ(candidates().join(""), "");
    EXPECT_TRUE(warnings.join("\n").contains("is damaged")) << warnings.join("\n").toStdString();
  }
  qInstallMessageHandler(earlier);
}

TEST_F(Keyboard, AParameterFieldGetsThePanelAndItsRangeMessage) {
  keyboard->setParamInputView(new Panel);
  auto* field = new QLineEdit;
  field->setObjectName("number");
  focus(field);
  EXPECT_EQ(keyboard->height(), 188);
  press("5 0 0");
  EXPECT_TRUE(ui::texts(&screen).contains("The range is 0 to 100"));
  ui::screenshot(&screen, "kit-keyboard-panel");
  press("del");
  EXPECT_FALSE(ui::texts(&screen).contains("The range is 0 to 100"));

  QSignalSpy special(keyboard, &UIKeyboard::specialKeyClicked);
  press("enter");
  EXPECT_EQ(special.takeFirst()[0], int(Qt::Key_Cancel));

  field->setObjectName("text");
  focus(field);
  EXPECT_EQ(keyboard->height(), 228);
  press("switch q switch 1");
  EXPECT_EQ(field->text(), "50q1");
}

TEST_F(Keyboard, ReturnFromARealKeyboardEndsTheInputAsEnterDoes) {
  keyboard->setParamInputView(new Panel);
  auto* parameter = new QLineEdit;
  parameter->setObjectName("number");
  QWidget* const kFields[] = {VUtils::createLineEdit(), new QSpinBox, VUtils::createNumEdit(), parameter};
  for (QWidget* field : kFields) {
    SCOPED_TRACE(field->metaObject()->className());
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      focus(field);
      QSignalSpy special(keyboard, &UIKeyboard::specialKeyClicked);
      QTest::keyClick(field, key);
      ui::settle();
      EXPECT_FALSE(field->hasFocus());
      EXPECT_EQ(special.count(), field == parameter ? 1 : 0);
    }
  }

  QLineEdit* edit = focus(VUtils::createLineEdit());
  QSignalSpy returns(edit, &QLineEdit::returnPressed);
  press("en n i");
  QTest::keyClick(edit, Qt::Key_Return);
  ui::settle();
  EXPECT_EQ(edit->text(), "ni") << "the spelling goes in first, as with Enter";
  EXPECT_EQ(returns.count(), 1);
  EXPECT_EQ(candidates().join(""), "");

  parameter->setObjectName("text");
  focus(parameter);
  QSignalSpy special(keyboard, &UIKeyboard::specialKeyClicked);
  press("switch enter");
  ui::settle();
  EXPECT_FALSE(parameter->hasFocus());
  EXPECT_EQ(special.count(), 0) << "the keyboard's own Return is not taken for a second one";
}

TEST_F(Keyboard, KeysGoNowhereOnceTheFieldIsDeleted) {
  delete focus(VUtils::createLineEdit());
  press("a 123 Delete enter");
  EXPECT_EQ(keyboard->focusObject(), nullptr);
}

}  // namespace
