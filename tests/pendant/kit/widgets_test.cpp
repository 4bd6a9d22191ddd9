#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "pendant/kit/dialogs/combo.h"
#include "pendant/kit/icons.h"
#include "pendant/kit/keyboard/numpad.h"
#include "pendant/kit/pages/table_view_cell.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/action_bar.h"
#include "pendant/kit/widgets/button.h"
#include "pendant/kit/widgets/check_box.h"
#include "pendant/kit/widgets/form_widget.h"
#include "pendant/kit/widgets/num_edit.h"
#include "pendant/kit/widgets/segmented_control.h"
#include "pendant/kit/widgets/side_menu.h"
#include "pendant/kit/widgets/table_widget.h"
#include "pendant/kit/widgets/toggle.h"
#include "tests/pendant/kit/kit_fixture.h"

namespace {

/// A page that holds the widgets one below the other.
UIViewController* pageOf(const QList<QWidget*>& widgets) {
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins({});
  for (QWidget* widget : widgets) column->addWidget(widget);
  auto* page = new UIViewController("Widgets");
  page->setContentView(content);
  return page;
}

TEST(ActionBar, PagesThroughItsItemsAndReportsPositions) {
  auto* bar = new UIActionBar;
  ui::Screen screen(pageOf({bar}));
  QSignalSpy clicks(bar, &UIActionBar::buttonClicked);
  bar->setItems({"A", "B", "C", "D", "E", "F", "G"});
  EXPECT_EQ(ui::findButton(bar, "nextActions"), nullptr);

  bar->setItems({"Edit", "12-Point Calib", "Reset all the counters", "D", "E", "F", "G", "H", "I"});
  ui::screenshot(&screen, "kit-action-bar");
  EXPECT_EQ(ui::clippedTexts(&screen), QStringList());
  EXPECT_EQ(ui::findButton(bar, "previousActions"), nullptr);
  ui::tap(bar, "nextActions");
  EXPECT_EQ(ui::texts(bar), (QStringList{"H", "I"}));
  EXPECT_EQ(ui::findButton(bar, "nextActions"), nullptr);
  EXPECT_EQ(bar->button(0)->size(), QSize(100, 40));
  ui::tap(bar, "H");
  EXPECT_EQ(clicks.takeFirst()[0], 0);

  bar->setActionEnabled({-1, 7}, false);
  EXPECT_EQ(bar->button(7), nullptr);
}

TEST(ActionBar, WidensAButtonWhoseTextNeedsItAndSharesTheRoomWhenShort) {
  auto* bar = new UIActionBar;
  ui::Screen screen(pageOf({bar}));
  const QString kLong = "Fetch Cur Joints";
  bar->setItems({"Edit", kLong, "Save"});
  ui::settle();
  const int ownWidth = QFontMetrics(bar->button(1)->font()).horizontalAdvance(kLong);
  EXPECT_EQ(bar->button(0)->width(), 100);
  EXPECT_GT(bar->button(1)->width(), ownWidth);

  bar->setItems(QVector<QString>(UIActionBar::kButtonCount, kLong).toList());
  ui::settle();
  EXPECT_LE(bar->button(UIActionBar::kButtonCount - 1)->geometry().right(), bar->width());
  EXPECT_EQ(ui::clippedTexts(&screen), QStringList());
}

TEST(ClippedTexts, AreSeenInButtonsTabsAndTableHeaders) {
  const QString kLong = "Reset all the counters of the cell";
  const auto sized = [](QWidget* widget, int width) {
    widget->setFixedSize(width, Look::kRowHeight);
    return widget;
  };
  auto* tabs = new QTabBar;
  tabs->setElideMode(Qt::ElideRight);
  tabs->setUsesScrollButtons(false);
  tabs->addTab("Short");
  tabs->addTab(kLong);
  auto* table = new QTableWidget(1, 2);
  table->setHorizontalHeaderLabels({"No", kLong});
  table->horizontalHeader()->resizeSection(1, 80);
  ui::Screen screen(pageOf({sized(new QPushButton("Plain " + kLong), 120), sized(new QPushButton("Fits"), 120),
                            sized(new UIButton("Shrinks " + kLong), 300), sized(new UIButton("Cut " + kLong), 40),
                            sized(new QCheckBox("Checked " + kLong), 120), sized(tabs, 200), table}));
  EXPECT_THAT(ui::clippedTexts(&screen),
              testing::UnorderedElementsAre("Plain " + kLong, "Cut " + kLong, "Checked " + kLong, kLong, kLong));
}

/// A view that draws a box at the given place, as a custom view of a page does.
class BoxView : public QWidget {
 public:
  explicit BoxView(QRect box) : box_(box) { setFixedHeight(60); }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(box_, Qt::darkYellow); }

