#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <random>

#include "pendant/frame/main_form.h"
#include "pendant/kit/dialogs/combo.h"
#include "pendant/kit/hooks.h"
#include "pendant/kit/keyboard/keyboard.h"
#include "pendant/model/program_info.h"
#include "pendant/program/editor/program_edits.h"
#include "pendant/program/forms/line_forms.h"
#include "pendant/program/panels/instruction_menu.h"
#include "pendant/rpc/script_programs.h"
#include "pendant/rpc/script_run.h"
#include "tests/pendant/program/program_fixture.h"
#include "tests/support/pendant/translation.h"

namespace {

using Editor = ProgramFixture;
const QString kZeroLiteral = "[[0,0,0,0,0,0],[0,0,0,0,0,0],[0,0,0],0,0,0,0]";

TEST_F(Editor, FieldsKeepValuesInRange) {
  openProgram({"MOVJ LP[1] VJ=20 ZJ=0", "IF DI[I[500]]=ON", "END", "TIMER T=5", "*A", "JUMP *"});
  tapField("VJ=20");
  tapKeys({"1", "5", "0"});
  EXPECT_TRUE(shows("VJ=100"));
  EXPECT_TRUE(shows("The current parameter ranges from 0.01 to 100"));
  tapKeys({"Delete", "0"});
  tapField("LP[1]");  // Going to the next field ends the edit.
  tapKeys({"P", "7", "enter"});
  tapLine(1);
  tapField("DI[I[500]]");
  tapLine(3);
  tapField("T=5");
  tapKeys(QString("99999999999").split("", Qt::SkipEmptyParts) << "enter");
  tapLine(5);
  tapField("*");
  tapKeys({"A", "enter"});
  EXPECT_TRUE(hasLines({"MOVJ P[7] VJ=0.01 ZJ=0", "IF DI[I[500]]=ON", "END", "TIMER T=999999", "*A", "JUMP *A"}));

  tapLine(0);
  ui::answer("MOVL");
  ui::tap(editor().findChild<UICombo*>());
  EXPECT_EQ(storedLines().first(), QString("MOVL P[7] V=0.1 Z=0"));
}

// A field typed with no number of its parameter's kind gives way to the value before: nothing of the line changes.
// The panel offers no point for a whole number; a keyboard types anything.
TEST_F(Editor, AFieldTypedWithNoNumberOfItsKindKeepsTheValueBefore) {
  const QStringList lines{"TIMER T=5", "MOVJ LP[1] VJ=20 ZJ=0"};
  openProgram(lines);
  QStringList said;
  const auto earlier = std::exchange(Kit::hooks().warn, [&](const QString& text) { said << text; });
  const struct {
    int line;
    const char* field;
    const char* typed;
  } cases[] = {
      {0, "T=5", "1.5"}, {0, "T=5", "-"}, {0, "T=5", ""}, {1, "VJ=20", "-"}, {1, "VJ=20", ""}, {1, "LP[1]", ""},
  };
  for (const auto& each : cases) {
    said.clear();
    tapLine(each.line);
    tapField(each.field);
    QWidget* field = QApplication::focusWidget();
    for (int erased = 0; erased < 3; ++erased) QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, each.typed);
    QTest::keyClick(field, Qt::Key_Return);
    ui::settle();
    EXPECT_EQ(said, QStringList{"illegal data format"}) << each.field << " " << each.typed;
    EXPECT_TRUE(hasLines(lines)) << each.field << " " << each.typed;
  }
  Kit::hooks().warn = earlier;
  EXPECT_EQ(storedLines(), lines);
}

TEST_F(Editor, ExpressionsGrowFromThePanel) {
  openProgram({"I[1]=2"});
  tapField("2");
  tapKeys({"3", "<+>", "()", "<+>"});
  cell.screenshot("program_expression");
  tapKeys({"*", "enter"});
  EXPECT_TRUE(hasLines({"I[1]=(3*0+0)"}));
}

