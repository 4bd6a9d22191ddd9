#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>

#include "pendant/kit/forms/menu_page.h"
#include "pendant/kit/forms/settings_page.h"
#include "pendant/kit/forms/table_page.h"
#include "pendant/kit/forms/teach_points_page.h"
#include "pendant/kit/widgets/check_box.h"
#include "pendant/kit/widgets/table_widget.h"
#include "rpc/function.h"
#include "tests/pendant/kit/kit_fixture.h"

namespace {

using testing::Contains;
using testing::Not;

enum class Link : std::int32_t { Tcp = 5, Serial = 9 };

struct Config {
  double delay = 0.25;
  std::int32_t enabled = 1;
  Link link = Link::Tcp;
  std::uint16_t port = 502;
  char name[8] = "cell";
  rpc_text<16> description{"root pass"};
  struct {
    double low, high;
  } limits[2] = {{-1, 1}, {-2, 2}};
  std::int32_t unshown = 0;
};

/// The controller's side of the records.
struct Controller {
  std::array<Config, 3> records;
  bool answers = true;
  bool accepts = true;

  bool read(int index, Config& record) const { return answers && (record = records.at(index), true); }
  bool write(int index, const Config& record) { return accepts && (records.at(index) = record, true); }
};

class ConfigPage : public SettingsPage<Config> {
 public:
  explicit ConfigPage(Controller& controller) : SettingsPage("Motion Config") {
    store = {
        .read = [&](Config& record) { return controller.read(0, record); },
        .write = [&](const Config& record) { return controller.write(0, record); },
        .refusal = [](const Config& record) { return record.delay < 0 ? "Negative delay" : ""; },
        .texts = {.readFailed = "Cannot read", .saved = "Saved", .saveFailed = "Cannot save"},
    };
    form.section("General");
    form.number("Enable delay time", &Config::delay, Unit::Milli).unit("ms");
    form.toggle("Enabled", &Config::enabled).needs(Right::Configure);
    UICombo* link = form.choice("Type", &Config::link, {"MODBUS TCP/IP", "MODBUS RTU"}, {5, 9});
    form.number("Port", &Config::port).visibleWhen([link] { return link->currentIndex() == 0; });
    form.text("Name", &Config::name);

    form.section("Joint limits").needs(Right::Factory);
    form.columnTitles({"J1", "J2"});
    form.label("Upper limit(deg)");
    for (int axis = 0; axis < 2; ++axis) form.number({}, FIELD(limits[axis].high), Unit::Degree);
    form.label("Lower limit(deg)");
    for (int axis = 0; axis < 2; ++axis) form.number({}, FIELD(limits[axis].low), Unit::Degree);
    addOkCancel();
  }
};

class NumberedPage : public RecordEditor<Config> {
 public:
  explicit NumberedPage(Controller& controller) : RecordEditor("Welding Data") {
    store = {
        .read = [&](Config& record) { return controller.read(index(), record); },
        .write = [&](const Config& record) { return controller.write(index(), record); },
        .savesFromBlank = true,
        .texts = {.question = "Change set %1?", .saved = "Set %1 saved"},
    };
    addNumberField("Number", 3);
    form.heading("Ignition");
    form.number("Ignite Job No", &Config::port);
    form.readOut("State", [&] { return controller.accepts ? "Ready" : "Busy"; });
    form.column();
    form.text("Description", &Config::description, 4);
    addSave();
  }
};

class AxesPage : public SettingsPage<Config> {
 public:
  explicit AxesPage(const QString& label) : SettingsPage("Axes") {
    store.read = [](Config& record) { return (record = {}, true); };
    form.section("General");
    form.choice(label, &Config::link, {"TCP", "RTU"}, {5, 9});
  }
};

class Forms : public KitFixture {
 protected:
  Controller controller;
  Config& stored = controller.records[0];
  ui::Screen screen{new UIViewController("Settings")};
};

TEST_F(Forms, ASaveChangesOnlyTheFieldsShownInTheirStoredUnits) {
  screen.stack.pushViewController(new ConfigPage(controller));
  ui::screenshot(&screen, "kit-settings");
  EXPECT_EQ(ui::fieldText(&screen, "Enable delay time"), "250");
  ui::fill(&screen, "Enable delay time", "12.5");
  ui::fill(&screen, "Enabled", "off");
  ui::fill(&screen, "Port", "70000");
  ui::fill(&screen, "Type", "MODBUS RTU");
  EXPECT_THAT(ui::texts(&screen), Not(Contains("Port")));
  ui::fill(&screen, "Name", "ab机器");
  ui::tap(&screen, "Joint limits");
  ui::fill(&screen, "Upper limit(deg)", "90", 1);
  ui::screenshot(&screen, "kit-settings-grid");
  EXPECT_EQ(ui::clippedTexts(&screen), QStringList());

  stored.unshown = 42;
  ui::tap(&screen, "Ok");
  EXPECT_DOUBLE_EQ(stored.delay, 0.0125);
  EXPECT_EQ(stored.enabled, 0);
  EXPECT_EQ(stored.link, Link::Serial);
  EXPECT_EQ(stored.port, 65535);
  EXPECT_STREQ(stored.name, "ab机");
  EXPECT_DOUBLE_EQ(stored.limits[1].high, std::numbers::pi / 2);
  EXPECT_EQ(stored.unshown, 42);
  EXPECT_EQ(log, QStringList{"Saved"});
  EXPECT_EQ(screen.stack.text(), "Settings");
}

TEST_F(Forms, ALabelTakesASecondLineWhereThePageIsNarrowRatherThanScrollSideways) {
  const QString text = "External Axis Mounted on TOOL0";
  for (const int width : {ui::Screen::kPageArea.width(), 420}) {
    auto* page = new AxesPage(text);
    ui::Screen narrow(page, {width, ui::Screen::kPageArea.height()});
    const QLabel* label = nullptr;
    for (const QLabel* each : page->findChildren<QLabel*>()) {
      if (each->text() == text) label = each;
    }
    ASSERT_NE(label, nullptr);
    const bool oneLine = label->width() >= label->fontMetrics().horizontalAdvance(text);
    EXPECT_EQ(oneLine, width == ui::Screen::kPageArea.width()) << width;
    for (const QScrollArea* scroller : page->findChildren<QScrollArea*>()) {
      EXPECT_EQ(scroller->horizontalScrollBar()->maximum(), 0) << width;
    }
    EXPECT_EQ(ui::clippedTexts(&narrow), QStringList()) << width;
  }
}

TEST_F(Forms, ASaveThatFailsSaysWhyAndKeepsPageAndInput) {
  screen.stack.pushViewController(new ConfigPage(controller));
  const auto attempt = [&](const QString& delay) {
    ui::fill(&screen, "Enable delay time", delay);
    ui::answer("Ok");
    ui::tap(&screen, "Ok");
  };
  attempt("-1");
  controller.accepts = false;
  attempt("1");
  controller = {.answers = false};
  attempt("2");
  EXPECT_EQ(ui::takeMessages(), (QStringList{"Negative delay", "Cannot save", "Cannot read"}));
  EXPECT_EQ(ui::fieldText(&screen, "Enable delay time"), "2");
  EXPECT_EQ(stored.delay, 0.25);
}

TEST_F(Forms, RightsReachFieldsSectionsAndCommandsWithinOneTick) {
  screen.stack.pushViewController(new ConfigPage(controller));
  granted = Right::Edit;
  screen.tick();
  ui::settle();
  EXPECT_TRUE(ui::findField(&screen, "Port")->isEnabled());
  EXPECT_FALSE(ui::findField(&screen, "Enabled")->isEnabled());
  ui::tap(&screen, "Joint limits");
  EXPECT_FALSE(ui::findField(&screen, "Lower limit(deg)", 1)->isEnabled());
  ui::screenshot(&screen, "kit-settings-disabled");

  granted = Right::None;
  ui::tap(&screen, "Ok");
  EXPECT_EQ(log, QStringList()) << "The right was gone before the button knew";
  EXPECT_FALSE(ui::isEnabled(&screen, "Ok"));
  EXPECT_TRUE(ui::isEnabled(&screen, "Cancel"));
}

TEST_F(Forms, APageThatCouldNotLoadDoesSoWhenTheConnectionReturns) {
  controller.answers = false;
  screen.stack.pushViewController(new ConfigPage(controller));
  EXPECT_EQ(log, QStringList{"Cannot read"});
  stored.port = 8080;
  controller.answers = true;
  screen.stack.refreshView();
  ui::settle();
  EXPECT_EQ(ui::fieldText(&screen, "Port"), "8080");
}

TEST_F(Forms, TheNumberChoosesTheRecordAndRightsAreCheckedAfterTheQuestion) {
  controller.records[1] = {.port = 7, .unshown = 1};
  screen.stack.pushViewController(new NumberedPage(controller));
  ui::settle();
  ui::fill(&screen, "Number", "2");
  EXPECT_EQ(ui::fieldText(&screen, "Ignite Job No"), "7");
  EXPECT_EQ(ui::fieldText(&screen, "State"), "Ready");
  ui::fill(&screen, "Description", "fillet");
  ui::screenshot(&screen, "kit-numbered");

  ui::answer("No");
  ui::tap(&screen, "Save");
  ui::answer("Yes");
  ui::tap(&screen, "Save");
  EXPECT_EQ(controller.records[1].description.view(), "fill");
  EXPECT_EQ(controller.records[1].unshown, 0);
  EXPECT_EQ(stored.description.view(), "root pass");

  ui::answer([&](UIDialog& box) {
    granted = Right::None;
    ui::tap(&box, "Yes");
  });
  ui::tap(&screen, "Save");
  EXPECT_EQ(ui::takeMessages().front(), "Change set 2?");
  EXPECT_EQ(log, (QStringList{"Set 2 saved", kNotAuthorized}));
}

class VariablesPage : public TablePage {
 public:
  VariablesPage() : TablePage("Global Integers", {{"#", 70}, {"Value", 120, Qt::AlignRight}, {"Description"}}) {
    table.setRows(1000, [this](int row) { return QStringList{QString("I[%1]").arg(row + 1), "0", memos[row]}; });
    table.setFetch(5, [this](int first, int count) { return fetched.emplace_back(first, count), online; });
    addEditCommand("Comment", 2, UIKeyboard::Letters, [this](int row, const QString& text) { memos[row] = text; });
    for (int extra = 2; extra <= 8; ++extra) {
      addCommand(QString("Extra %1").arg(extra), [this, extra] { ran = extra; }).enabledWhen([=] {
        return extra != 2;
      });
    }
  }
  using TablePage::table;