 private:
  QRect box_;
};

TEST(Flaws, AreSeenWhereAPageMixesLanguagesCutsAHeaderByItsPaddingOrScrollsATableThatCouldFit) {
  const auto flaw = [](const char* kind, const QString& text) { return QString(kind) + ": " + text; };
  const auto flawsIn = [&](const QString& locale) {
    auto* table = new QTableWidget(1, 2);
    table->setHorizontalHeaderLabels({"Name", "Date and Time"});
    table->setItem(0, 0, new QTableWidgetItem("DEMO"));
    table->horizontalHeader()->setStretchLastSection(false);
    table->setFixedWidth(400);
    // The second header's text fits its section, but not within the padding of the style sheet.
    table->setStyleSheet("QHeaderView::section { padding: 6px 7px; }");
    table->setColumnWidth(0, 330);
    table->setColumnWidth(1, QFontMetrics(table->horizontalHeader()->font()).horizontalAdvance("Date and Time") + 4);
    auto* picture = new QLabel;
    picture->setPixmap(UIGlobal::createPixmap(":/assets/images/pallet_assist.svg", UIGlobal::kUntinted, {120, 90}));
    ui::setInterfaceLanguage(locale);
    const ui::Screen screen(pageOf({new QLabel("编号 (ID)"), new QLabel("空走距离 (GAP), mm/s"),
                                    new QLabel("about 1 m"), new QPushButton("X1 Rz(deg)"), picture, table}));
    QStringList flaws;
    for (const ui::Flaw& flaw : ui::flaws(&screen)) flaws << flaw.kind + ": " + flaw.text;
    ui::setInterfaceLanguage("en");
    return flaws;
  };
  EXPECT_THAT(flawsIn("en"),
              testing::UnorderedElementsAre(flaw("language", "编号 (ID)"), flaw("language", "空走距离 (GAP), mm/s"),
                                            flaw("padding", "Date and Time"), flaw("scrolls", "Date and Time")));
  EXPECT_THAT(flawsIn("zh_CN"),
              testing::UnorderedElementsAre(flaw("language", "Widgets"), flaw("language", "about 1 m"),
                                            flaw("language", "Reference"), flaw("language", "Transit"),
                                            flaw("language", "Pre point"), flaw("language", "Leave point"),
                                            flaw("language", "Date and Time"), flaw("language", "Name"),
                                            flaw("padding", "Date and Time"), flaw("scrolls", "Date and Time")));
}

