#include "pendant/kit/pages/select_view_controller.h"

#include <QPushButton>
#include <QSignalSpy>

#include "pendant/kit/pages/split_view_controller.h"
#include "pendant/kit/pages/table_view_cell.h"
#include "pendant/kit/widgets/table_widget.h"
#include "pendant/kit/widgets/toggle.h"
#include "tests/pendant/kit/kit_fixture.h"

namespace {

using Pages = KitFixture;

/// Writes the hooks that it receives into a log.
class SpyPage : public UIViewController {
 public:
  SpyPage(const QString& title, QStringList& log) : UIViewController(title), log_(log) {}
  void viewWillAppear() override { log_ << "+" + text(); }
  void viewWillDisappear() override { log_ << "-" + text(); }
  void updateView() override { log_ << "tick " + text(); }

 private:
  QStringList& log_;
};

/// Two sections of two rows; a choice is logged and opens a page at the right.
class SplitPage : public UISplitViewController, public UITableViewDelegate {
 public:
  explicit SplitPage(QStringList& log) : log_(log) {
    setText("Settings");
    setDelegate(this);
    masterController->setup();
  }
  int numberOfSections(UITableView*) override { return 2; }
  int numberOfRowsInSection(UITableView*, int) override { return 2; }
  QString titleForHeaderInSection(UITableView*, int section) override { return section == 0 ? "Robot" : "System"; }
  float heightForHeaderInSection(UITableView*, int) override { return 28; }
  void didSelectRowAt(UITableView*, int section, int row) override {
    detailController->clearViewControllers();
    detailController->pushViewController(new SpyPage(QString("%1.%2").arg(section).arg(row), log_));
  }