TEST_F(Editor, NewLinesTakeFreeNumbersAndBringTheirEnd) {
  openProgram({"MOVL LP[2] V=5 Z=0 TOFFSET=LP[3]", "MPOINT LP[4]", "SEARCHON ID=2 TOOL[0]", "SEARCHL SP[3] DIR=+X"});
  const rpc_se_point offset{.robot_values = {1, 2, 3}};
  system.setLp(2, offset);
  tapLine(3);
  add("Motion", "ABSJ");
  add("Search & Offset", "SEARCHL");
  add("Procedure", "IF");
  add("Motion", "SFTON");
  EXPECT_EQ(shownLines().mid(4), QStringList({"ABSJ LP[5] VJ=20 ZJ=0", "SEARCHL SP[4] DIR=+X", "IF DI[1]=ON",
                                              "SFTON UF X=0 Y=0 Z=0 RTCP", "SFTOFF", "END"}));
  EXPECT_TRUE(editor().toPlainText().contains("\n  SFTOFF\nEND"));
  EXPECT_EQ(localPoint(3).robot_values, offset.robot_values);
  EXPECT_TRUE(localPoint(5).is_joint);
  EXPECT_NEAR(localPoint(5).robot_values[4], 90, 1e-3);

  add("Template", "Door Path");
  EXPECT_EQ(shownLines().size(), 20);
  EXPECT_TRUE(hasLines(shownLines()));

  // No point, no move.
  cell.tap().answer(kRpcSeFileSetLpInitValue, 0);
  cell.refresh();
  add("Motion", "MOVJ");
  EXPECT_EQ(storedLines().size(), 20);
}

// The template notes where its points go in the operator's language; its lines are the language of the programs.
TEST_F(Editor, TheDoorPathNotesItsPointsInTheOperatorsLanguage) {
  const std::pair<const char*, QString> kNotes[] = {
      {"en", "//LP[1]:bottom left, LP[2]:top left, LP[3]:top right, LP[4]:bottom right"},
      {"zh_CN", "//LP[1]:左下，LP[2]:左上，LP[3]:右上，LP[4]:右下"}};
  openProgram({});
  for (const auto& [locale, note] : kNotes) {
    const ui::Language language(locale);
    cell.screen()->findChild<UIInstructionMenu*>()->updateMenu();  // As a new role makes it, in the language now.
    add(QCoreApplication::translate("UIInstructionMenu", "Template"),
        QCoreApplication::translate("UIInstructionMenu", "Door Path"));
    cell.screenshot(QString("program_door_path_%1").arg(locale));
    EXPECT_TRUE(storedLines().contains(note)) << testing::PrintToString(storedLines());
    EXPECT_TRUE(storedLines().contains("MOVJ LP[1] VJ=100 ZJ=0")) << locale;
  }
}

TEST_F(Editor, TheEditMenuWorksOnSelections) {
  openProgram(
      {"MOVL LP[1] V=1 Z=0", "MOVJ LP[2] VJ=2 ZJ=0", "  //MOVL LP[3] V=3 Z=0", "MOVL LP[4] V=4 Z=0 UNTIL DI[1]=ON"});
  selectLines(0, 3);
  tap("Multi Edit");
  tapField("1");
  tapKeys({"9", "enter"});
  ui::fill(cell.screen(), "Speed(mm/s)", "on", 1);
  ui::tap(ui::findField(cell.screen(), "ACC(%)"));
  tapKeys({"5", "enter"});
  ui::fill(cell.screen(), "ACC(%)", "on", 1);
  cell.screenshot("program_multi_edit");
  tap("Ok");
  const QString a = "MOVL LP[1] V=9 Z=0 ACC=5", b = "MOVJ LP[2] VJ=2 ZJ=0", c = "MOVL LP[3] V=3 Z=0",
                d = "MOVL LP[4] V=9 Z=0 ACC=5 UNTIL DI[1]=ON";
  EXPECT_TRUE(hasLines({a, b, "//" + c, d}));

  selectLines(1, 2);
  tap("Uncomment");
  EXPECT_TRUE(hasLines({a, "//" + b, c, d}));
  tap("Move Down");
  EXPECT_TRUE(hasLines({a, d, "//" + b, c}));
  EXPECT_FALSE(ui::isEnabled(cell.screen(), "Move Down"));
  cell.screenshot("program_selection");

  // The clipboard brings the points back as they were when the lines were taken.
  system.setLp(2, {.robot_values = {33}});
  tap("Cut");
  system.setLp(2, {});
  tapLine(0);
  tap("Paste Reverse");
  EXPECT_TRUE(hasLines({a, c, "//" + b, d}));
  EXPECT_EQ(localPoint(3).robot_values[0], 33);
  EXPECT_FALSE(ui::isEnabled(cell.screen(), "Paste"));

  tapAndConfirm("Delete");
  tapLine(0);
  tap("Edit Text");
  ui::type(cell.page().findChild<QLineEdit*>(), "SET I[1]  5");
  cell.screenshot("program_edit_text");
  tap("Ok");
  EXPECT_TRUE(hasLines({"SET I[1]  5", d}));
}

