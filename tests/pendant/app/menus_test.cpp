// Every row and button of the frame's menus, with all the pendant's pages registered, opens its page without a
// warning, and the page fits the screen in English and in Chinese; so do the pages, panels and dialogs that the
// commands of those pages open, the instruction pages of the program editor and the keyboards. Which rows are left out
// for want of a page is the frame's own rule, tested beside it.
#include <gmock/gmock.h>

#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QTranslator>

#include "pendant/app/pages.h"
#include "pendant/frame/menus/menu.h"
#include "pendant/kit/forms/menu_page.h"
#include "pendant/model/instruction/line_parser.h"
#include "pendant/model/instruction/line_text.h"
#include "pendant/program/forms/instruction_form.h"
#include "pendant/program/forms/param_edit.h"
#include "tests/support/pendant_cell/pendant_cell.h"

namespace {

QStringList warnings;
QtMessageHandler earlierHandler = nullptr;

void recordWarning(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtDebugMsg && type != QtInfoMsg && !text.startsWith("This plugin does not support")) warnings << text;
  earlierHandler(type, context, text);
}

/// The pendant's own texts in the language, for as long as it lives; English needs none.
class Language {
 public:
  explicit Language(const QString& locale) {
    if (locale == "en") return;
    EXPECT_TRUE(translator_.load(locale, QCoreApplication::applicationDirPath() + "/../bin/locales"))
        << locale.toStdString();
    QCoreApplication::installTranslator(&translator_);
  }
  ~Language() { QCoreApplication::removeTranslator(&translator_); }

 private:
  QTranslator translator_;
};

class EveryMenu : public testing::TestWithParam<const char*> {
 protected:
  EveryMenu() {
    earlierHandler = qInstallMessageHandler(recordWarning);
    warnings.clear();
    cell.logIn(Level::Administrator);
  }
  ~EveryMenu() override { qInstallMessageHandler(earlierHandler); }

  QString pageName() { return QLatin1String(cell.page().metaObject()->className()); }

  /// Saves the screen as `<locale>_<name>.png`, by default the page's class, and says which of its texts do not fit.
  void look(const QString& name = {}) {
    const QString shot = name.isEmpty() ? pageName() : name;
    cell.screenshot(QString(GetParam()) + '_' + shot);
    EXPECT_THAT(ui::clippedTexts(cell.screen()), testing::IsEmpty()) << "on " << shot.toStdString();
  }

  /// Looks at each dialog as `<shot>_dialog<n>`, and closes it.
  void lookAtEveryDialog() {
    ui::answerEvery([this](UIDialog& dialog) {
      const QString name = shot_ + "_dialog" + QString::number(++dialogs_);
      ui::screenshot(cell.screen(), QString(GetParam()) + '_' + name);
      EXPECT_THAT(ui::clippedTexts(&dialog), testing::IsEmpty()) << "on " << name.toStdString();
      dialog.reject();
    });
  }

