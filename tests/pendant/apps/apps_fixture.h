// The application pages in the real main form, on the real controller.
#pragma once

#include <gmock/gmock.h>

#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "pendant/apps/apps_pages.h"
#include "pendant/kit/pages/navigation_controller.h"
#include "pendant/setup/setup_pages.h"
#include "tests/support/pendant_cell/pendant_cell.h"

using testing::ElementsAre;
using testing::HasSubstr;

/// The pendant's own texts in another language, for as long as it lives; "en" needs none. Make it before the pages.
class Translation {
 public:
  explicit Translation(const QString& locale) {
    if (locale == "en") return;
    EXPECT_TRUE(translator_.load(locale, QCoreApplication::applicationDirPath() + "/../bin/locales"));
    QCoreApplication::installTranslator(&translator_);
  }
  ~Translation() { QCoreApplication::removeTranslator(&translator_); }

 private:
  QTranslator translator_;
};

/// While it lives, hands each modal dialog of the class to `look` as soon as it shows; `look` closes it.
template <class Dialog>
class WhenShown {
 public:
  explicit WhenShown(std::function<void(Dialog&)> look) : look_(std::move(look)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) look_(*dialog);
    });
    poll_.start(5);
  }

 private:
  std::function<void(Dialog&)> look_;
  QTimer poll_;
};

class AppsTest : public testing::Test {
 protected:
  AppsTest() { cell.logIn(Level::Manufacturer); }

  QWidget* page() { return &cell.page(); }
  QString pageName() { return page()->metaObject()->className(); }
  QString title() { return cell.page().text(); }
  QTableWidget* table() { return page()->findChild<QTableWidget*>(); }
  QString cellText(int row, int column) { return table()->model()->index(row, column).data().toString(); }
  QString field(const QString& label, int nth = 0) { return ui::fieldText(page(), label, nth); }
  bool enabled(const QString& button) { return ui::isEnabled(page(), button); }
  void tap(const QString& text) { ui::tap(page(), text); }
  void fill(const QString& label, const QString& value) { ui::fill(page(), label, value); }

  /// Taps the tab with this text on the page's tab bar.
  void openTab(const QString& text) {
    for (QTabBar* bar : page()->findChildren<QTabBar*>()) {
      for (int tab = 0; tab < bar->count(); ++tab) {
        if (bar->tabText(tab) != text) continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        cell.refresh();
        return;
      }
    }
    ADD_FAILURE() << "No tab reads " << text.toStdString();
  }

  /// The commands of the page that can be tapped now.
  QStringList enabledOf(const QStringList& buttons) {
    QStringList result;
    for (const QString& button : buttons) {
      if (enabled(button)) result.append(button);
    }
    return result;
  }

  /// Taps, answers the boxes that follow, and returns what they said.
  QStringList tapAndAnswer(const QString& text, const QStringList& answers) {
    return ui::tapAndAnswer(page(), text, answers);
  }

  /// Keeps a picture of the page, all of whose texts must fit.
  void look(const QString& name) { cell.look("apps-" + name); }

  /// The application pages open the calibration pages of the setup.
  static void registerPages(PageRegistry& pages) {
    registerAppsPages(pages);
    registerSetupPages(pages);
  }

  PendantCell cell{registerPages};
  VSystem& system = cell.system();
};
