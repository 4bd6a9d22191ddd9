// The I/O tab against the real controller.
#include <gmock/gmock.h>

#include "pendant/iocomm/io/io_form.h"
#include "pendant/iocomm/iocomm_pages.h"
#include "pendant/kit/forms/live_table.h"
#include "pendant/kit/hooks.h"
#include "pendant/rpc/io.h"
#include "rpc/io.h"
#include "tests/support/pendant_cell/pendant_cell.h"

namespace {

class IoPages : public testing::Test {
 protected:
  IoPages() { cell.logIn(Level::Programmer); }

  IoForm* form() { return static_cast<IoForm*>(&cell.page()); }
  void tap(const QString& text) { ui::tap(&cell.page(), text); }
  QString text(int kind, int row, int col) { return form()->table(kind)->model()->index(row, col).data().toString(); }

  void show(const QString& kind) {
    cell.open(Tab::Io);
    ui::tap(cell.screen(), kind);
    cell.refresh();
  }

  PendantCell cell{registerIocommPages};
  VSystem& system = cell.system();
};

TEST_F(IoPages, ForcesInputsSetsOutputsAndWritesValues) {
  show("DI");
  cell.screenshot("io-di");
  EXPECT_EQ(cell.page().text(), "DI");
  ui::tapRow(form()->table(IoForm::Di), 16);
  EXPECT_EQ(text(IoForm::Di, 16, 0), "DI_17");
  tap("ON");
  EXPECT_TRUE(cell.waitFor([&] { return text(IoForm::Di, 16, 1) == "1"; }));
  bool value = false;
  ASSERT_TRUE(rpc_io_read_di(system.rpc, 16, value));
  EXPECT_TRUE(value);
  EXPECT_TRUE(ui::isEnabled(&cell.page(), "OFF"));

  show("DO");
  ui::tapRow(form()->table(IoForm::Do), 17);
  tap("ON");
  EXPECT_TRUE(cell.waitFor([&] { return text(IoForm::Do, 17, 1) == "1"; }));
  ASSERT_TRUE(rpc_io_read_do(system.rpc, 17, value));
  EXPECT_TRUE(value);

  show("AO");
  ui::tapRow(form()->table(IoForm::Ao), 2);
  tap("Edit");
  ui::enter("2.7");
  EXPECT_TRUE(cell.waitFor([&] { return text(IoForm::Ao, 2, 1) == "2"; }));

  show("Encoder Input");
  ui::tapRow(form()->table(IoForm::Encoder), 1);
  tap("Comment");
  ui::enter(QString(60, 'a'));
  EXPECT_TRUE(cell.waitFor([&] { return text(IoForm::Encoder, 1, 2) == QString(47, 'a'); }));
  // Two bytes each: a cut keeps whole characters.
  tap("Comment");
  ui::enter(QString(30, QChar(0xE9)));
  EXPECT_TRUE(cell.waitFor([&] { return text(IoForm::Encoder, 1, 2) == QString(23, QChar(0xE9)); }));
  cell.screenshot("io-encoder");
}

// A text that is no number of the point's kind writes nothing: the count is not reset, the value not zeroed.
TEST_F(IoPages, ATypedValueThatIsNoNumberOfItsKindIsRefusedAndWritesNothing) {
  struct Case {
    const char* kind;
    int table;
    const char* typed;
    std::vector<std::int64_t> written;  ///< None: refused.
  };
  const Case cases[] = {
      {"Encoder Input", IoForm::Encoder, "1.5", {}},
      {"Encoder Input", IoForm::Encoder, "-", {}},
      {"Encoder Input", IoForm::Encoder, "", {}},
      {"Encoder Input", IoForm::Encoder, "-12", {-12}},
      {"AO", IoForm::Ao, "-", {}},
      {"AO", IoForm::Ao, "", {}},
      {"AO", IoForm::Ao, "abc", {}},
      {"AO", IoForm::Ao, "1.5", {1}},
  };
  RpcTap& wire = cell.tap();
  const auto written = [&] {
    std::vector<std::int64_t> values;
    for (const auto& request : wire.take(kRpcIoWriteEncoder)) values.push_back(request.value);
    for (const auto& request : wire.take(kRpcIoWriteAo)) values.push_back(request.value);
    return values;
  };
  QStringList said;
  const auto earlier = std::exchange(Kit::hooks().warn, [&](const QString& text) { said << text; });
  for (const Case& each : cases) {
    show(each.kind);
    ui::tapRow(form()->table(each.table), 3);
    const QString before = text(each.table, 3, 1);
    written();
    said.clear();
    tap("Edit");
    ui::enter(each.typed);
    cell.refresh();
    EXPECT_EQ(written(), each.written) << each.kind << " " << each.typed;
    if (each.written.empty()) {
      EXPECT_EQ(said, QStringList{"illegal data format"}) << each.kind << " " << each.typed;
      EXPECT_EQ(text(each.table, 3, 1), before) << each.kind << " " << each.typed;
    }
  }
  Kit::hooks().warn = earlier;
}

TEST_F(IoPages, SystemPointsAreOnlyShown) {
  show("System DI");
  cell.screenshot("io-system-di");
  EXPECT_EQ(text(IoForm::SysDi, 0, 0), "SDI_1");
  EXPECT_EQ(text(IoForm::SysDi, 0, 2), "TPU ESTOP(0:EStop, 1:Non-EStop)");
  EXPECT_EQ(ui::findButton(&cell.page(), "Comment"), nullptr);
  show("System DO");
  EXPECT_EQ(text(IoForm::SysDo, 2, 2), "SYS ENABLED(0:Not Enabled, 1:Enabled))");
}

}  // namespace