  /// Goes to the row of the tab's list, with the page that it shows as it first opened.
  void backToRow(Tab tab, const QString& row) {
    if (UINavigationController* stack = cell.page().navigationController()) stack->popToRootViewController();
    SplitMenu* menu = openMenu(tab);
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
  /// the dialogs that it opens, and at the keyboards of a page that it opens.
  void openEveryCommand(const std::function<void()>& reopen) {
    reopen();
    const QString name = pageName();
    for (int position = 0;; ++position) {
      reopen();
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
      if (&cell.page() != page) lookAtKeyboards();
      if (folds && button && button->isChecked()) ui::tap(button);
      EXPECT_THAT(warnings, testing::IsEmpty()) << "on " << shot_.toStdString();
      warnings.clear();
    }
  }

  /// Looks at the keyboard of the first text field and of the first number field of the page on show, once for each.
  void lookAtKeyboards() {
    for (const char* kind : {"QLineEdit", "UINumEdit"}) {
      if (keyboardsSeen_.contains(kind)) continue;
      for (QWidget* field : cell.page().findChildren<QWidget*>()) {
        if (QLatin1String(field->metaObject()->className()) != kind || !field->isVisible() || !field->isEnabled())
          continue;
        ui::tap(field);
        if (!cell.form().isInputPanelVisible()) continue;
        look(QString("keyboard_") + kind);
        keyboardsSeen_ << kind;
        field->clearFocus();
        break;
      }
    }
  }

  /// Opens the tab and returns its list, or null if it has none.
  SplitMenu* openMenu(Tab tab) {
    cell.open(tab);
    auto* menu = qobject_cast<SplitMenu*>(cell.form().currentPage());
    if (!menu) ADD_FAILURE() << "The tab is no list of pages";
    return menu;
  }

  static QStringList rowTexts(const SplitMenu& menu) {
    QStringList texts;
    for (const QWidget* row : menu.masterController->tableView()->sections().value(0))
      texts << ui::texts(row).join(' ');
    return texts;
  }

  /// Taps each row of the tab's list and returns the classes of the pages that they opened.
  QStringList openEveryRow(Tab tab) {
    SplitMenu* menu = openMenu(tab);
    if (!menu) return {};
    const QStringList texts = rowTexts(*menu);
    EXPECT_EQ(texts.size(), menu->numberOfRowsInSection(nullptr, 0));
    QStringList opened;
    for (const QString& text : texts) {
      ui::tap(menu->masterController, text);
      cell.refresh();
      EXPECT_EQ(menu->masterController->currentIndexPath().row, opened.size()) << text.toStdString();
      EXPECT_TRUE(menu->offers(pageName())) << text.toStdString() << " opened " << pageName().toStdString();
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
    SplitMenu* menu = openMenu(tab);
    if (!menu) return {};
    QStringList opened;
    for (const QString& text : rowTexts(*menu)) {
      ui::tap(menu->masterController, text);
      cell.refresh();
      auto* list = qobject_cast<MenuPage*>(&cell.page());
      if (!list) continue;
      for (int index = 0; QWidget* row = list->cellAt(0, index); ++index) {
        if (row->isHidden()) continue;
        const QString rowText = ui::texts(row).value(0);
        const std::string where = text.toStdString() + " > " + rowText.toStdString();
        EXPECT_TRUE(row->isEnabled()) << where;
        ui::tap(list, rowText);
        cell.refresh();
        UIViewController& inner = cell.page();
        EXPECT_NE(&inner, list) << where << " opened nothing";
        EXPECT_THAT(warnings, testing::IsEmpty()) << "on opening " << where;
        warnings.clear();
        if (&inner == list) continue;
        look();
        opened << pageName();
        inner.navigationController()->popViewController();
        cell.refresh();
        EXPECT_EQ(&cell.page(), list) << "on leaving " << where;
      }
    }
    return opened;
  }

  /// Taps each button of the Applications page under that role and returns the classes of the pages that they opened.
  QStringList openEveryApplication(RobotRole role) {
    cell.open(Tab::Settings);  // Where the operator changes the role.
    EXPECT_TRUE(cell.system().setRole(role));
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

  Language language_{GetParam()};
  PendantCell cell{registerAllPages};
  QString shot_;
  int dialogs_ = 0;
  QSet<QString> keyboardsSeen_;
};

TEST_P(EveryMenu, OpensEveryPageThatItOffers) {
  for (const Tab tab : {Tab::Settings, Tab::Robot, Tab::Variables}) {
    const QStringList opened = openEveryRow(tab);
    EXPECT_THAT(opened, testing::Not(testing::IsEmpty()));
  }
}

TEST_P(EveryMenu, OpensEveryPageOfTheListsInsideTheMenus) {
  cell.logIn(Level::Manufacturer);
  QStringList opened;
  for (const Tab tab : {Tab::Settings, Tab::Robot, Tab::Variables}) opened << openEveryInnerRow(tab);
  EXPECT_THAT(opened, testing::IsSupersetOf({"JointOriginForm", "UserOriginForm", "InterfereCubesForm"}));
}

TEST_P(EveryMenu, OpensEveryApplicationOfEveryRole) {
  QStringList all;
  for (const RobotRole role : {RobotRole::General, RobotRole::ArcWelding, RobotRole::Palletizing, RobotRole::Stamping,
                               RobotRole::Painting, RobotRole::Grinding, RobotRole::LaserWelding}) {
    all << openEveryApplication(role);
  }
  EXPECT_THAT(all, testing::Not(testing::IsEmpty()));
}

TEST_P(EveryMenu, WhatTheCommandsOfEveryPageOpenFits) {
  cell.logIn(Level::Manufacturer);
  lookAtEveryDialog();
  for (const Tab tab : {Tab::Settings, Tab::Robot, Tab::Variables}) {
    SplitMenu* menu = openMenu(tab);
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
  for (const RobotRole role :
       {RobotRole::General, RobotRole::ArcWelding, RobotRole::Stamping, RobotRole::LaserWelding}) {
    cell.open(Tab::Settings);
    ASSERT_TRUE(cell.system().setRole(role));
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
  openEveryCommand([&] { cell.open(Tab::Program); });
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
      if (!panelSeen && field && field->isVisible()) {
        ui::tap(field);
        panelSeen = cell.form().isInputPanelVisible();
        if (panelSeen) look("keyboard_parameter");
        field->clearFocus();
      }
      form->pop();
      cell.refresh();
    }
  }
  EXPECT_TRUE(panelSeen);
}

INSTANTIATE_TEST_SUITE_P(, EveryMenu, testing::Values("en", "zh_CN"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