  QMap<int, QString> memos;
  std::vector<std::pair<int, int>> fetched;
  bool online = true;
  int ran = 0;
};

TEST_F(Forms, ATableFetchesOnlyTheRowsInViewAndNoneWhileEditing) {
  auto* page = new VariablesPage;
  screen.stack.pushViewController(page);
  ui::settle();
  ui::answer("Ok");
  ui::tap(page, "Comment");
  EXPECT_EQ(ui::takeMessages(), QStringList{"Please select a row first"});

  ui::tapRow(&page->table, 999);
  EXPECT_EQ(page->table.value(999, 0), "I[1000]");
  EXPECT_EQ(page->table.value(500, 0), "");
  page->fetched.clear();
  screen.tick();
  ASSERT_EQ(page->fetched.size(), 2U);
  EXPECT_EQ(page->fetched[1].first + page->fetched[1].second, 1000);

  ui::tap(page, "Comment");
  page->fetched.clear();
  screen.tick();
  EXPECT_TRUE(page->fetched.empty());
  ui::screenshot(&screen, "kit-table");
  ui::enter("parts made");
  EXPECT_EQ(page->memos[999], "parts made");

  page->online = false;
  page->fetched.clear();
  screen.tick();
  EXPECT_EQ(page->fetched.size(), 1U);
}

// Sized columns take what their titles and texts need, the free text takes the rest and is cut where it must be,
// with its whole text a tap away, and the table scrolls sideways only where not even the titles fit.
TEST_F(Forms, ColumnsShareTheWidthAndTheFreeTextIsCutWithItsWholeTextATapAway) {
  UITableWidget table;
  table.setColumns({{"#", 50}, {"A title wider than its column", 40}, {"Value", 305}, {"Description"}});
  table.setRowCount(3);
  const QString text = "Joint moves, a loop, a shift and a circle around the fixture";
  for (int row = 0; row < 3; ++row) table.setValue(row, 2, QString::number(row * 1000));
  table.setValue(1, 3, text);
  const QHeaderView& header = *table.horizontalHeader();
  struct Case {
    int width;
    bool whole;    ///< The description shows whole.
    bool scrolls;  ///< Not even the titles fit.
  };
  for (const Case each : {Case{1200, true, false}, Case{480, false, false}, Case{250, false, true}}) {
    table.resize(each.width, 200);
    table.show();
    ui::settle();
    const int room = table.viewport()->width();
    for (int column = 0; column < 4; ++column) {
      EXPECT_GE(header.sectionSize(column), header.sectionSizeHint(column)) << each.width << " " << column;
    }
    EXPECT_EQ(table.horizontalScrollBar()->maximum() > 0, each.scrolls) << each.width;
    if (!each.scrolls) {
      EXPECT_EQ(header.sectionPosition(3) + header.sectionSize(3), room) << each.width;
    }
    EXPECT_EQ(table.isCut(table.model()->index(1, 3)), !each.whole) << each.width;
    EXPECT_FALSE(table.isCut(table.model()->index(2, 2))) << each.width;
  }
  EXPECT_TRUE(table.elides(3));
  EXPECT_FALSE(table.elides(2));

  table.resize(480, 200);
  ui::settle();
  EXPECT_LT(header.sectionSize(2), 305) << "The values give back what they do not need";
  ui::screenshot(&table, "kit-table-shared");
  ui::tapRow(&table, 1, 3);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), text);
  QToolTip::hideText();
  ui::tapRow(&table, 1, 2);
  EXPECT_FALSE(QToolTip::isVisible()) << "A whole text needs no tip";
  EXPECT_EQ(ui::clippedTexts(&table), QStringList());
}