 private:
  QStringList& log_;
};

TEST_F(Pages, TheStackShowsTitlesAndTellsOnlyPagesThatReallyComeAndGo) {
  ui::Screen screen(new SpyPage("A", log));
  UINavigationController& stack = screen.stack;
  EXPECT_FALSE(stack.backButton->isVisible());
  const QPointer<UIViewController> second = new SpyPage("B", log);
  stack.pushViewController(second);
  stack.pushViewController(new SpyPage("C", log));
  EXPECT_EQ(stack.text(), "C");
  EXPECT_EQ(stack.backButton->text(), "B");
  screen.tick();
  EXPECT_EQ(std::exchange(log, {}), (QStringList{"+A", "+B", "+C", "tick C"}));

  QSignalSpy changes(&stack, &UINavigationController::currentViewControllerChanged);
  stack.popToViewController(stack.topViewController());
  stack.popToRootViewController();
  ui::settle();
  EXPECT_EQ(log, (QStringList{"-C", "-B", "+A"}));
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(stack.text(), "A");
  EXPECT_FALSE(second);

  stack.popToViewController(&screen);
  stack.popViewController();
  screen.tick();
  EXPECT_EQ(stack.topViewController(), nullptr);
  EXPECT_EQ(stack.text(), "");
  EXPECT_EQ(changes.count(), 2);
}

TEST_F(Pages, TheBackButtonWidensToHoldALongTitleOnOneLine) {
  ui::Screen screen(new SpyPage("Operating Authority", log));
  screen.stack.pushViewController(new SpyPage("Select Operating Authority", log));
  ui::settle();
  const QPushButton* back = screen.stack.backButton;
  EXPECT_EQ(back->height(), 36);
  EXPECT_GT(back->width(), back->iconSize().width() + QFontMetrics(back->font()).horizontalAdvance(back->text()));
}

TEST_F(Pages, ARegisteredPageOutlivesItsPop) {
  const QPointer<UIViewController> page = new UISelectViewController;
  UISelectViewController rival;
  EXPECT_TRUE(UIViewController::cacheViewController(page));
  EXPECT_FALSE(UIViewController::cacheViewController(&rival));

  ui::Screen screen(new UIViewController("Root"));
  screen.stack.pushViewController("NoSuchPage");
  screen.stack.pushViewController("UISelectViewController");
  EXPECT_EQ(screen.stack.viewControllers().size(), 2);
  page->setText("Renamed");
  EXPECT_EQ(screen.stack.text(), "Renamed");
  ui::tap(screen.stack.backButton);
  EXPECT_EQ(screen.stack.text(), "Root");
  EXPECT_EQ(UIViewController::findViewController<UISelectViewController>(), page.data());

  UIViewController::deleteViewControllers();
  EXPECT_FALSE(page);
}

TEST_F(Pages, AListRefusesATapOnADisabledRowAndTheSplitPageHandsHooksToItsRight) {
  auto* page = new SplitPage(log);
  ui::Screen screen(page);
  UITableViewController& list = *page->masterController;
  EXPECT_EQ(list.currentIndexPath(), IndexPath());
  EXPECT_EQ(list.width(), 150);

  list.setIndexPathEnabled(1, 0, false);
  ui::tap(page, "1,0");
  EXPECT_EQ(list.currentIndexPath(), IndexPath()) << "a refused row is not marked";
  ui::tap(page, "1,1");
  ui::tap(page, "1,0");
  list.setCurrentIndexPath(1, 2);
  EXPECT_EQ(list.currentIndexPath(), (IndexPath{1, 1})) << "the mark stays on the row whose page is shown";
  list.setCurrentIndexPath(1, 0);
  screen.tick();
  EXPECT_EQ(log, (QStringList{kNotAuthorized, "+1.1", kNotAuthorized, "+1.0", "tick 1.0"}));

  // A row greyed for another reason than rights gives that reason, or says nothing.
  log.clear();
  list.setIndexPathEnabled(0, 0, false, "No such axis");
  list.setIndexPathEnabled(0, 1, false, "");
  ui::tap(page, "0,0");
  ui::tap(page, "0,1");
  list.setIndexPathEnabled(0, 0, false);
  ui::tap(page, "0,0");
  EXPECT_EQ(log, (QStringList{"No such axis", kNotAuthorized}));

  screen.stack.setUpdateAuthorityEnabled(true);
  EXPECT_TRUE(page->detailController->topViewController()->updateAuthorityEnabled());
  ui::screenshot(&screen, "kit-split");
}

TEST_F(Pages, ThePickListMovesItsMarkAndSignalsOnlyAChange) {
  auto* page = new UISelectViewController;
  page->setItems({"Operator", "Programmer", "Administrator"}, {10, 20, 30});
  page->setIcons({":/assets/icons/operator.svg", ":/assets/icons/programmer.svg", ":/assets/icons/administrator.svg"});
  page->setup();
  ui::Screen screen(page);
  const auto marked = [&](int row) {
    return static_cast<UITableViewCell*>(page->cellAt(0, row))->accessoryView->isVisible();
  };
  QSignalSpy changes(page, &UISelectViewController::currentIndexChanged);

  ui::tap(page, "Operator");
  ui::tap(page, "Administrator");
  page->setValue(99);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(page->value(), 30);
  EXPECT_TRUE(marked(2) && !marked(0));
  ui::screenshot(&screen, "kit-select");

  screen.stack.pushViewController(new UIViewController);
  screen.stack.popViewController();
  EXPECT_TRUE(ui::waitFor([&] { return page->currentIndexPath() == IndexPath(); })) << "The highlight fades";

  page->setSelectedIndex(-1);
  EXPECT_EQ(page->selectedText(), "");
  EXPECT_EQ(page->value(), 0);
}

TEST_F(Pages, TheWheelMovesTheSelectionOfAFocusedTableUpToItsEnds) {
  auto* table = new UITableWidget;
  table->setColumns({{"Name"}});
  table->setRowCount(2);
  auto* page = new UIViewController;
  page->setContentView(table);
  ui::Screen screen(page);
  table->setFocus();
  table->setCurrentCell(-1, -1);

  QList<int> rows;
  for (const bool down : {false, false, true, true, false}) {
    screen.stack.wheelScroll(down);
    rows << table->currentRow();
  }
  EXPECT_EQ(rows, (QList{0, 0, 1, 1, 0}));
}

}  // namespace
