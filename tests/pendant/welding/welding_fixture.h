// The welding pages in the real main form, on the real controller of the example cell, whose robot is an arc welder.
#pragma once

#include <gmock/gmock.h>

#include "pendant/kit/vutils.h"
#include "pendant/rpc/welding.h"
#include "pendant/welding/aw_proxy.h"
#include "pendant/welding/welding_pages.h"
#include "tests/support/pendant_cell/pendant_cell.h"

using testing::ElementsAre;
using testing::IsEmpty;

class WeldingTest : public testing::Test {
 protected:
  WeldingTest() {
    cell.logIn(Level::Programmer);
    EXPECT_TRUE(system.setRole(RobotRole::ArcWelding));
  }

  QWidget* page() { return &cell.page(); }
  QString pageName() { return page()->metaObject()->className(); }
  QString field(const QString& label, int nth = 0) { return ui::fieldText(page(), label, nth); }
  void tap(const QString& text) { ui::tap(page(), text); }
  void fill(std::initializer_list<std::pair<QString, QString>> fields) {
    for (const auto& [label, value] : fields) ui::fill(page(), label, value);
  }
  bool shows(const QString& text) { return ui::texts(page()).contains(text); }
  /// Whether the page has a button of that text in view.
  bool offers(const QString& button) {
    const QAbstractButton* found = ui::findButton(page(), button);
    return found && found->isVisible();
  }

  /// Taps, answers the boxes that follow, and returns what they said.
  QStringList tapAndAnswer(const QString& text, const QStringList& answers = {}) {
    for (const QString& answer : answers) ui::answer(answer);
    tap(text);
    return ui::takeMessages();
  }

  /// Opens the arc welding page and goes on from there.
  void go(const QStringList& taps = {}, const QString& application = "ArcWeldingForm") {
    cell.open(application);
    for (const QString& text : taps) tap(text);
  }

  /// Keeps a picture of the page, all of whose texts must fit.
  void look(const QString& name) {
    cell.screenshot("welding-" + name);
    EXPECT_EQ(ui::clippedTexts(page()), QStringList()) << name.toStdString();
  }

  // What the controller holds, whatever the pendant's copies say.

  rpc_aw_welderdata_t welder(aw_welder_table table = aw_welder_table::Active, int index = 0) {
    rpc_aw_welderdata_t stored{};
    EXPECT_TRUE(rpc_aw_get_welderdata(system.rpc, table, index, stored));
    return stored;
  }
  void setWelder(const std::function<void(rpc_aw_welderdata_t&)>& change) {
    rpc_aw_welderdata_t stored = welder();
    change(stored);
    ASSERT_TRUE(rpc_aw_set_welderdata(system.rpc, aw_welder_table::Active, 0, stored)) << cell.controller().log();
  }
  rpc_aw_welddata_t welddata(int index) {
    rpc_aw_welddata_t stored{};
    EXPECT_TRUE(rpc_aw_get_welddata(system.rpc, index, stored));
    return stored;
  }
  rpc_aw_weavedata_t weavedata(int index) {
    rpc_aw_weavedata_t stored{};
    EXPECT_TRUE(rpc_aw_get_weavedata(system.rpc, index, stored));
    return stored;
  }
  rpc_aw_system_config_t systemConfig() {
    rpc_aw_system_config_t stored{};
    EXPECT_TRUE(rpc_aw_get_system_config(system.rpc, stored));
    return stored;
  }

  PendantCell cell{registerWeldingPages};
  VSystem& system = cell.system();
  AwProxy& proxy = system.proxy<AwProxy>();
};