TEST(Flaws, AreSeenWhereARowLiesUnderAButtonAndACustomViewDrawsBeyondItselfOrUnderTheActionBar) {
  auto* list = new QListWidget;
  list->addItems({"Home1", "Home2", "Home3"});
  list->setFixedHeight(120);
  auto* page = new UIViewController("Widgets");
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins({});
  column->addWidget(list);
  column->addWidget(new BoxView({-10, 10, 50, 30}));  // Begins left of its own area.
  // A view that names where its items belong, with one beside it.
  auto* plate = new BoxView({0, 0, 10, 10});
  plate->setProperty("drawnCanvas", QRect(0, 0, 100, 50));
  plate->setProperty("drawnItems", QVariantList{QRect(10, 10, 20, 20), QRect(120, 10, 20, 20)});
  column->addWidget(plate);
  auto* bar = new UIActionBar;
  bar->setItems({"Cancel"});
  column->addWidget(bar);
  page->setContentView(content);
  ui::Screen screen(page);
  // A button laid over the list's second row, and a view that draws down into the bar below it.
  auto* over = new QPushButton("Cancel", content);
  over->setGeometry(list->visualItemRect(list->item(1)).translated(list->viewport()->mapTo(content, QPoint())));
  over->show();
  auto* low = new BoxView({0, 10, 50, 40});
  low->setParent(content);
  low->setGeometry(QRect(bar->mapTo(content, QPoint()) - QPoint(0, 30), QSize(200, 60)));
  low->show();
  low->stackUnder(bar);
  ui::settle();
  const QList<ui::Flaw> flaws = ui::flaws(&screen);
  const auto kinds = [&](const QString& kind) {
    QStringList texts;
    for (const ui::Flaw& flaw : flaws) {
      if (flaw.kind == kind) texts << flaw.text;
    }
    return texts;
  };
  EXPECT_THAT(kinds("under button"), testing::ElementsAre("Home2"));
  EXPECT_THAT(kinds("drawn outside"),
              testing::UnorderedElementsAre("BoxView: beyond its area", "BoxView: under UIActionBar",
                                            "UIActionBar: over BoxView", "BoxView: beyond its canvas"));
}

TEST(Flaws, AreSeenWhereAScrollBarHasNothingToScrollTo) {
  auto* list = new QListWidget;
  list->addItem("One");
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  const auto textView = [](const QString& text) {
    auto* view = new QPlainTextEdit(text);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    return view;
  };
  // Only blanks reach beyond the first view; the second has text there.
  const ui::Screen screen(pageOf({list, textView(QString("EOF").leftJustified(300)), textView(QString(300, 'W'))}));
  QStringList idle;
  for (const ui::Flaw& flaw : ui::flaws(&screen)) {
    if (flaw.kind == "idle bar") idle << flaw.text;
  }
  EXPECT_THAT(idle, testing::UnorderedElementsAre("QListWidget up and down", "QPlainTextEdit sideways"));
}

TEST(ClippedTexts, AreSeenWhereAFormScrollsSidewaysACellOrComboShortensATextAndAListRowRunsUnderTheBar) {
  const auto flawsOf = [](const QList<QWidget*>& widgets) {
    const ui::Screen screen(pageOf(widgets));
    return ui::flaws(&screen);
  };
  const auto flaw = [](const char* kind, const QString& text) { return ui::Flaw{kind, text, "UIViewController"}; };

  auto* wide = new QWidget;
  wide->setMinimumWidth(900);
  auto* scroller = new QScrollArea;
  scroller->setWidgetResizable(true);
  scroller->setWidget(wide);

  auto* table = new QTableWidget(1, 1);
  table->setItem(0, 0, new QTableWidgetItem("A description far too long for its column"));
  table->horizontalHeader()->setStretchLastSection(false);
  table->setColumnWidth(0, 80);
  auto* combo = new UICombo;
  combo->setItems({"A choice far too long for its combo"});
  combo->setFixedWidth(100);

  // Rows wider than their list, which cannot scroll sideways: the tick at the right of each of the two rows in sight
  // stands under the bar.
  auto* list = new QListWidget;
  list->setFixedHeight(60);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int row = 0; row < 5; ++row) {
    auto* item = new QListWidgetItem(list);
    item->setSizeHint({2000, 30});
    auto* cell = new QWidget;
    auto* line = new QHBoxLayout(cell);
    line->setContentsMargins({});
    line->addStretch();
    line->addWidget(new QLabel("tick"));
    list->setItemWidget(item, cell);
  }
  EXPECT_THAT(flawsOf({scroller, table, combo, list}),
              testing::UnorderedElementsAre(flaw("sideways", "UIViewController"),
                                            flaw("cell", "A description far too long for its column"),
                                            flaw("elided", "A choice far too long for its combo"),
                                            flaw("under bar", "tick"), flaw("under bar", "tick")));

  // A neighbour standing on a label, and a label beyond its parent's edge.
  auto* box = new QWidget;
  box->setFixedSize(300, 40);
  auto* covered = new QLabel("Under a neighbour", box);
  covered->setGeometry(0, 0, 150, 30);
  auto* neighbour = new QPushButton("Above", box);
  neighbour->setGeometry(60, 0, 100, 30);
  auto* beyond = new QLabel("Past the edge", box);
  beyond->setGeometry(250, 0, 120, 30);
  EXPECT_THAT(flawsOf({box}),
              testing::UnorderedElementsAre(flaw("covered", "Under a neighbour"), flaw("outside", "Past the edge")));
}