// On the keypad's PC keys digits jog, and "7" is a key of its own; in a field they are typed.
TEST_F(Editor, APcKeyboardTypesIntoTheParameterBeingEdited) {
  openProgram({"MOVL LP[1] V=20 Z=0", "MOVL LP[2] V=30 Z=0", "MOVL LP[3] V=40 Z=0"});
  QWindow* keys = cell.keypad();
  const auto typeOnKeyboard = [keys](const char* text, bool erase = true) {
    QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
    if (erase) QTest::keyClick(keys, Qt::Key_Backspace);
    for (const char* key = text; *key; ++key) QTest::keyClick(keys, *key);
  };

  tapField("V=20");
  typeOnKeyboard("7");
  EXPECT_TRUE(shows("V=7"));
  EXPECT_TRUE(UIKeyboard::instance()->isVisible()) << "The parameter panel stays open";
  QTest::keyClick(keys, Qt::Key_Return);
  EXPECT_TRUE(hasLines({"MOVL LP[1] V=7 Z=0", "MOVL LP[2] V=30 Z=0", "MOVL LP[3] V=40 Z=0"}));

  selectLines(0, 2);
  tap("Multi Edit");
  QWidget* speed = ui::findField(cell.screen(), "Speed(mm/s)");
  ui::tap(speed);
  typeOnKeyboard("200");
  EXPECT_EQ(ui::fieldText(cell.screen(), "Speed(mm/s)"), "200");
  EXPECT_EQ(QApplication::focusWidget(), speed) << "A digit moved the focus to an axis as its jog key does";
  // A selection is typed over as a whole, also where the first digit is what the field showed.
  typeOnKeyboard("2");
  typeOnKeyboard("25", false);
  EXPECT_EQ(ui::fieldText(cell.screen(), "Speed(mm/s)"), "25");
}

// Each key of the pad typed on a PC keyboard does what a tap on it does: the first replaces the value, Backspace among
// them. A row's line stands twice, once for the taps and once for the PC keys ("\b" is Backspace).
TEST_F(Editor, APcKeyboardsKeysDoWhatThePanelsKeysDo) {
  const struct {
    const char* line;
    const char* field;
    QStringList taps;
    const char* typed;
    const char* shown;
  } cases[] = {
      {"MOVL LP[1] V=20 Z=0", "V=20", {"2", "0", "0"}, "200", "V=200"},
      {"MOVL LP[1] V=200 Z=0", "V=200", {"5"}, "5", "V=5"},
      {"TIMER T=15", "T=15", {"del", "3"}, "\b3", "T=3"},
      {"MOVL LP[1] V=20 Z=0", "V=20", {"+/-", "4"}, "-4", "V=-4"},
      {"MOVL LP[1] V=20 Z=0", "LP[1]", {"2", ".", "3"}, "2.3", "LP[2.3]"},
  };
  QStringList lines;
  for (const auto& each : cases) lines << each.line << each.line;
  openProgram(lines);
  QWindow* keys = cell.keypad();
  for (int row = 0; row < int(std::size(cases)); ++row) {
    const auto& each = cases[row];
    SCOPED_TRACE(each.typed);
    tapLine(2 * row);
    tapField(each.field);
    tapKeys(each.taps);
    EXPECT_TRUE(shows(each.shown));
    tapKeys({"enter"});

    tapLine(2 * row + 1);
    tapField(each.field);
    for (const char* key = each.typed; *key; ++key) {
      *key == '\b' ? QTest::keyClick(keys, Qt::Key_Backspace) : QTest::keyClick(keys, *key);
    }
    EXPECT_TRUE(shows(each.shown));
    QTest::keyClick(keys, Qt::Key_Return);
    ui::settle();
    EXPECT_EQ(storedLines()[2 * row + 1], storedLines()[2 * row]);
  }
}

