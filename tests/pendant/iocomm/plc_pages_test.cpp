// The ladder editor against the real controller: drawn by clicks, sent, run by the soft PLC and watched.
#include <gmock/gmock.h>

#include <QGraphicsView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "pendant/iocomm/io/io_form.h"
#include "pendant/iocomm/iocomm_pages.h"
#include "pendant/iocomm/ladder/uild_view.h"
#include "pendant/iocomm/plc/plc_program_form.h"
#include "pendant/kit/forms/live_table.h"
#include "pendant/kit/keyboard/keyboard.h"
#include "pendant/kit/widgets/num_edit.h"
#include "pendant/rpc/io.h"
#include "tests/support/pendant/finish_checks.h"
#include "tests/support/pendant/translation.h"
#include "tests/support/pendant_cell/pendant_cell.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class PlcPages : public testing::Test {
 protected:
  PlcPages() { cell.logIn(Level::Manufacturer); }

  QWidget* page() { return &cell.page(); }
  UILDView* ladder() { return page()->findChild<UILDView*>(); }
  void tap(const QString& text) { ui::tap(page(), text); }

  void click(int row, int col) {
    QWidget* viewport = ladder()->findChild<QGraphicsView*>()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(col * 80 + 40, row * 42 + 21));
    ui::settle();
  }

  /// Selects the cell and picks its element with the panel's buttons and number.
  void element(int row, int col, const QString& type, const QString& number) {
    click(row, col);
    tap(type);
    UINumEdit* edit = page()->findChildren<UINumEdit*>().first();
    finish(edit, number);
  }

  /// As the pendant's keyboard leaves it, without covering the ladder.
  static void finish(QWidget* edit, const QString& text) {
    auto* line = qobject_cast<QLineEdit*>(edit);
    ASSERT_NE(line, nullptr);
    line->setText(text);
    emit line->editingFinished();
    ui::settle();
  }

  const LadderCell& at(int row, int col) { return at(ladder(), row, col); }
  static const LadderCell& at(UILDView* view, int row, int col) { return *view->grid().cell(row, col); }

  /// Forces a user input from the I/O tab; `state` is the command's text.
  void force(int input, const QString& state) {
    cell.open(Tab::Io);
    ui::tap(cell.screen(), "DI");
    auto* inputs = static_cast<IoForm*>(page())->table(IoForm::Di);
    ui::tapRow(inputs, input);
    ASSERT_TRUE(cell.waitFor([&] { return ui::isEnabled(page(), state); }));
    tap(state);
    EXPECT_TRUE(cell.waitFor(
        [&] { return inputs->model()->index(input, 1).data().toString() == (state == "ON" ? "1" : "0"); }));
  }

  void openEditor() {
    cell.open("PlcForm");
    tap("Ladder Logic");
    ASSERT_EQ(QString(page()->metaObject()->className()), "PlcProgramForm");
  }

  PendantCell cell{registerIocommPages};
  VSystem& system = cell.system();
};

