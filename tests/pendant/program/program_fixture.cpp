#include "tests/pendant/program/program_fixture.h"

#include <QTextBlock>

#include "pendant/kit/keyboard/keyboard.h"
#include "pendant/program/forms/param_edit.h"
#include "pendant/program/panels/instruction_menu.h"
#include "pendant/rpc/script_programs.h"

ProgramFixture::ProgramFixture() { cell.logIn(Level::Programmer); }

void ProgramFixture::createProgram(const QString& name, const QStringList& lines) {
  ASSERT_TRUE(engine.newProgram(name, {}, 0));
  for (int index = 0; index < lines.size(); ++index) {
    ASSERT_TRUE(rpc_se_file_insert_ins(system.rpc, name.toStdString(), index, lines[index].toStdString()));
  }
}

void ProgramFixture::openProgram(const QStringList& lines) {
  createProgram("T", lines);
  ui::tap(&cell.open(Tab::Program), "T");
  tap("Open");
  cell.refresh();
}

void ProgramFixture::tap(std::initializer_list<QString> texts) {
  for (const QString& text : texts) tap(text);
}

void ProgramFixture::tapLine(int line) {
  const QRect start = editor().cursorRect(QTextCursor(editor().document()->findBlockByNumber(line)));
  QTest::mouseClick(editor().viewport(), Qt::LeftButton, {}, {2, start.center().y()});
  ui::settle();
}

void ProgramFixture::tapField(const QString& text) {
  QStringList there;
  for (UIParamEdit* field : cell.screen()->findChildren<UIParamEdit*>()) {
    if (field->isVisible() && field->text() == text) return ui::tap(field);
    if (field->isVisible()) there << field->text();
  }
  ADD_FAILURE() << "No field reads " << text.toStdString() << " among " << testing::PrintToString(there);
}

void ProgramFixture::tapKeys(const QStringList& keys) {
  for (const QString& key : keys) ui::tap(UIKeyboard::instance(), key);
}

void ProgramFixture::unfold(const QString& action) {
  QAbstractButton* button = ui::findButton(cell.screen(), action);
  ASSERT_NE(button, nullptr) << action.toStdString();
  if (!button->isChecked()) ui::tap(button);
}

void ProgramFixture::selectLines(int first, int last) {
  unfold("Edit");
  tapLine(first);
  tap("Select Range");
  tapLine(last);
}

void ProgramFixture::add(const QString& category, const QString& instruction) {
  unfold("Add");
  const QWidget* menu = cell.screen()->findChild<UIInstructionMenu*>();
  if (!ui::findButton(menu, instruction)) {
    tap("category");
    ui::tap(menu->findChild<QWidget*>("categories"), category);
  }
  if (!ui::findButton(menu, instruction)) tap("next");
  ui::tap(menu, instruction);
}

void ProgramFixture::tapAndConfirm(const QString& text) {
  ui::answer("Yes");
  tap(text);
}

QStringList ProgramFixture::shownLines() {
  QStringList lines;
  for (const QString& line : editor().toPlainText().split('\n')) lines << line.trimmed();
  EXPECT_EQ(lines.takeLast(), QString("EOF"));
  return lines;
}

QStringList ProgramFixture::storedLines() {
  const std::string name = engine.activeProgram().toStdString();
  QStringList lines;
  for (rpc_se_prog_ins line; rpc_se_file_get_ins(system.rpc, name, lines.size(), line);)
    lines << toQString(line).trimmed();
  return lines;
}

testing::AssertionResult ProgramFixture::hasLines(const QStringList& lines) {
  if (shownLines() == lines && storedLines() == lines) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "\nexpected " << testing::PrintToString(lines) << "\nshown    "
                                     << testing::PrintToString(shownLines()) << "\nstored   "
                                     << testing::PrintToString(storedLines());
}

rpc_se_point ProgramFixture::localPoint(int number) {
  rpc_se_point point;
  EXPECT_TRUE(rpc_se_file_get_lp_init_value(system.rpc, engine.activeProgram().toStdString(), number - 1, point));
  return point;
}