// A text takes a PC keyboard's keys as it takes the letter keys: a digit among letters goes on with it.
TEST_F(Editor, APcKeyboardTypesOnIntoAText) {
  openProgram({"PRINT \"ab\""});
  tapField("\"ab\"");
  for (const char key : {'c', '1', '-', '.'}) QTest::keyClick(cell.keypad(), key);
  QTest::keyClick(cell.keypad(), Qt::Key_Return);
  ui::settle();
  EXPECT_EQ(storedLines(), QStringList{"PRINT \"abc1-.\""});
}

TEST_F(Editor, ScrollsSidewaysOnlyToALineWiderThanTheView) {
  openProgram({"//" + QString("MOVL LP[3] V=3 Z=0 ").repeated(5)});
  EXPECT_TRUE(editor().horizontalScrollBar()->isVisible());
  tapLine(0);
  unfold("Edit");
  tapAndConfirm("Delete");
  ASSERT_TRUE(hasLines({}));
  EXPECT_FALSE(editor().horizontalScrollBar()->isVisible());
  for (const ui::Flaw& flaw : ui::flaws(cell.screen())) EXPECT_NE(flaw.kind, "idle bar") << flaw.text.toStdString();
}

TEST_F(Editor, ARefusedEditChangesNothingAndIsReported) {
  RpcTap& wire = cell.tap();
  const QStringList lines{"TIMER T=1", "TIMER T=2", "PRINT \"" + QString(246, 'x') + '"'};
  openProgram(lines);
  wire.answer(kRpcSeFileModifyIns, 0);
  tapField("T=1");
  tapKeys({"7", "enter"});
  EXPECT_TRUE(shows("T=1"));
  EXPECT_TRUE(cell.waitForLog("Operation failed"));
  wire.relayAll();

  // The third line is too long for two more characters, and the two before it are put back.
  selectLines(0, 2);
  tap("Comment");
  EXPECT_TRUE(cell.waitForLog("A line can be at most 255 bytes long"));
  EXPECT_TRUE(hasLines(lines));

  tapLine(0);
  tap("Cut");
  wire.answer(kRpcSeFileInsertIns, 0);
  tap("Paste Above");
  wire.relayAll();
  tap("Paste Above");
  EXPECT_TRUE(hasLines(lines));

  // A form that is left open while the rights go.
  tap("Detail");
  tapField("1");
  tapKeys({"8", "enter"});
  cell.logIn(Level::Operator);
  tap("Ok");
  EXPECT_TRUE(cell.waitForLog("not in manual mode or is not authorized"));
  EXPECT_TRUE(hasLines(lines));
  EXPECT_FALSE(shows("Edit"));
  EXPECT_FALSE(shows("Paste Above"));
}

TEST_F(Editor, AfterAnyEditsTheScreenShowsTheControllersProgram) {
  RpcTap& wire = cell.tap();
  openProgram({"MOVL LP[1] V=1 Z=0", "IF B[1]", "raw  text", "END", "", "// note"});
  ProgramEdits edits(engine.editingProgram(), editor());
  using Paste = ProgramEdits::Paste;
  const std::vector<std::function<void()>> actions{
      [&] { edits.insertInstruction(InsType::Movl); },
      [&] { edits.insertInstruction(InsType::While); },
      [&] { edits.commentSelectedLines(); },
      [&] { edits.moveLinesUp(); },
      [&] { edits.moveLinesDown(); },
      [&] { edits.copyLines(); },
      [&] { edits.cutLines(); },
      [&] { edits.cutLines(); },
      [&] { edits.pasteLines(Paste::Above); },
      [&] { edits.pasteLines(Paste::Reversed); },
  };
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    editor().moveCursorToLine(int(random() % (shownLines().size() + 1)));
    editor().setMultiSelect(random() % 2);
    editor().moveCursorToLine(editor().currentLineNumber() + int(random() % 7) - 3);
    if (random() % 8 == 0) wire.answer(kRpcSeFileModifyIns, 0);
    if (random() % 8 == 0) wire.answer(kRpcSeFileInsertIns, 0);
    if (random() % 8 == 0) wire.answer(kRpcSeFileDelIns, 0);
    actions[random() % actions.size()]();
    wire.relayAll();

    const QString shown = editor().toPlainText();
    engine.editingProgram().load("T");
    editor().showProgram(0);
    ASSERT_EQ(shown, editor().toPlainText()) << "round " << round;
    ui::settle();
  }
}

