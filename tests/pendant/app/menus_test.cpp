// Every row and button of the frame's menus, with all the pendant's pages registered, opens its page without a
// warning, and the page looks finished on the screen in English and in Chinese, under the general, welding and
// palletising roles; so do the pages, panels and dialogs that the commands of those pages open, the instruction pages
// of the program editor and the keyboards, which move neither the window nor its status bar. Which rows are left out
// for want of a page is the frame's own rule, tested beside it.
//
// Each case leaves what it found as `findings/<locale>_<role>_<test>.txt` in the build folder, one flaw a line (page,
// kind, text, picture), and the pages that it looked at, against those registered, as `coverage/...`.
#include <gmock/gmock.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "pendant/app/pages.h"
#include "pendant/frame/menus/menu.h"
#include "pendant/kit/dialogs/combo.h"
#include "pendant/kit/forms/menu_page.h"
#include "pendant/kit/keyboard/keyboard.h"
#include "pendant/model/instruction/line_parser.h"
#include "pendant/model/instruction/line_text.h"
#include "pendant/program/forms/instruction_form.h"
#include "pendant/program/forms/param_edit.h"
#include "tests/support/pendant/translation.h"
#include "tests/support/pendant_cell/pendant_cell.h"

namespace {

QStringList warnings;
QtMessageHandler earlierHandler = nullptr;

void recordWarning(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtDebugMsg && type != QtInfoMsg && !text.startsWith("This plugin does not support")) warnings << text;
  earlierHandler(type, context, text);
}

const char* nameOf(RobotRole role) {
  switch (role) {
    case RobotRole::ArcWelding: return "ArcWelding";
    case RobotRole::Palletizing: return "Palletizing";
    default: return "General";
  }
}

/// The locale, and the robot role set before the test begins.
using Setting = std::tuple<const char*, RobotRole>;

/// The tabs whose list of pages the tests walk row by row.
constexpr Tab kListTabs[] = {Tab::Settings, Tab::Robot, Tab::Variables, Tab::Io, Tab::Monitor};

class EveryMenu : public testing::TestWithParam<Setting> {
 protected:
  EveryMenu() {
    earlierHandler = qInstallMessageHandler(recordWarning);
    warnings.clear();
    cell.logIn(Level::Administrator);
    setRole(role());
    // What the controller reports is shown as it was typed.
    const rpc_sys_info& controller = cell.system().sysInfo;
    ui::setInterfaceLanguage(
        locale(), {cell.system().robotName(), toQString(controller.model), toQString(controller.software_version),
                   toQString(controller.os_version), toQString(controller.cpu_name)});
  }
  ~EveryMenu() override {
    qInstallMessageHandler(earlierHandler);
    save("findings", findings_);
    saveCoverage();
  }

  /// Writes which of the registered pages the test reached, which further pages and editors it opened from inside
  /// pages, and which kinds of dialog it looked at.
  void saveCoverage() {
    const QStringList registered = cell.form().pages().pageNames();
    const QSet<QString> seen = reached_ | looked_;
    const QSet<QString> further = seen - QSet<QString>(registered.begin(), registered.end());
    QStringList lines;
    int covered = 0;
    for (const QString& page : registered) {
      covered += seen.contains(page);
      lines << page + (seen.contains(page) ? "\treached" : "\tnot reached");
    }
    for (const QString& page : further) lines << page + "\tunregistered, reached";
    for (const QString& dialog : dialogsLooked_) lines << dialog + "\tdialog, looked at";
    lines << keyboardSlides_;
    lines.prepend(QString("%1 of %2 registered pages reached, %3 pages and editors opened from inside pages, %4 kinds "
                          "of dialog looked at")
                      .arg(covered)
                      .arg(registered.size())
                      .arg(further.size())
                      .arg(dialogsLooked_.size()));
    save("coverage", lines);
  }

  static const char* locale() { return std::get<0>(GetParam()); }
  static RobotRole role() { return std::get<1>(GetParam()); }
  /// What the pictures and reports of the case begin with: `<locale>_<role>_`.
  static QString prefix() { return QString("%1_%2_").arg(locale(), nameOf(role())); }

  void setRole(RobotRole role) {
    cell.open(Tab::Settings);  // Where the operator changes the role.
    EXPECT_TRUE(cell.system().setRole(role));
    cell.refresh();
  }

