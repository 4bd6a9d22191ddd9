#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/row_label.h"
#include "pendant/model/instruction/line_parser.h"
#include "pendant/model/instruction/line_text.h"
#include "pendant/program/forms/instruction_form.h"
#include "pendant/program/forms/point_form.h"
#include "tests/pendant/program/program_fixture.h"
#include "tests/support/pendant/translation.h"

namespace {

using Forms = ProgramFixture;

TEST_F(Forms, OkWithoutAChangeGivesBackEveryLine) {
  QStringList lines{"WAIT B[1] T=5 ASYNC", "PAUSE BACK1 IF (I[1]+1)>2", "STRCMP I[1] S[1] S[2] 3",
                    "MOVC P[1] V=1.23456789 Z=0 FPT UNTIL DI[1]=ON DOUT DO[2] OFF STIME=1 EDIS=2"};
  for (const Instruction::Category& category : Instruction::categories()) {
    for (const InstructionAttr& row : category.instructions) lines << Instruction::build(row.type).text;
  }
  ui::Screen screen;
  for (const QString& text : lines) {
    auto* form = new InstructionForm(Instruction::parse(text));
    QString result = text;
    QObject::connect(form, &InstructionForm::editingFinished,
                     [&](const InstructionInfo& line) { result = Instruction::populate(line); });
    screen.stack.pushViewController(form);
    ui::settle();
    EXPECT_EQ(ui::clippedTexts(form), QStringList()) << qPrintable(text);
    ui::findButton(form, "Ok") ? ui::tap(form, "Ok") : form->pop();
    EXPECT_EQ(result, text);
  }
}

/// The row labels of the instruction form of the line, in the interface's language of the moment.
QStringList labelsOf(const QString& line) {
  ui::Screen screen(new InstructionForm(Instruction::parse(line)));
  QStringList labels;
  for (const UIRowLabel* label : screen.findChildren<UIRowLabel*>()) labels << label->text();
  labels.removeAll({});
  return labels;
}

// A parameter with no caption of its own shows the table's title in the interface's language with its keyword beside
// it, and every other label stands alone, whichever the language.
TEST_F(Forms, TheInstructionFormLabelsSpeakTheInterfacesLanguage) {
  EXPECT_EQ(labelsOf("SENSORSEARCH ID=1 LP[1]"), QStringList({"Number (ID)", "Point 2"}));
  EXPECT_EQ(labelsOf("TCPSEND ID=1 STR=S[1] RET=I[1]"), QStringList({"Socket id", "String (STR)", "Return value"}));
  const ui::Language chinese("zh_CN");
  EXPECT_EQ(labelsOf("SENSORSEARCH ID=1 LP[1]"), QStringList({"编号 (ID)", "点2"}));
  EXPECT_EQ(labelsOf("SEGON ID=1 SEG=0 GAP=0 VW=0"),
            QStringList({"焊接数据编号", "焊接距离", "空走距离", "焊接速度(mm/s)"}));
}

TEST_F(Forms, TheInstructionFormAddsAndRemovesOptions) {
  openProgram(
      {"MOVL LP[1] V=20 Z=0 NWAIT", "WAIT (I[1]+1)>2 T=0", "MOVUNIT ROB=ON EXT=OFF BASE=OFF", "MOVX 1", "//TIMER T=1"});
  tap("Detail");
  cell.screenshot("program_detail");
  // Choosing another option of a group lays nothing out anew.
  const auto leftOf = [this](const QString& text) {
    const QWidget* widget = ui::findButton(&cell.page(), text);
    return widget ? widget->x() : -1;
  };
  const int edit = leftOf("Edit");
  ui::tap(cell.page().findChild<QAbstractButton*>("NWAIT"));
  ui::tap(cell.page().findChild<QAbstractButton*>("UNTIL"));
  ui::answer("DOUT");
  for (QAbstractButton* button : cell.page().findChildren<QAbstractButton*>()) {
    if (button->text() == "UNTIL") ui::tap(button);
  }
  ui::settle();
  EXPECT_EQ(leftOf("Edit"), edit);
  tapField("DO[1]");
  tapKeys({"5", "enter"});
  cell.screenshot("program_detail_options");
  tap("Ok");
  EXPECT_EQ(storedLines().first(), QString("MOVL LP[1] V=20 Z=0 DOUT DO[5] ON"));

  tapLine(1);
  tap({"Detail", "ASYNC"});
  cell.screenshot("program_detail_wait");
  tap("Cancel");
  EXPECT_EQ(storedLines()[1], QString("WAIT (I[1]+1)>2 T=0"));
  tapLine(2);
  tap("Detail");
  cell.screenshot("program_detail_unit");
  tap("Cancel");

  tapLine(3);
  tap("Detail");
  EXPECT_TRUE(shows("Illegal Instruction MOVX") && !shows("Ok"));
  tap("backButton");
  tapLine(4);
  tap("Detail");
  EXPECT_TRUE(shows("Wait for a specified time") && !shows("Ok"));
}

TEST_F(Forms, ThePointFormEditsVariablesAndLiterals) {
  openProgram({"MOVJ LP[1] VJ=20 ZJ=0"});
  tap({"Detail", "Edit", "Teach"});
  EXPECT_EQ(cell.page().text(), QString("Local Point LP[1] Edit"));
  EXPECT_EQ(ui::fieldText(cell.screen(), "Z(mm)"), VUtils::populateDouble(system.curSeFrame.z, 3));
  ui::fill(cell.screen(), "X(mm)", "-1234.567");
  ui::fill(cell.screen(), "Axis 1", "Front");
  ui::fill(cell.screen(), "Axis 3", "Below Elbow");
  ui::fill(cell.screen(), "Axis 5", "NonFlip");
  cell.screenshot("program_point");
  tap("Ok");
  EXPECT_EQ(localPoint(1).robot_values[0], -1234.567);
  EXPECT_EQ(localPoint(1).config, 0b101);

  tapField("LP[1]");
  tapKeys({"P*", "enter"});
  tap("Edit");
  ui::fill(cell.screen(), "Point Type", "Joint");
  ui::fill(cell.screen(), "J1(deg)", "5");
  ui::fill(cell.screen(), "J5(deg)", "85");
  cell.setServo(true);
  tap("Goto");
  EXPECT_TRUE(cell.waitFor([this] { return std::abs(system.curSeRobJoint[0] - 5) < 1e-3; }));
  tap({"Ok", "Ok"});
  EXPECT_EQ(storedLines().first(),
            QString("MOVJ [[5.000,0.000,0.000,0.000,85.000,0.000],[0.000,0.000,0.000,0.000,0.000,0.000],"
                    "[0.000,0.000,0.000],0,0,1,1] VJ=20 ZJ=0"));
}

TEST_F(Forms, ThePointFormShowsTheAxesThatTheRobotHas) {
  system.motionCfg.robot.type = 401;
  system.motionInfo.rob_axis_num = 4;
  system.motionInfo.ext_axis_num = 1;
  auto* form = new PointForm({.type = ParamType::PointLiteral},
                             {.ext_axes = {7, 8}, .base_axes = {9}, .is_joint = 1, .config = 3});
  rpc_se_point result;
  QObject::connect(form, &PointForm::editingFinished, [&](const rpc_se_point& point) { result = point; });
  const QList<QLabel*> labels = form->findChildren<QLabel*>();
  QStringList axes;
  for (const QLabel* label : labels) {
    if (label->text().endsWith(')') && label->isVisibleTo(form)) axes << label->text().section('(', 0, 0);
  }
  EXPECT_EQ(axes, QStringList({"J1", "J2", "J3", "J4", "E1"}));

  ui::Screen screen(form);
  EXPECT_EQ(ui::fieldText(form, "Elbow"), QString("Lefty"));
  ui::screenshot(&screen, "program_point_scara");
  ui::tap(form, "Ok");
  EXPECT_THAT(result.ext_axes, testing::ElementsAre(7, 0, 0, 0, 0, 0));
  EXPECT_THAT(result.base_axes, testing::Each(0));
}

}  // namespace