TEST(ActionBar, OneFoldableButtonIsDownAtATime) {
  auto* bar = new UIActionBar;
  ui::Screen screen(pageOf({bar}));
  bar->setItems({"Insert", "Debug", "Plain"});
  bar->setFoldable(0, true);
  bar->setFoldable(1, true);
  const auto arrow = [&](int position) { return bar->button(position)->icon().pixmap(24).toImage(); };
  const QImage folded = arrow(0);

  ui::tap(bar, "Insert");
  EXPECT_NE(arrow(0), folded);
  ui::tap(bar, "Debug");
  ui::tap(bar, "Plain");
  EXPECT_FALSE(bar->button(0)->isChecked());
  EXPECT_TRUE(bar->button(1)->isChecked());
  EXPECT_EQ(arrow(0), folded);
}

TEST(SideMenu, ReportsIdsAndCanBeRefilled) {
  auto* menu = new UISideMenu;
  ui::Screen screen(pageOf({menu}));
  menu->setItems({"Old"});
  menu->setItems({"Copy", "Paste", "Move pointer to cursor"}, {7, 8, 9});
  ui::screenshot(&screen, "kit-side-menu");
  EXPECT_EQ(ui::texts(menu), menu->items());
  EXPECT_EQ(menu->button(2)->x(), menu->button(0)->x());

  QSignalSpy pressed(menu, &UISideMenu::itemPressed);
  QSignalSpy clicked(menu, &UISideMenu::itemClicked);
  ui::tap(menu, "Paste");
  EXPECT_EQ(pressed.takeFirst()[0], 8);
  EXPECT_EQ(clicked.takeFirst()[0], 8);
  EXPECT_EQ(menu->findButtonById(9), menu->button(2));
  menu->adjustWidth(215);
  EXPECT_EQ(menu->button(0)->width(), 100);
  menu->setItems({"Copy", "Paste"});
  EXPECT_EQ(menu->button(1)->width(), 100);
}

TEST(FormWidget, HoldsWorkingFieldsAndHidesWholeRows) {
  auto* segments = new UISegmentedControl;
  segments->setItems({"Joint", "World", "Tool"});
  auto* form = new UIFormWidget;
  form->addRow("Frame", segments);
  form->addRow("Speed", VUtils::createSpin(0, 100), "%");
  form->addRow("Enabled", VUtils::createToggle());
  form->addRow("Backup", VUtils::createCheckBox("Include debug information"));
  ui::Screen screen(pageOf({form}));

  QSignalSpy changes(segments, &UISegmentedControl::currentIndexChanged);
  segments->setSelectedIndex(1);
  ui::tap(form, "Tool");
  ASSERT_EQ(changes.count(), 1);
  EXPECT_EQ(changes[0][0], 2);
  for (const char* label : {"Enabled", "Backup"}) {
    ui::fill(form, label, "on");
    EXPECT_EQ(ui::fieldText(form, label), "on");
  }
  ui::screenshot(&screen, "kit-form-widget");

  form->setRowVisible(1, false);
  form->setRowVisible(9, false);
  EXPECT_THAT(ui::texts(form), testing::Not(testing::Contains(testing::AnyOf("Speed", "%"))));
}