  /// Writes the lines as `<folder>/<prefix><test>.txt` in the build folder.
  static void save(const QString& folder, const QStringList& lines) {
    const QString test = QString(testing::UnitTest::GetInstance()->current_test_info()->name()).section('/', 0, 0);
    QFile file(ui::outputFolder(folder).filePath(prefix() + test + ".txt"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                file.write(lines.join('\n').append(lines.isEmpty() ? "" : "\n").toUtf8()) >= 0);
  }

  QString pageName() { return QLatin1String(cell.page().metaObject()->className()); }

  /// Says what looks unfinished within the root, of the picture `shot`, and keeps it for the findings.
  void expectFinished(const QWidget* root, const QString& shot) {
    const QList<ui::Flaw> flaws = ui::flaws(root);
    for (const ui::Flaw& flaw : flaws) addFinding(flaw, shot);
    EXPECT_THAT(flaws, testing::IsEmpty()) << "on " << shot.toStdString();
  }

  void addFinding(const ui::Flaw& flaw, const QString& shot) {
    const QString line = QStringList{flaw.where, flaw.kind, flaw.text, prefix() + shot}.join('\t');
    if (!findings_.contains(line)) findings_ << line;
  }

  /// Saves the screen as `<locale>_<role>_<name>.png`, by default the page's class and, when that is taken, a number,
  /// and says what of it looks unfinished.
  void look(const QString& name = {}) {
    QString shot = name.isEmpty() ? pageName() : name;
    if (const int times = shots_[shot]++; times > 0) shot += '_' + QString::number(times);
    cell.screenshot(prefix() + shot);
    looked_ << pageName();
    expectFinished(cell.screen(), shot);
    if (cell.form().isInputPanelVisible() || QApplication::activePopupWidget()) return;
    expectTapsArrive(shot);
    lookAtSections(shot, 2);
  }

  /// The section lists and tab bars of the page on show, each with a way to choose its entry.
  struct Switcher {
    QPointer<QWidget> widget;
    int count;
    std::function<void(int)> choose;
  };
  QList<Switcher> switchers() {
    QList<Switcher> found;
    for (QListWidget* list : cell.page().findChildren<QListWidget*>("sectionList")) {
      if (list->isVisible() && list->count() > 1) {
        found << Switcher{list, list->count(), [list](int row) { ui::tapRow(list, row); }};
      }
    }
    for (QTabWidget* tabs : cell.page().findChildren<QTabWidget*>()) {
      QTabBar* bar = tabs->tabBar();
      if (tabs->isVisible() && bar->count() > 1) {
        found << Switcher{tabs, bar->count(), [bar](int tab) {
                            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
                            ui::settle();
                          }};
      }
    }
    return found;
  }

  /// Shows each further section and tab of the page, looks at it as `<shot>_s<n>_<entry>`, and goes back to the first;
  /// so too for the sections and tabs inside them, other than the `outer` ones, down to `depth` levels.
  void lookAtSections(const QString& shot, int depth, QSet<const QWidget*> outer = {}) {
    if (depth == 0) return;
    QList<Switcher> found;
    for (const Switcher& switcher : switchers()) {
      if (!outer.contains(switcher.widget)) found << switcher;
    }
    for (const Switcher& switcher : found) outer << switcher.widget;
    for (int which = 0; which < found.size(); ++which) {
      const Switcher& switcher = found[which];
      for (int entry = 1; entry < switcher.count && switcher.widget && switcher.widget->isVisible(); ++entry) {
        switcher.choose(entry);
        cell.refresh();
        const QString name = QString("%1_s%2_%3").arg(shot).arg(which).arg(entry);
        cell.screenshot(prefix() + name);
        expectFinished(cell.screen(), name);
        lookAtSections(name, depth - 1, outer);
      }
      if (switcher.widget && switcher.widget->isVisible()) switcher.choose(0);
      cell.refresh();
    }
  }

  /// Picks the ticked item of the page's first chooser again and taps beside it: the tap must arrive.
  void expectTapsArrive(const QString& shot) {
    for (UICombo* chooser : cell.page().findChildren<UICombo*>()) {
      if (!chooser->isVisible() || !chooser->isEnabled() || chooser->currentIndex() < 0) continue;
      expectTapArrives(chooser, shot);
      return;
    }
  }

  void expectTapArrives(QWidget* chooser, const QString& shot) {
    if (const std::optional<ui::Flaw> lost = ui::tapAfterRepick(chooser)) {
      addFinding(*lost, shot);
      ADD_FAILURE() << "on " << shot.toStdString() << ": " << testing::PrintToString(*lost);
    }
    cell.refresh();
  }

  /// Looks at each dialog as `<shot>_dialog<n>`, and closes it.
  void lookAtEveryDialog() {
    ui::answerEvery([this](UIDialog& dialog) {
      const QString name = shot_ + "_dialog" + QString::number(++dialogs_);
      ui::screenshot(cell.screen(), prefix() + name);
      dialogsLooked_ << QLatin1String(dialog.metaObject()->className());
      expectFinished(&dialog, name);
      dialog.reject();
    });
  }

  /// Goes to the row of the tab's list, with the page that it shows as it first opened.
  void backToRow(Tab tab, const QString& row) {
    if (UINavigationController* stack = cell.page().navigationController()) stack->popToRootViewController();
    UISplitViewController* menu = openList(tab);
    if (menu) ui::tap(menu->masterController, row);
    cell.refresh();
  }

  /// The push buttons of the page on show, which are its commands, in the order of their creation.
  QList<QPushButton*> commands() {
    QList<QPushButton*> buttons;
    for (QPushButton* button : cell.page().findChildren<QPushButton*>()) {
      if (button->isVisible() && button->isEnabled()) buttons << button;
    }
    return buttons;
  }

  /// Taps each command of the page that `reopen` shows, on the page shown anew, and looks at the panel, the page and
  /// the dialogs that it opens, and at the keyboards of a page that it opens; so too for each command of a panel.
  void openEveryCommand(const std::function<void()>& reopen) {
    reopen();
    chooseFirstRow();
    const QString name = pageName();
    reached_ << name;
    for (int position = 0;; ++position) {
      reopen();
      chooseFirstRow();
      const QList<QPushButton*> buttons = commands();
      if (position >= buttons.size()) return;
      const QPointer<QPushButton> button = buttons[position];
      const UIViewController* const page = &cell.page();
      const bool folds = button->isCheckable();
      shot_ = name + '_' + QString::number(position);
      dialogs_ = 0;
      ui::tap(button);
      cell.refresh();
      if (folds || &cell.page() != page) look(shot_);
      if (&cell.page() != page) {
        reached_ << pageName();
        lookAtKeyboards();
      }
      if (folds && button && button->isChecked()) {
        const qsizetype actions = newCommands(buttons).size();
        ui::tap(button);
        for (int action = 0; action < actions; ++action) openFoldedCommand(reopen, name, position, action);
      }
      EXPECT_THAT(warnings, testing::IsEmpty()) << "on " << shot_.toStdString();
      warnings.clear();
    }
  }

  /// The commands of the page on show that are not among `before`: those of a panel that has opened.
  QList<QPushButton*> newCommands(const QList<QPushButton*>& before) {
    QList<QPushButton*> added;
    for (QPushButton* button : commands()) {
      if (!before.contains(button)) added << button;
    }
    return added;
  }

  /// Opens the panel of the command at `position` on the page that `reopen` shows, taps its command at `action`, and
  /// looks at the page that it opens and at that page's keyboards; the dialogs are looked at as they come.
  void openFoldedCommand(const std::function<void()>& reopen, const QString& name, int position, int action) {
    reopen();
    chooseFirstRow();
    const QList<QPushButton*> buttons = commands();
    if (position >= buttons.size()) return;
    const QPointer<QPushButton> fold = buttons[position];
    ui::tap(fold);
    cell.refresh();
    const QList<QPushButton*> actions = newCommands(buttons);
    if (action < actions.size()) {
      const UIViewController* const page = &cell.page();
      shot_ = QString("%1_%2_%3").arg(name).arg(position).arg(action);
      dialogs_ = 0;
      ui::tap(actions[action]);
      cell.refresh();
      if (&cell.page() != page) {
        look(shot_);
        reached_ << pageName();
        lookAtKeyboards();
      }
      EXPECT_THAT(warnings, testing::IsEmpty()) << "on " << shot_.toStdString();
      warnings.clear();
    }
    if (fold && fold->isChecked()) ui::tap(fold);
  }

  /// Taps the first row of the page's first table where none is chosen, as the operator does before a command that
  /// acts on a row.
  void chooseFirstRow() {
    for (QTableView* table : cell.page().findChildren<QTableView*>()) {
      if (!table->isVisible() || !table->model() || table->model()->rowCount() == 0) continue;
      if (!table->selectionModel()->hasSelection()) ui::tapRow(table, 0);
      return;
    }
  }

  /// Taps the lowest text field and the lowest number field of the page on show, which the keyboard is most likely to
  /// cover, and checks that the keyboard moves neither the window nor its status bar. Looks at each keyboard once.
  void lookAtKeyboards() {
    for (const char* kind : {"QLineEdit", "UINumEdit"}) {
      QWidget* lowest = nullptr;
      for (QWidget* field : cell.page().findChildren<QWidget*>()) {
        if (QLatin1String(field->metaObject()->className()) != kind || !field->isVisible() || !field->isEnabled())
          continue;
        const auto bottom = [this](const QWidget* widget) {
          return widget->mapTo(cell.screen(), {0, widget->height()}).y();
        };
        if (!lowest || bottom(field) > bottom(lowest)) lowest = field;
      }
      if (lowest && openKeyboard(lowest, QString("keyboard_") + kind, !keyboardsSeen_.contains(kind))) {
        keyboardsSeen_ << kind;
      }
    }
  }

  /// Taps the field and, if that opens the keyboard, checks what it moved and, when asked, looks at the screen; then
  /// takes the focus away. Says whether the keyboard opened.
  bool openKeyboard(QWidget* field, const QString& shot, bool picture) {
    QWidget* window = cell.screen();
    const QWidget* bar = cell.form().findChild<QWidget*>("statusBar");
    const QRect windowBefore = window->geometry();
    const QRect barBefore(bar->mapTo(window, {}), bar->size());
    const QString page = pageName();
    const int pageTop = cell.page().mapTo(window, QPoint()).y();
    ui::tap(field);
    const bool opened = cell.form().isInputPanelVisible();
    if (opened) {
      if (window->geometry() != windowBefore) addFinding({"keyboard", "the window moved", page}, shot);
      const QRect barNow(bar->mapTo(window, {}), bar->size());
      if (barNow != barBefore || !window->rect().contains(barNow)) {
        addFinding({"keyboard", "the status bar moved", page}, shot);
      }
      EXPECT_EQ(window->geometry(), windowBefore) << "on " << page.toStdString();
      EXPECT_EQ(barNow, barBefore) << "The keyboard moved the status bar on " << page.toStdString();
      // The field stays in sight above the keyboard, where the page slides up to keep it.
      const QWidget* keyboard = cell.form().findChild<UIKeyboard*>();
      const int fieldBottom = field->mapTo(window, QPoint(0, field->height())).y();
      if (keyboard && fieldBottom > keyboard->mapTo(window, QPoint()).y()) {
        addFinding({"keyboard", "the field is under the keyboard", page}, shot);
      }
      if (const int slid = cell.page().mapTo(window, QPoint()).y() - pageTop; slid != 0) {
        keyboardSlides_ << QString("%1\tslid by %2 px for its keyboard").arg(page).arg(-slid);
      }
      if (picture) look(shot);
    }
    if (field) field->clearFocus();
    cell.refresh();
    return opened;
  }

  /// Opens the tab and returns its list, or null if it has none.
  UISplitViewController* openList(Tab tab) {
    cell.open(tab);
    auto* menu = qobject_cast<UISplitViewController*>(cell.form().currentPage());
    if (!menu) ADD_FAILURE() << "The tab is no list of pages";
    return menu;
  }

  static QStringList rowTexts(const UISplitViewController& menu) {
    QStringList texts;
    for (const QWidget* row : menu.masterController->tableView()->sections().value(0))
      texts << ui::texts(row).join(' ');
    return texts;
  }

  /// Taps each row of the tab's list and returns the classes of the pages that they opened.
  QStringList openEveryRow(Tab tab) {
    UISplitViewController* list = openList(tab);
    if (!list) return {};
    const QStringList texts = rowTexts(*list);
    auto* menu = qobject_cast<SplitMenu*>(list);
    if (menu) {
      EXPECT_EQ(texts.size(), menu->numberOfRowsInSection(nullptr, 0));
    }
    QStringList opened;
    for (const QString& text : texts) {
      const int before = list->masterController->currentIndexPath().row;
      const QWidget* row = list->masterController->cellAt(0, int(opened.size()));
      const bool refused = row && !row->isEnabled();
      ui::tap(list->masterController, text);
      cell.refresh();
      // A refused row leaves the mark on the row whose page is shown.
      EXPECT_EQ(list->masterController->currentIndexPath().row, refused ? before : int(opened.size()))
          << text.toStdString();
      if (menu) {
        EXPECT_TRUE(menu->offers(pageName())) << text.toStdString() << " opened " << pageName().toStdString();
      }
      EXPECT_THAT(warnings, testing::IsEmpty()) << "on opening " << text.toStdString();
      warnings.clear();
      look();
      opened << pageName();
    }
    return opened;
  }

  /// Opens each row of the tab's list, and where that shows a list of its own, taps each of its rows that the
  /// manufacturer may use and goes back. Returns the classes of the pages that those inner rows opened.
  QStringList openEveryInnerRow(Tab tab) {
    UISplitViewController* menu = openList(tab);
    if (!menu) return {};
    QStringList opened;
    for (const QString& text : rowTexts(*menu)) {
      ui::tap(menu->masterController, text);
      cell.refresh();
      if (auto* list = qobject_cast<MenuPage*>(&cell.page())) openEveryRowOf(*list, text.toStdString(), opened);
    }
    return opened;
  }

  /// Taps each row of the list, looks at what it opens, and goes back; so too for the rows of a list that it opens.
  void openEveryRowOf(MenuPage& list, const std::string& path, QStringList& opened) {
    for (int index = 0; QWidget* row = list.cellAt(0, index); ++index) {
      if (row->isHidden()) continue;
      const QString rowText = ui::texts(row).value(0);
      const std::string where = path + " > " + rowText.toStdString();
      EXPECT_TRUE(row->isEnabled()) << where;
      ui::tap(&list, rowText);
      cell.refresh();
      UIViewController& inner = cell.page();
      EXPECT_NE(&inner, &list) << where << " opened nothing";
      EXPECT_THAT(warnings, testing::IsEmpty()) << "on opening " << where;
      warnings.clear();
      if (&inner == &list) continue;
      look();
      opened << pageName();
      if (auto* innerList = qobject_cast<MenuPage*>(&inner)) openEveryRowOf(*innerList, where, opened);
      inner.navigationController()->popViewController();
      cell.refresh();
      EXPECT_EQ(&cell.page(), &list) << "on leaving " << where;
    }
  }

  /// Taps each button of the Applications page under that role and returns the classes of the pages that they opened.
  QStringList openEveryApplication(RobotRole role) {
    setRole(role);
    QStringList opened;
    for (int place = 0;; ++place) {
      cell.open(Tab::App);
      auto* menu = dynamic_cast<Menu*>(cell.form().currentPage());
      static_cast<UINavigationController*>(cell.form().currentPage())->popToRootViewController();
      cell.refresh();
      const QList<QToolButton*> buttons = cell.page().findChildren<QToolButton*>();
      if (place >= buttons.size()) return opened;
      const QString className = buttons[place]->objectName();
      ui::tap(buttons[place]);
      cell.refresh();
      EXPECT_EQ(pageName(), className);
      EXPECT_TRUE(menu && menu->offers(className)) << className.toStdString();
      EXPECT_THAT(warnings, testing::IsEmpty()) << "on opening " << className.toStdString();
      warnings.clear();
      look();
      opened << className;
    }
  }

  /// The roles of the case: its own, and with the general role those that have no case of their own.
  static std::vector<RobotRole> rolesOfTheCase(std::initializer_list<RobotRole> others) {
    std::vector<RobotRole> roles{role()};
    if (role() == RobotRole::General) roles.insert(roles.end(), others);
    return roles;
  }

  ui::Language language_{locale()};
  PendantCell cell{registerAllPages};
  QString shot_;
  int dialogs_ = 0;
  QSet<QString> keyboardsSeen_;
  QStringList findings_;
  QHash<QString, int> shots_;    ///< How often each name of a picture was given.
  QSet<QString> looked_;         ///< The classes of the pages looked at.
  QSet<QString> reached_;        ///< The classes of the pages whose commands were tapped, or that a command opened.
  QSet<QString> dialogsLooked_;  ///< The classes of the dialogs looked at.
  QStringList keyboardSlides_;   ///< The pages that slid up to keep a field above the keyboard.
};

TEST_P(EveryMenu, OpensEveryPageThatItOffers) {
  // The status bar's choosers, over the first page.
  cell.open(Tab::Jogging);
  for (const char* name : {"frame", "tool", "user", "load", "stepDirection", "axisCoord"}) {
    auto* chooser = cell.form().findChild<QWidget*>(name);
    ASSERT_NE(chooser, nullptr) << name;
    expectTapArrives(chooser, QString("statusBar_") + name);
  }
  for (const Tab tab : kListTabs) {
    const QStringList opened = openEveryRow(tab);
    EXPECT_THAT(opened, testing::Not(testing::IsEmpty()));
  }
}

TEST_P(EveryMenu, OpensEveryPageOfTheListsInsideTheMenus) {
  cell.logIn(Level::Manufacturer);
  QStringList opened;
  for (const Tab tab : kListTabs) opened << openEveryInnerRow(tab);
  EXPECT_THAT(opened, testing::IsSupersetOf({"JointOriginForm", "UserOriginForm", "InterfereCubesForm"}));
}

TEST_P(EveryMenu, OpensEveryApplicationOfEveryRole) {
  QStringList all;
  using enum RobotRole;
  for (const RobotRole role : rolesOfTheCase({Stamping, Painting, Grinding, LaserWelding})) {
    all << openEveryApplication(role);
  }
  EXPECT_THAT(all, testing::Not(testing::IsEmpty()));
}

TEST_P(EveryMenu, WhatTheCommandsOfEveryPageOpenFits) {
  cell.logIn(Level::Manufacturer);
  lookAtEveryDialog();
  for (const Tab tab : kListTabs) {
    UISplitViewController* menu = openList(tab);
    if (!menu) continue;
    for (const QString& row : rowTexts(*menu)) {
      openEveryCommand([&] { backToRow(tab, row); });
      backToRow(tab, row);
      const auto* list = qobject_cast<MenuPage*>(&cell.page());
      QStringList innerRows;
      for (int index = 0; const QWidget* cellWidget = list ? list->cellAt(0, index) : nullptr; ++index) {
        if (!cellWidget->isHidden()) innerRows << ui::texts(cellWidget).value(0);
      }
      for (const QString& inner : innerRows) {
        openEveryCommand([&] {
          backToRow(tab, row);
          ui::tap(&cell.page(), inner);
          cell.refresh();
        });
      }
    }
  }
  for (const RobotRole role : rolesOfTheCase({RobotRole::Stamping, RobotRole::LaserWelding})) {
    setRole(role);
    for (int place = 0;; ++place) {
      const auto openApplication = [&] {
        cell.open(Tab::App);
        static_cast<UINavigationController*>(cell.form().currentPage())->popToRootViewController();
        cell.refresh();
        const QList<QToolButton*> buttons = cell.page().findChildren<QToolButton*>();
        if (place < buttons.size()) ui::tap(buttons[place]);
        cell.refresh();
      };
      cell.open(Tab::App);
      static_cast<UINavigationController*>(cell.form().currentPage())->popToRootViewController();
      cell.refresh();
      if (place >= cell.page().findChildren<QToolButton*>().size()) break;
      openEveryCommand(openApplication);
    }
  }
  setRole(role());
  openEveryCommand([&] {
    cell.open(Tab::Program);
    static_cast<UINavigationController*>(cell.form().currentPage())->popToRootViewController();
    cell.refresh();
  });
  openEveryCommand([&] { cell.open(Tab::Jogging); });  // Last, for it may turn the servo on.
  EXPECT_EQ(keyboardsSeen_.size(), 2);
}

TEST_P(EveryMenu, EveryInstructionPageFits) {
  lookAtEveryDialog();
  UINavigationController* stack = cell.open(Tab::Program).navigationController();
  ASSERT_NE(stack, nullptr);
  bool panelSeen = false;
  for (const Instruction::Category& category : Instruction::categories()) {
    for (const InstructionAttr& row : category.instructions) {
      auto* form = new InstructionForm(Instruction::parse(Instruction::build(row.type).text));
      stack->pushViewController(form);
      shot_ = "instruction_" + QString::number(int(row.type));
      look(shot_);
      auto* field = form->findChild<UIParamEdit*>();
      if (!panelSeen && field && field->isVisible()) panelSeen = openKeyboard(field, "keyboard_parameter", true);
      form->pop();
      cell.refresh();
    }
  }
  EXPECT_TRUE(panelSeen);
}

INSTANTIATE_TEST_SUITE_P(, EveryMenu,
                         testing::Combine(testing::Values("en", "zh_CN"),
                                          testing::Values(RobotRole::General, RobotRole::ArcWelding,
                                                          RobotRole::Palletizing)),
                         [](const testing::TestParamInfo<Setting>& info) {
                           return std::string(std::get<0>(info.param)) + '_' + nameOf(std::get<1>(info.param));
                         });

}  // namespace