TEST_F(PlcPages, ALatchWithATimerIsDrawnSentAndWatched) {
  openEditor();
  cell.screenshot("plc-program-example");
  // Down to the END row, then one rung after another above it.
  while (ladder()->rowCount() > 1) {
    click(0, 0);
    tap("Delete Row");
  }
  EXPECT_THAT(ui::takeMessages(), testing::IsEmpty());
  click(0, 0);
  for (int i = 0; i < 4; ++i) tap("Insert Row");
  ASSERT_EQ(ladder()->rowCount(), 5);

  // Row 0: X20 and not X21 keep M0; row 1: M0 beside X20; row 2: M0 runs T0 for a second; row 3: T0 gives Y20.
  click(0, 0);
  tap("| |");
  tap("|/|");
  tap("( )");
  element(0, 0, "X", "20");
  element(0, 1, "X", "21");
  element(0, 5, "M", "0");
  click(1, 0);
  tap("| |");
  click(0, 1);
  tap("|");
  element(1, 0, "M", "0");
  click(2, 0);
  tap("| |");
  tap("TMR");
  finish(ui::findField(page(), "  K"), "10");
  element(2, 0, "M", "0");
  click(3, 0);
  tap("| |");
  tap("( )");
  element(3, 0, "T", "0");
  element(3, 5, "Y", "20");
  cell.screenshot("plc-program-drawn");
  EXPECT_EQ(at(0, 5).ins.ele, (PlcEle{PlcEle::M, 0}));
  EXPECT_EQ(at(2, 5).ins.k, 10);
  EXPECT_EQ(cell.page().text(), "Ladder Logic*");

  ui::answer("Yes");
  tap("Download");
  EXPECT_TRUE(cell.waitForLog("Instruction list build completed and reloaded")) << cell.controller().log();
  EXPECT_EQ(cell.files().read("plc/plc_prg.lst"),
            "LD X20\nOR M0\nANI X21\nOUT M0\nLD M0\nTMR T0 K10\nLD T0\nOUT Y20\nEND\n");
  EXPECT_EQ(cell.page().text(), "Ladder Logic");

  tap("Online");
  EXPECT_FALSE(ui::isEnabled(page(), "Download"));
  UILDView* online = ladder();
  // Nothing is edited while online, not even by the Delete key.
  click(0, 0);
  QTest::keyClick(page(), Qt::Key_Delete);
  EXPECT_TRUE(at(0, 0).isContact());
  force(16, "ON");
  cell.open(Tab::App);
  EXPECT_TRUE(cell.waitFor([&] { return at(online, 0, 0).active && at(online, 0, 5).active; }));
  force(16, "OFF");
  cell.open(Tab::App);
  EXPECT_TRUE(
      cell.waitFor([&] { return at(online, 3, 5).active && !at(online, 0, 0).active && at(online, 1, 0).active; }));
  cell.screenshot("plc-program-online");
  bool output = false;
  ASSERT_TRUE(rpc_io_read_do(system.rpc, 16, output));
  EXPECT_TRUE(output);

  tap("Online");
  EXPECT_FALSE(at(3, 5).active);
  cell.page().pop();
  ui::settle();
  QTableWidget* outputs = nullptr;
  ui::tapRow(page()->findChild<QListWidget*>(), 1);
  for (QTableWidget* table : page()->findChildren<QTableWidget*>()) {
    if (table->isVisible()) outputs = table;
  }
  ASSERT_NE(outputs, nullptr);
  EXPECT_EQ(outputs->verticalHeaderItem(2)->text(), "20");
  EXPECT_TRUE(cell.waitFor([&] { return outputs->item(2, 0)->text() == "1"; }));
  cell.screenshot("plc-elements");

  ASSERT_TRUE(rpc_io_write_di(system.rpc, 17, true));
  EXPECT_TRUE(cell.waitFor([&] { return outputs->item(2, 0)->text() == "0"; }));
}

// The element buttons show the element of the chosen cell, and only it: also after a tap that cannot change it, as
// when monitoring has begun since the panel was last refreshed.
TEST_F(PlcPages, TheElementButtonsShowTheCellsElementAlone) {
  openEditor();
  const auto checked = [this] {
    QStringList names;
    for (const QPushButton* button : ui::finish::visibleIn<QPushButton>(page())) {
      if (button->property("cid").isValid() && button->isChecked()) names << button->text();
    }
    return names;
  };
  click(3, 5);
  ASSERT_EQ(at(3, 5).ins.ele, (PlcEle{PlcEle::Y, 240}));
  EXPECT_THAT(checked(), testing::ElementsAre("Y"));
  tap("X");
  EXPECT_EQ(at(3, 5).ins.ele, (PlcEle{PlcEle::X, 240}));
  EXPECT_THAT(checked(), testing::ElementsAre("X"));
  cell.screenshot("plc-program-coil-x");

  ladder()->setOnline(true);
  tap("M");
  EXPECT_EQ(at(3, 5).ins.ele.type, PlcEle::X);
  EXPECT_THAT(checked(), testing::ElementsAre("X"));
}

