// How registered pages turn into tabs, rows, buttons and shortcuts. The pages here only bear the names.
#include <gmock/gmock.h>

#include <QTest>

#include "pendant/frame/tab_bar.h"
#include "pendant/kit/pages/split_view_controller.h"
#include "tests/support/pendant_cell/pendant_cell.h"

class ToolsForm : public UIViewController {
  Q_OBJECT
};
class ToolCalibrateForm : public UIViewController {
  Q_OBJECT
};
class OriginsForm : public UIViewController {
  Q_OBJECT
};
class LocalVariablesForm : public UIViewController {
  Q_OBJECT
};
class StampingForm : public UIViewController {
  Q_OBJECT
};
class SearchConfigForm : public UIViewController {
  Q_OBJECT
};

namespace {

using testing::Contains;
using testing::Not;

class Menus : public testing::Test {
 protected:
  void registerPages(PageRegistry& pages) {
    pages.cache<ToolsForm>();
    pages.transient<OriginsForm>();
    pages.cache<LocalVariablesForm>();
    pages.onOpen<LocalVariablesForm>([this](LocalVariablesForm&, VarType type) { openedAs = type; });
    pages.cache<StampingForm>();
    pages.cache<SearchConfigForm>();
    pages.tab<UIViewController>(Tab::Plugin);
    pages.pluginCaption([this] { return plugin; });
    pages.shortcuts(RobotRole::Stamping,
                    {{[this] {
                        return Caption{QIcon(":/assets/icons/gas.svg"), held ? "Held" : "Wirefeed Backward"};
                      },
                      [this] { held = true; }, [this] { held = false; }}});
  }

  QStringList tabs() { return ui::texts(cell.screen()->findChild<TabBar*>()); }
  QStringList texts() { return ui::texts(cell.screen()); }
  void tap(const QString& text) { ui::tap(cell.screen(), text); }

  std::optional<VarType> openedAs;
  std::optional<Caption> plugin;
  bool held = false;
  PendantCell cell{[this](PageRegistry& pages) { registerPages(pages); }};
};

TEST_F(Menus, OnlyWhatIsRegisteredIsOffered) {
  EXPECT_EQ(tabs(), (QStringList{"App", "Variables", "Robot", "Jogging", "Settings"}));
  tap("Robot");
  EXPECT_THAT(texts(), testing::AllOf(Contains("Tools"), Contains("Zero & Home"), Not(Contains("Loads"))));

  tap("Variables");
  tap("Local Decimals(LD)");
  cell.refresh();
  EXPECT_EQ(openedAs, VarType::LD);
  EXPECT_FALSE(cell.page().isEnabled());  // No program is open.

  const UIViewController* before = cell.form().currentPage();
  plugin = Caption{{}, "Glue"};
  cell.form().updateTabBar();
  ui::settle();
  EXPECT_EQ(tabs().last(), "Glue");
  EXPECT_EQ(cell.form().currentPage(), before);
}

TEST_F(Menus, ACalibrationIsOnlyLeftAfterAQuestion) {
  cell.open("ToolsForm").push(new ToolCalibrateForm);
  const auto* menu = static_cast<UISplitViewController*>(cell.form().currentPage());
  EXPECT_FALSE(menu->masterController->isVisible());

  EXPECT_TRUE(cell.open("ToolsForm").inherits("ToolCalibrateForm"));
  ui::answer("No");
  EXPECT_TRUE(cell.open("OriginsForm").inherits("ToolCalibrateForm"));
  EXPECT_EQ(menu->masterController->currentIndexPath().row, 0);
  ui::answer("Yes");
  EXPECT_TRUE(cell.open("OriginsForm").inherits("OriginsForm"));
  EXPECT_TRUE(menu->masterController->isVisible());
}

TEST_F(Menus, TheRoleBringsItsApplicationAndShortcuts) {
  EXPECT_FALSE(cell.form().showPage("StampingForm"));
  cell.open(Tab::Jogging);
  ASSERT_TRUE(cell.system().setRole(RobotRole::Stamping));
  cell.screenshot("frame_shortcuts");
  cell.open(Tab::App);
  cell.screenshot("frame_applications");

  QAbstractButton* shortcut = ui::findButton(cell.screen(), "Wirefeed\nBackward");
  ASSERT_NE(shortcut, nullptr);
  EXPECT_LT(shortcut->y(), shortcut->parentWidget()->height() / 6) << "A lone shortcut takes the top of six slots";
  QTest::mousePress(shortcut, Qt::LeftButton);
  cell.refresh();
  EXPECT_EQ(shortcut->text(), "Held");
  QTest::mouseRelease(shortcut, Qt::LeftButton);
  EXPECT_FALSE(held);

  tap("foldShortcuts");
  EXPECT_FALSE(shortcut->isVisible());
  tap("Stamping");
  EXPECT_TRUE(cell.page().inherits("StampingForm"));
}

}  // namespace

#include "menus_test.moc"