TEST_F(Editor, FollowsTheControllerToOtherProgramsAndThroughALostConnection) {
  QStringList many;
  for (int line = 0; line < 250; ++line) many << QString("TIMER T=%1").arg(line);
  createProgram("MANY", many);
  openProgram({"RET"});

  // The form was opened on a line that is no longer there.
  tap({"Edit", "Edit Text"});
  rpc_se_file_insert_ins(system.rpc, "T", 0, "MOVDONE");
  system.connectToRc();
  tap("Ok");
  EXPECT_TRUE(hasLines({"MOVDONE", "RET"}));

  rpc_se_close_prog(system.rpc);
  rpc_se_open_prog(system.rpc, "MANY");
  cell.refresh();
  EXPECT_TRUE(hasLines(many));
  rpc_se_close_prog(system.rpc);
  cell.refresh();
  EXPECT_EQ(cell.page().text(), QString("Program Manager"));

  cell.tap().answer(kRpcSeFileGetInsNum, {-1});
  tap({"MANY", "Open"});
  EXPECT_TRUE(cell.waitForLog("Failed to open the program"));
  EXPECT_FALSE(engine.hasActiveProgram());
}

TEST_F(Editor, TeachingTakesOffsetsOutOfCartesianPointsOnly) {
  openProgram({"MOVL P[1] V=1 Z=0 UOFFSET=LP[9]", "SETP LP[1] " + kZeroLiteral, "MFRAME USER[1] LP[2] LP[3] LP[4]",
               "SYMOVL LP[5] CTP=0 V=1 Z=0", "MOVL P[I[1]] V=1 Z=0", "//MOVL LP[1] V=1 Z=0"});
  system.setLp(8, {.robot_values = {0, 0, 100}});
  const double z = system.curSeFrame.z;
  ui::answer("Yes");
  tapAndConfirm("Teach");
  EXPECT_EQ(ui::takeMessages().last(), QString("Subtract the user offset data from current position?"));
  rpc_se_point point;
  system.getGp(0, point);
  EXPECT_NEAR(point.robot_values[2], z - 100, 1e-6);

  tapLine(1);
  tapAndConfirm("Teach");
  EXPECT_TRUE(storedLines()[1].contains(QString::number(z, 'f', 3)));
  tapLine(2);
  ui::answer("Point 2");
  tap("Teach");
  EXPECT_NEAR(localPoint(3).robot_values[2], z, 1e-6);

  system.setCtpSource([] { return 12.5; });
  tapLine(3);
  tapAndConfirm("Teach");
  EXPECT_EQ(storedLines()[3], QString("SYMOVL LP[5] CTP=12.5 V=1 Z=0"));

  // Which point an indirect index means is unknown: it is certainly not P[1].
  tapLine(4);
  tapAndConfirm("Teach");
  system.getGp(0, point);
  EXPECT_NEAR(point.robot_values[2], z - 100, 1e-6);
  tapLine(5);
  EXPECT_FALSE(ui::isEnabled(cell.screen(), "Teach"));
}

TEST_F(Editor, SearchesAndColoursWhatItShows) {
  openProgram({"MOVL P[12] V=1 Z=0", "PRINT \"MOVL\"", "DOUT DO[1] ON", "SETP P[12] P[120]"});
  const auto formatAt = [this](int line, int column) {
    for (const auto& range : editor().document()->findBlockByNumber(line).layout()->formats()) {
      if (column >= range.start && column < range.start + range.length) return range.format;
    }
    return QTextCharFormat();
  };
  EXPECT_EQ(formatAt(0, 0).foreground().color().name(), QString("#795e26"));
  EXPECT_EQ(formatAt(1, 8).foreground().color().name(), QString("#008000"));

  tap("searchButton");
  ui::type(QApplication::focusWidget(), "P12");
  EXPECT_TRUE(shows("1/3"));
  tap({"nextMatch", "nextMatch"});
  EXPECT_EQ(editor().currentLineNumber(), 3);
  EXPECT_EQ(formatAt(3, 5).background().color().name(), QString("#fdfa3b"));
  EXPECT_EQ(formatAt(3, 11).background().color().name(), QString("#faa803"));
  cell.screenshot("program_search");
  tap("nextMatch");
  EXPECT_TRUE(shows("1/3"));
  tap("previousMatch");
  EXPECT_TRUE(shows("3/3"));
  tap("closeSearch");
  EXPECT_EQ(formatAt(3, 5).background().style(), Qt::NoBrush);
}

