// The pendant program itself, started in a cell with only the files that the build puts beside it.
#include <gmock/gmock.h>

#include <QProcess>

#include "tests/support/pendant_cell/pendant_cell.h"

namespace {

using namespace tesmar::test;

TEST(Program, TakesItsAddressAndFindsAControllerThatStartsLater) {
  const TempCell cell(TempCell::Content::Example);
  installPendant(cell);

  QProcess pendant;
  pendant.start(QString::fromStdString(cell.path("bin/kilvaren")), QStringList());
  ASSERT_TRUE(eventually([&] { return cell.exists("root/pendant_commands.log"); }));
  const ControllerProcess controller(cell);
  EXPECT_TRUE(eventually([&] { return cell.exists("bin/plc_prg.lst"); }));
  EXPECT_EQ(cell.read("root/pendant_commands.log"), "ifconfig eth0 192.168.1.245\n");

  EXPECT_FALSE(pendant.waitForFinished(0)) << pendant.readAllStandardError().toStdString();
  pendant.terminate();
  pendant.waitForFinished();
}

}  // namespace