TEST(NumEdit, ShowsAndReadsThroughItsRatioAndBase) {
  UINumEdit edit;
  edit.setRatio(1000);
  edit.setValue(0.00025);
  EXPECT_EQ(edit.text(), "0.25");
  EXPECT_DOUBLE_EQ(edit.doubleValue(), 0.00025);
  // A text that is no number reads as the value that was set, never as 0.
  for (const char* text : {"", "abc", "nan", "inf", "1e999"}) {
    edit.setText(text);
    EXPECT_DOUBLE_EQ(edit.doubleValue(), 0.00025) << text;
  }
  UINumEdit unset;
  unset.setText("abc");
  EXPECT_EQ(unset.doubleValue(), 0) << "Without a value set there is nothing else to read";

  edit.setRatio(1);
  edit.setFormat('d');
  edit.setValue(0.1234567);
  EXPECT_EQ(edit.text(), "0.123457");
  edit.setNumberBase(16);
  edit.setValue(255);
  EXPECT_EQ(edit.text(), "ff");
  EXPECT_EQ(edit.intValue(), 255);

  // Poses keep their trailing zeros, and no "-0.000".
  UINumEdit pose;
  pose.setRatio(1e6);
  pose.showThreeDecimals();
  for (const auto& [value, shown] : {std::pair{0.00001, "10.000"}, std::pair{-1e-10, "0.000"}}) {
    pose.setValue(value);
    EXPECT_EQ(pose.text(), shown) << value;
  }
}

using NumberRefusal = KitFixture;

// What is typed over a value must be a number of the field's kind. Anything else is refused where the edit ends: the
// edit says so and shows the value again, which is also what its readers take until then.
TEST_F(NumberRefusal, ATextThatIsNoNumberOfTheFieldsKindGivesWayToTheValueBefore) {
  struct Case {
    const char* typed;
    bool whole;     ///< Typed into an edit told to hold whole numbers, else into one that holds decimals.
    bool accepted;  ///< Else refused.
  };
  for (const Case each :
       {Case{"abc", true, false}, Case{"3.7", true, false}, Case{"99999999999", true, false}, Case{"", true, false},
        Case{"-12", true, true}, Case{"abc", false, false}, Case{"nan", false, false}, Case{"1e999", false, false},
        Case{"3.7", false, true}, Case{"99999999999", false, true}}) {
    UINumEdit edit;
    if (each.whole) edit.holdNumbers(UINumEdit::Kind::Whole);
    // An int shown in a decimal edit, as a zero mark starts at 0, makes no whole-number edit of it.
    edit.setValue(5);
    const QString before = edit.text();
    const auto read = [&] { return each.whole ? double(edit.intValue()) : edit.doubleValue(); };
    ui::type(&edit, each.typed);
    if (!each.accepted) {
      EXPECT_EQ(read(), 5) << "While " << each.typed << " is typed";
    }
    log.clear();
    emit edit.editingFinished();
    EXPECT_EQ(edit.text(), each.accepted ? QString(each.typed) : before) << each.typed;
    EXPECT_EQ(log, each.accepted ? QStringList() : QStringList{"illegal data format"}) << each.typed;
    EXPECT_EQ(read(), each.accepted ? QString(each.typed).toDouble() : 5) << each.typed;
  }

  // A 64-bit field takes what an int cannot hold, but no fraction; a hexadecimal one takes its digits.
  UINumEdit counts;
  counts.holdNumbers(UINumEdit::Kind::Long);
  counts.setValue(qint64{7});
  for (const auto& [typed, accepted] : {std::pair{"99999999999", true}, std::pair{"3.7", false}}) {
    ui::type(&counts, typed);
    EXPECT_EQ(counts.acceptInput(), accepted) << typed;
  }
  EXPECT_EQ(counts.longValue(), 99999999999);
  // A whole number that its field cuts takes decimals and loses them toward zero, also beyond the ratio; what is no
  // number it still refuses.
  UINumEdit cut;
  cut.holdNumbers(UINumEdit::Kind::Cut);
  cut.setValue(4);
  const struct {
    const char* typed;
    double ratio;
    qint64 whole;  ///< What the edit reads; 4, the value before, for a refused text.
  } cuts[] = {{"-3.9", 1, -3}, {"2.7", 1, 2}, {"-", 1, 4}, {"0.29", 0.01, 29}, {"-99999999999.5", 1, -99999999999}};
  for (const auto& each : cuts) {
    cut.setRatio(each.ratio);
    ui::type(&cut, each.typed);
    EXPECT_EQ(cut.acceptInput(), each.whole != 4) << each.typed;
    EXPECT_EQ(cut.longValue(), each.whole) << each.typed;
    cut.setRatio(1);
    cut.setValue(4);
  }
  ui::type(&cut, "-99999999999.5");
  EXPECT_EQ(cut.intValue(), INT_MIN);
  UINumEdit hex;
  hex.setNumberBase(16);
  hex.setValue(qint64{255});
  ui::type(&hex, "1f");
  EXPECT_TRUE(hex.acceptInput());
  EXPECT_EQ(hex.longValue(), 31);
}