TEST_F(Editor, PreferencesChangeTheLookOnly) {
  RpcTap& wire = cell.tap();
  openProgram({"MOVL LP[1] V=1 Z=0", "DOUT DO[1] ON"});
  system.changeIoMemo(IoType::DO, 0, "lamp");
  cell.logIn(Level::Administrator);
  cell.open("GeneralSettingsForm");
  tap({"Instruction Language", "Simplified Chinese"});
  cell.page().push(cell.form().pages().open("ProgEditorSettingsForm"));
  cell.refresh();
  for (const char* option : {"Show Unit", "Show Variable Comment", "Highlight ON/OFF", "Delete In Action Bar"}) {
    ui::fill(cell.screen(), option, "on");
  }
  wire.refuse(kRpcSysSetInt);
  ui::fill(cell.screen(), "Sidebar Auto Hide", "on");
  wire.relayAll();
  EXPECT_EQ(ui::fieldText(cell.screen(), "Sidebar Auto Hide"), QString("off"));
  EXPECT_EQ(system.peMask(), 0b1000'0111);
  cell.screenshot("program_settings");

  cell.open(Tab::Program);
  tap("Add");
  system.writeDo(0, true);
  EXPECT_TRUE(cell.waitFor([this] { return shownLines().last() == "数字量输出 DO[1:ON:lamp] ON"; }));
  cell.screenshot("program_chinese");
  EXPECT_TRUE(shows("Delete"));
  tap("绝对关节运动");
  EXPECT_EQ(storedLines(), QStringList({"MOVL LP[1] V=1 Z=0", "ABSJ LP[2] VJ=20 ZJ=0", "DOUT DO[1] ON"}));
}

TEST_F(Editor, TheMenuPagesThroughTheCategoriesOfTheRole) {
  openProgram({});
  tap({"Add", "previous"});
  EXPECT_TRUE(shows("Door Path"));
  tap({"next", "next"});
  EXPECT_TRUE(shows("PLAYREC"));
  tap("category");
  EXPECT_FALSE(shows("Arc Welding"));

  cell.open(Tab::Settings);
  system.setRole(RobotRole::ArcWelding);
  cell.open(Tab::Program);
  tap("category");
  cell.screenshot("program_categories");
  tap({"Sensor Tracking", "SENSORON"});
  EXPECT_TRUE(hasLines({"SENSORON"}));
}

TEST_F(Editor, DebugViewsShowTheRunningProgram) {
  createProgram("SUB", {"LI[2]=42", "PAUSE", "MOVL LP[1] V=1 Z=0"});
  openProgram({"MOVDONE", "CALL JOB:SUB"});
  cell.setServo(true);
  cell.tapKey(platform::KeyCode::Start);
  ASSERT_TRUE(cell.waitFor([this] { return cell.page().text() == "SUB" && engine.isStopped(); }));

  tap({"Debug", "Call Stack"});
  EXPECT_THAT(ui::texts(cell.screen()).join('|').toStdString(), testing::HasSubstr("T|2|SUB|"));
  cell.screenshot("program_call_stack");
  tap({"return", "Locals", "category", "LI"});
  EXPECT_TRUE(shows("42"));
  cell.screenshot("program_locals");

  system.setLp(0, {.robot_values = {123.5}, .tool_index = 2});
  tap({"return", "Target"});
  EXPECT_TRUE(shows("No Target"));
  // For a moment after the program has stopped, the cursor keeps returning to the pointer.
  EXPECT_TRUE(ui::waitFor([this] {
    tapLine(2);
    cell.refresh();
    return editor().currentLineNumber() == 2;
  }));
  tap({"Debug", "Debug"});  // The view comes back by itself.
  EXPECT_TRUE(shows("123.5") && shows("T2"));
  cell.screenshot("program_target");
}

}  // namespace
