#include "pendant/kit/vutils.h"

#include "tests/pendant/kit/kit_fixture.h"

namespace {

using namespace VUtils;
using VUtilsFiles = KitFixture;

TEST(VUtilsText, NumbersLoseTheirNoise) {
  EXPECT_EQ(populateDouble(12.340, 3), "12.34");
  EXPECT_EQ(populateDouble(-0.0001, 3), "0");
  EXPECT_EQ(populateDouble(100, 3), "100");
  EXPECT_EQ(populateDouble(500, 0), "500");
  EXPECT_EQ(populate(std::array{1.0000000001, -2.5, -1e-9, 3e10}), "1, -2.500, 0, 30000000000");
  EXPECT_EQ(populate(std::array{-0.0004, -0.0006}), "0.000, -0.001");
  EXPECT_EQ(number(-0.0004), "0.000");

  std::array values{5e-8, -9.9e-8, 1e-7};
  round20(values);
  EXPECT_THAT(values, testing::ElementsAre(0, 0, 1e-7));
  EXPECT_TRUE(reachLimit(1 - 1e-8, -1, 1));
  EXPECT_FALSE(reachLimit(0.999, -1, 1));
}

TEST(VUtilsText, FieldsTakeOnlyWholeCharacters) {
  const struct {
    QString text;
    std::size_t size;
    const char* stored;
  } cases[] = {{"abcdef", 4, "abc"}, {"机器人", 7, "机器"}, {"机器人", 6, "机"}, {"机", 3, ""}, {"abc", 1, ""}};
  for (const auto& [text, size, stored] : cases) {
    std::array<char, 8> field;
    field.fill('#');
    EXPECT_TRUE(charArraySet(std::span(field).first(size), text));
    EXPECT_STREQ(field.data(), stored);
    EXPECT_EQ(field[size], '#');
  }
  EXPECT_FALSE(charArraySet({}, "a"));
  EXPECT_EQ(charArrayLength("a机"), 4);
  EXPECT_EQ(charArrayText(std::array{'a', 'b'}), "ab");
}

TEST(VUtilsText, AnAddressIsFourDecimalBytes) {
  std::array<unsigned char, 4> bytes{};
  EXPECT_TRUE(validateIp("192.168.1.255", bytes.data()));
  for (const char* text : {"", "1.2.3", "1.2.3.4.5", "300.1.1.1", "a.b.c.d", "1..2.3", "1.2.3.-4", "1.2.3. 4"}) {
    EXPECT_FALSE(validateIp(text, bytes.data())) << text;
  }
  EXPECT_THAT(bytes, testing::ElementsAre(192, 168, 1, 255));
}

TEST(VUtilsText, AFileNameCannotLeaveItsFolder) {
  for (const char* name : {"Weld_1", "P(2)-[x]^$@", "焊接", "a~", "a～"}) EXPECT_TRUE(validateFilename(name)) << name;
  for (const char* name : {"", "a.b", "a/b", "a b", "a\\b", "a\n"}) EXPECT_FALSE(validateFilename(name)) << name;
}

TEST_F(VUtilsFiles, CopiesComparesAndRemovesAFolderOnTheDisk) {
  ui::answer("Ok");
  EXPECT_FALSE(checkUdisk());
  EXPECT_EQ(ui::takeMessages(), QStringList{"U disk does not exist!"});

  writeFile("/mnt/udisk/a/one", "abc");
  writeFile("/mnt/udisk/a/sub/two", QByteArray(200'000, 'x'));
  writeFile("/mnt/udisk/a/.hidden", "h");
  EXPECT_TRUE(checkUdisk());
  EXPECT_TRUE(copyDir("/mnt/udisk/a", "/mnt/udisk/b/"));
  EXPECT_TRUE(compareFile("/mnt/udisk/a/sub/two", "/mnt/udisk/b/sub/two"));
  EXPECT_FALSE(compareFile("/mnt/udisk/a/one", "/mnt/udisk/b/sub/two"));
  EXPECT_FALSE(compareFile("/mnt/udisk/a", "/mnt/udisk/b")) << "Neither can be read as a file";
  EXPECT_EQ(fileMd5("/mnt/udisk/b/one"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_FALSE(fileExist("/mnt/udisk/b/.hidden"));

  EXPECT_TRUE(checkDir("/mnt/udisk/b", {"one"}));
  EXPECT_FALSE(checkDir("/mnt/udisk/b", {"one", "sub"}));
  writeFile("/mnt/udisk/b/empty", "");
  EXPECT_FALSE(checkDir("/mnt/udisk/b", {"one"}));

  QFile::link(platform::hostPath("/mnt/udisk/b"), platform::hostPath("/mnt/udisk/a/link"));
  EXPECT_TRUE(removeDir("/mnt/udisk/a"));
  EXPECT_FALSE(dirExist("/mnt/udisk/a"));
  EXPECT_TRUE(fileExist("/mnt/udisk/b/one")) << "A link must not be followed";
  EXPECT_FALSE(removeDir(""));
}

// Links resolve as on the device: from its root, below which a ".." ends, and only those that end in the folder count.
TEST_F(VUtilsFiles, AFileIsTakenFromADiskOnlyAsARegularFileInItsFolder) {
  writeFile("/mnt/udisk/f/sub/real", "real");
  writeFile("/mnt/udisk/other", "beside");
  writeFile("/etc/passwd", "device");
  const auto plant = [](const QString& target, const QString& name) {
    ASSERT_TRUE(QFile::link(target, platform::hostPath("/mnt/udisk/f/" + name))) << name.toStdString();
  };
  plant("sub/real", "near");
  plant("/mnt/udisk/f/near", "absolute");
  plant("sub", "folder");
  plant("loop.b", "loop.a");
  plant("loop.a", "loop.b");
  plant("../other", "beside");
  plant("../../../../../../../etc/passwd", "climbs");
  const std::pair<const char*, const char*> kNames[] = {
      {"sub/real", ""},
      {"near", ""},
      {"absolute", ""},
      {"folder/real", ""},
      {"folder/../near", ""},
      {"missing", "File /mnt/udisk/f/missing does not exist"},
      {"loop.a", "File /mnt/udisk/f/loop.a is a link that leads to nothing"},
      {"beside", "File /mnt/udisk/f/beside leads out of its folder"},
      {"climbs", "File /mnt/udisk/f/climbs leads out of its folder"},
      {"../other", "File /mnt/udisk/f/../other leads out of its folder"},
      {"folder", "File /mnt/udisk/f/folder is not a regular file"},
  };
  for (const auto& [name, fault] : kNames) {
    QString said = "unset";
    const QString file = diskFile("/mnt/udisk/f", name, &said);
    EXPECT_EQ(said, fault) << name;
    EXPECT_EQ(file, *fault ? QString() : platform::hostPath("/mnt/udisk/f/sub/real")) << name;
  }
  EXPECT_FALSE(copyFile("/mnt/udisk/f/beside", "/data/copy"));
  EXPECT_TRUE(copyFile("/mnt/udisk/f/sub/../near", "/data/copy", "/mnt/udisk/f"));
  EXPECT_EQ(readFile("/data/copy"), "real");
}

TEST_F(VUtilsFiles, AFailedCopyKeepsTheTarget) {
  writeFile("/data/target", "precious");
  EXPECT_FALSE(copyFile("/data/missing", "/data/target"));
  EXPECT_TRUE(copyFile("/data/target", "/data/target"));
  EXPECT_EQ(readFile("/data/target"), "precious");
}

TEST_F(VUtilsFiles, OnlyUnknownCommandsReachTheShell) {
  writeFile("/data/tool", "x");
  EXPECT_FALSE(systemCall("chmod 750 /data/tool; reboot"));
  EXPECT_TRUE(systemCall("chmod 750 /data/tool ignored"));
  EXPECT_TRUE(QFileInfo(platform::hostPath("/data/tool")).permission(QFile::ExeGroup));
  EXPECT_FALSE(systemCall("chmod 750"));
  EXPECT_FALSE(systemCall("chmod u+x /data/tool"));
  EXPECT_TRUE(systemCall("sync"));
  EXPECT_TRUE(systemCall("umount /mnt/udisk"));
  EXPECT_TRUE(systemCall("reboot"));
  EXPECT_EQ(platform::sim::recordedCommands(), (QStringList{"umount /mnt/udisk", "reboot"}));
}

}  // namespace