// However many rungs are inserted, the ladder stays clear of the element panel and every rung can be scrolled to.
TEST_F(PlcPages, InsertedRungsCanAllBeScrolledTo) {
  openEditor();
  auto* view = ladder()->findChild<QGraphicsView*>();
  click(2, 0);
  const QWidget* panel = page()->findChildren<UINumEdit*>().first()->parentWidget();
  for (int i = 0; i < 7; ++i) tap("Insert Row");
  cell.refresh();
  cell.screenshot("plc-program-seven-rows");
  const int rows = ladder()->rowCount();
  const QWidget* viewport = view->viewport();
  const QRect ladderArea(viewport->mapTo(page(), QPoint()), viewport->size());
  EXPECT_FALSE(ladderArea.intersects(QRect(panel->mapTo(page(), QPoint()), panel->size())))
      << "The ladder runs under the element panel";
  QScrollBar* bar = view->verticalScrollBar();
  bar->setValue(bar->maximum());
  const int width = ladder()->columnCount() * 80;
  for (const QPointF corner : {QPointF(0, (rows - 1) * 42), QPointF(width - 1, rows * 42 - 1)}) {
    EXPECT_TRUE(viewport->rect().contains(view->mapFromScene(corner))) << "The END rung cannot be reached";
  }
  cell.screenshot("plc-program-seven-rows-scrolled");
}

TEST_F(PlcPages, AFailedBuildSendsNothingAndKeepsTheDrawing) {
  openEditor();
  const std::string before = cell.files().read("plc/plc_prg.lst");
  click(0, 0);
  tap("Insert Row");
  click(0, 0);
  tap("( )");
  ui::answer("Yes");
  tap("Download");
  EXPECT_TRUE(cell.waitForLog("Line 1: the coil output cannot be connected directly to the left rail"));
  EXPECT_EQ(cell.files().read("plc/plc_prg.lst"), before);
  EXPECT_TRUE(at(0, 5).isCoil());
  EXPECT_EQ(cell.page().text(), "Ladder Logic*");

  // The END row takes no symbol, and the Delete key does nothing without a selection.
  click(ladder()->rowCount() - 1, 0);
  tap("| |");
  EXPECT_TRUE(cell.waitForLog("The last line cannot be edited"));
}

/// The language of the test's parameter, installed before the pages are built.
struct InLanguage {
  ui::Language language{testing::WithParamInterface<const char*>::GetParam()};
};

/// The editor as an operator of each language sees it.
class PlcPagesIn : public testing::WithParamInterface<const char*>, protected InLanguage, public PlcPages {
 protected:
  static QString text(const char* source) { return QCoreApplication::translate("PlcProgramForm", source); }
};

// The keyboard opens under the element panel's number and constant without lifting the page: its title row and the
// tabs stay below the status bar, and the field stays in sight.
TEST_P(PlcPagesIn, TheKeyboardLeavesThePageWhereItIs) {
  const QString locale = GetParam();
  cell.open("PlcForm");
  tap(QCoreApplication::translate("PlcForm", "Ladder Logic"));
  ASSERT_EQ(QString(page()->metaObject()->className()), "PlcProgramForm");
  click(0, 0);
  tap("| |");
  tap("TMR");
  QWidget* window = cell.screen();
  const int pageTop = page()->mapTo(window, QPoint()).y();
  const std::pair<const char*, QWidget*> fields[] = {{"number", page()->findChildren<UINumEdit*>().value(0)},
                                                     {"k", ui::findField(page(), text("  K"))}};
  for (const auto& [name, field] : fields) {
    ASSERT_NE(field, nullptr) << name;
    ui::tap(field);
    ASSERT_TRUE(cell.form().isInputPanelVisible()) << name;
    cell.screenshot(QString("%1-plc-program-keyboard-%2").arg(locale, name));
    EXPECT_EQ(page()->mapTo(window, QPoint()).y(), pageTop) << name;
    const QWidget* keyboard = cell.form().findChild<UIKeyboard*>();
    EXPECT_LE(field->mapTo(window, QPoint(0, field->height())).y(), keyboard->mapTo(window, QPoint()).y()) << name;
    field->clearFocus();
    ui::settle();
  }
}

INSTANTIATE_TEST_SUITE_P(, PlcPagesIn, testing::Values("en", "zh_CN"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