// An edit that its page empties holds nothing: it reads 0, and a text that is no number gives way to the blank.
TEST_F(NumberRefusal, AnEmptiedEditReadsZeroAndKeepsNothingOfItsValueBefore) {
  UINumEdit edit;
  edit.setRatio(1000);
  edit.setValue(0.35);
  edit.clear();
  EXPECT_EQ(edit.text(), "");
  EXPECT_EQ(edit.doubleValue(), 0);
  EXPECT_EQ(edit.intValue(), 0);
  ui::type(&edit, "abc");
  EXPECT_EQ(edit.doubleValue(), 0);
  EXPECT_FALSE(edit.acceptInput());
  EXPECT_EQ(edit.text(), "");
  EXPECT_EQ(log, QStringList{"illegal data format"});
}

// A table column of numbers refuses an edit that is no number: the cell keeps its text.
TEST_F(NumberRefusal, ATableColumnOfNumbersKeepsItsTextForOneThatIsNone) {
  UITableWidget table;
  table.setColumns({{"Name"}, {"X(mm)"}, {"Count"}});
  table.holdNumbers(1, UINumEdit::Kind::Decimal);
  table.holdNumbers(2, UINumEdit::Kind::Whole);
  table.setRowCount(1);
  for (int column = 0; column < 3; ++column) table.setValue(0, column, "12");
  table.resize(400, 200);
  table.show();
  ui::settle();
  struct Case {
    int column;
    const char* typed;
    const char* kept;
  };
  for (const Case each :
       {Case{1, "abc", "12"}, Case{1, "3.7", "3.7"}, Case{2, "3.7", "12"}, Case{2, "4", "4"}, Case{0, "abc", "abc"}}) {
    log.clear();
    table.openEditor(0, each.column);
    ui::enter(each.typed);
    EXPECT_EQ(table.value(0, each.column), each.kept) << each.column << " " << each.typed;
    EXPECT_EQ(log.isEmpty(), QString(each.kept) == each.typed) << each.column << " " << each.typed;
  }
}

TEST(NumEdit, ItsRangeTakesAPointInEveryLanguage) {
  QLocale::setDefault(QLocale::German);
  UINumEdit edit;
  edit.setRange(1, 10, 2);
  QTest::keyClicks(&edit, "-2,x.567");
  EXPECT_EQ(edit.text(), "2.56");
  QLocale::setDefault(QLocale::c());
}

TEST(Combo, OpensAListAndSignalsOnlyAChange) {
  UICombo* combo = VUtils::createCombo({"Sine", "Circle", "Tool & Seam"}, {1, 2, 4});
  ui::Screen screen(pageOf({combo}));
  QSignalSpy changes(combo, &UICombo::currentIndexChanged);

  ui::answer([&](UIDialog& dialog) {
    EXPECT_EQ(dialog.size(), QSize(400, 200));
    ui::screenshot(&screen, "kit-combo");
    ui::tap(&dialog, "Tool & Seam");
  });
  ui::tap(combo);
  ui::answer("Cancel");
  ui::tap(combo);
  combo->setCurrentValue(3);
  EXPECT_EQ(combo->currentValue(), 4);
  EXPECT_EQ(changes.count(), 1);

  combo->setCurrentIndex(5);
  EXPECT_EQ(combo->currentText(), "");
  EXPECT_EQ(combo->currentValue(), 0);
}

TEST(Combo, SurvivesBeingDeletedUnderItsOpenList) {
  UICombo* combo = VUtils::createCombo({"MOVJ", "MOVL"});
  ui::answer([&](UIDialog& dialog) {
    delete combo;
    ui::tap(&dialog, "MOVL");
  });
  combo->click();
}