// A text wider than the room makes the table scroll sideways; once it has become narrower, or its row has gone, the
// columns give the room back and the table fits again.
TEST_F(Forms, AColumnGivesBackTheRoomOfAWideTextThatIsGone) {
  UITableWidget table;
  table.setColumns({{"Name", 80}, {"X"}, {"Y"}});
  table.setRowCount(3);
  for (int row = 0; row < 3; ++row) table.setValue(row, 1, "0.000"), table.setValue(row, 2, "0.000");
  table.resize(300, 200);
  table.show();
  ui::settle();
  const QScrollBar& sideways = *table.horizontalScrollBar();
  ASSERT_EQ(sideways.maximum(), 0);
  const QString wide = "-1234567890123456789.123";
  table.setValue(1, 1, wide);
  ui::settle();
  EXPECT_GT(sideways.maximum(), 0);
  table.setValue(1, 1, "650");
  ui::settle();
  EXPECT_EQ(sideways.maximum(), 0) << "after a narrower text";

  table.setValue(2, 1, wide);
  table.setValue(1, 1, "1");  // A narrower text in another row changes nothing.
  ui::settle();
  EXPECT_GT(sideways.maximum(), 0);
  table.setRowCount(2);
  ui::settle();
  EXPECT_EQ(sideways.maximum(), 0) << "after its row went";
}