// The arrows and the wheel move a long list, and no row reaches under its scroll bar, not even one too long for it.
TEST(Combo, ALongListScrollsAndKeepsItsRowsBesideTheBar) {
  QStringList items;
  for (int tool = 1; tool <= 16; ++tool) items << QString("T%1").arg(tool);
  items[2] += " ABCDEFGHIJKLMNOPQRSTUVWXYZ ABCDEFGHIJKLMNOP";
  UICombo* combo = VUtils::createCombo(items);
  combo->setCurrentIndex(2);
  ui::Screen screen(pageOf({combo}));

  ui::answer([&](UIDialog& dialog) {
    auto* list = dialog.findChild<QListWidget*>();
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    const int room = list->viewport()->width();
    int titlesStart = -1;
    for (auto* cell : list->findChildren<UITableViewCell*>()) {
      const QWidget* mark = cell->accessoryView;
      EXPECT_LE(cell->geometry().right(), room) << qPrintable(cell->textLabel->text());
      if (titlesStart < 0) titlesStart = cell->textLabel->x();
      EXPECT_EQ(cell->textLabel->x(), titlesStart) << qPrintable(cell->textLabel->text());
      if (!mark->isVisible()) continue;
      EXPECT_LE(mark->mapTo(list->viewport(), mark->rect().bottomRight()).x(), room)
          << qPrintable(cell->textLabel->text());
    }
    ui::screenshot(&dialog, "kit-combo-long");

    bar->setValue(0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, {bar->width() / 2, bar->height() - 12});
    const int afterArrow = bar->value();
    EXPECT_GT(afterArrow, 0);
    const QPointF middle = QRectF(list->viewport()->rect()).center();
    QWheelEvent notch(middle, list->viewport()->mapToGlobal(middle.toPoint()), {},
                      {0, -QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &notch);
    EXPECT_GT(bar->value(), afterArrow);
    ui::tap(&dialog, "Cancel");
  });
  ui::tap(combo);
}

TEST(Numpad, OffersOnlyTheKeysOfItsType) {
  UINumpad pad;
  pad.show();
  const auto usable = [&](UINumpad::Type type) {
    pad.setType(type);
    QStringList keys{"7", "+/-", ".", "enter"};
    keys.erase(std::remove_if(keys.begin(), keys.end(), [&](auto& key) { return !ui::isEnabled(&pad, key); }),
               keys.end());
    return keys.join(' ');
  };
  EXPECT_EQ(usable(UINumpad::Disabled), "enter");
  EXPECT_EQ(usable(UINumpad::Integer), "7 +/- enter");
  EXPECT_EQ(usable(UINumpad::Unsigned), "7 enter");
  EXPECT_EQ(usable(UINumpad::Real), "7 +/- . enter");
}

}  // namespace

// The marked item is a choice like any other: the list closes without a change, and leaves no pop-up open that would
// swallow the tap after it.
TEST(Combo, ATapOnTheMarkedItemClosesTheListAndTheNextTapActs) {
  UICombo* combo = VUtils::createCombo({"FWD", "BWD"});
  auto* button = new QPushButton("Ok");
  ui::Screen screen(pageOf({combo, button}));
  QSignalSpy changes(combo, &UICombo::currentIndexChanged);
  QSignalSpy clicks(button, &QPushButton::clicked);

  for (const QString item : {"FWD", "BWD", "BWD"}) {
    const qsizetype before = clicks.count();
    ui::answer([&, item](UIDialog& dialog) {
      for (auto* cell : dialog.findChildren<UITableViewCell*>()) {
        if (cell->textLabel->text() == item) ui::tapOnScreen(cell);
      }
      EXPECT_FALSE(dialog.isVisible()) << qPrintable(item);
      ui::tapOnScreen(button);
    });
    ui::tapOnScreen(combo);
    EXPECT_EQ(combo->currentText(), item);
    EXPECT_EQ(clicks.count(), before + 1) << "The tap after picking " << qPrintable(item) << " was lost";
  }
  EXPECT_EQ(changes.count(), 1);
}