TEST_F(Forms, CommandsKeepTheirRulesAndActionsOnTheBarsSecondPage) {
  auto* page = new VariablesPage;
  screen.stack.pushViewController(page);
  EXPECT_FALSE(ui::isEnabled(page, "Extra 2"));
  ui::tap(page, "nextActions");
  ui::tap(page, "Extra 8");
  EXPECT_EQ(page->ran, 8);
}

TEST_F(Forms, AMenuOpensPagesAndLeavesOutThoseThatDoNotExist) {
  auto* menu = new MenuPage("Backup and Restore");
  menu->addPage<UIViewController>("Backup").needs(Right::Configure);
  menu->addPage("Restore", "UnregisteredForm");
  menu->addRow(
      "Language", [] {}, [] { return "English"; });
  granted = Right::Edit;
  screen.stack.pushViewController(menu);
  ui::screenshot(&screen, "kit-menu");
  EXPECT_EQ(ui::texts(menu), (QStringList{"Backup", "Language", "English"}));
  ui::tap(menu, "Backup");
  EXPECT_EQ(log, QStringList{kNotAuthorized});

  granted = Right::Configure;
  screen.tick();
  ui::tap(menu, "Backup");
  EXPECT_EQ(screen.stack.viewControllers().size(), 3);
}

class CalibrationPage : public TeachPointsPage {
 public:
  explicit CalibrationPage(QStringList& log) : TeachPointsPage("Tool[1] Calibration", Right::Edit), log_(log) {
    addOption(VUtils::createCheckBox("Calibrate Position Only"));
    setMethod({2, "Move TCP to a fixed reference point in two different postures.", ":/assets/images/splash.svg"});
  }
  bool online = true;

 private:
  QString pointText(int row) const override {
    return taught_.contains(row) ? "[-112.345, -45.678, 101.234, -170.001, -89.999, 123.456]" : "";
  }
  bool teachPoint(int row) override { return online && (taught_ << row, true); }
  void moveToPoint(int row) override { log_ << QString("move %1").arg(row); }
  void clearPoints() override { taught_.clear(); }
  void calibrate() override { log_ << "calibrate"; }

  QList<int> taught_;
  QStringList& log_;
};

TEST_F(Forms, TheWizardMovesToAndEvaluatesOnlyTaughtPoints) {
  auto* page = new CalibrationPage(log);
  screen.stack.pushViewController(page);
  ui::settle();
  EXPECT_FALSE(ui::isEnabled(page, "Teach"));
  for (const char* step : {"P1", "Goto", "Teach", "Goto", "P2"}) ui::tap(page, step);
  page->online = false;
  ui::tap(page, "Teach");
  ui::screenshot(&screen, "kit-teach");
  ui::answer("Ok");
  ui::tap(page, "Ok");
  page->online = true;
  for (const char* step : {"Teach", "Ok"}) ui::tap(page, step);
  ui::answer("Yes");
  for (const char* step : {"Clear All", "Goto"}) ui::tap(page, step);

  EXPECT_EQ(ui::takeMessages().front(), "All the points should be teached first");
  EXPECT_EQ(log, (QStringList{"The selected point is empty", "move 0", "Failed to teach current point", "calibrate",
                              "The selected point is empty"}));
}

}  // namespace
