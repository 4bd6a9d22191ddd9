#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "pendant/iocomm/ladder/plc_parser.h"

namespace {

using testing::ElementsAre;

TEST(PlcParser, ReadsEachLineAsTheControllerDoes) {
  const struct {
    const char* line;
    bool parses;
    PlcIns ins;
  } cases[] = {
      {"LD X10", true, {PlcIns::LD, {PlcEle::X, 8}, 0}},
      {"LD  X0", true, {PlcIns::LD, {PlcEle::X, 0}, 0}},
      {"TMR T3 K100", true, {PlcIns::TMR, {PlcEle::T, 3}, 100}},
      {"NOT", true, {PlcIns::INV, {}, 0}},
      {"ANB X0", true, {PlcIns::ANB, {}, 0}},
      {"AND SM5", true, {PlcIns::AND, {PlcEle::SM, 5}, 0}},
      {"OR M5", true, {PlcIns::OR, {PlcEle::M, 5}, 0}},
      {"LD T89", true, {PlcIns::LD, {PlcEle::T, 89}, 0}},
      {"LD X400", true, {PlcIns::LD, {PlcEle::X, 256}, 0}},
      {"LD X8", false, {}},
      {"LD X", false, {}},
      {"ld X0", false, {}},
      {"LD", false, {}},
      {"LD\tX0 \t", true, {PlcIns::LD, {PlcEle::X, 0}, 0}},
      {"TMR\tT3\t\tK100\r", true, {PlcIns::TMR, {PlcEle::T, 3}, 100}},
      {"OUT Y0 K5", false, {}},
      {"TMR T0", false, {}},
      {"TMR T0 10", false, {}},
      {"TMR T0 K65536", false, {}},
      {"CNT C0 K-1", false, {}},
      {"CNT C0 K65535", true, {PlcIns::CNT, {PlcEle::C, 0}, 65535}},
      {"LD Q1", false, {}},
  };
  for (const auto& [line, parses, expected] : cases) {
    PlcIns ins;
    EXPECT_EQ(PlcParser::parseIns(&ins, line), parses) << line;
    if (parses) {
      EXPECT_EQ(ins, expected) << line;
    }
  }
}

TEST(PlcParser, WritesWhatItReads) {
  for (const char* line : {"LD X10", "OUT Y7", "TMR T3 K100", "CNT C0 K5", "ANB", "INV", "ORP M100", "LDF SM300"}) {
    PlcIns ins;
    ASSERT_TRUE(PlcParser::parseIns(&ins, line)) << line;
    EXPECT_EQ(PlcParser::populate(&ins), line);
  }
  const PlcIns noElement{PlcIns::TMR, {}, 5};
  EXPECT_EQ(PlcParser::populate(&noElement), "TMR");
  const PlcIns invalid{40, {PlcEle::X, 1}, 0};
  EXPECT_EQ(PlcParser::populate(&invalid), "");
}

class PlcFile : public testing::Test {
 protected:
  QString write(const QByteArray& text) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }

  QStringList lines() {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString(file.readAll()).split('\n');
  }

  QTemporaryDir folder;
  QString path = folder.filePath("plc_prg.lst");
  PlcParser parser;
};

TEST_F(PlcFile, KeepsTheLinesBeforeABadOne) {
  EXPECT_TRUE(parser.parse(write("")));
  EXPECT_EQ(parser.insCount(), 0);

  EXPECT_FALSE(parser.parse(write("LD X0\r\n\n  OUT Y0  \nLD X9\nOUT Y1\n")));
  EXPECT_EQ(parser.insCount(), 2);
  EXPECT_EQ(parser.ins(1)->type, PlcIns::OUT);
  EXPECT_EQ(parser.ins(2), nullptr);

  EXPECT_FALSE(parser.parse(folder.filePath("missing.lst")));
}

TEST_F(PlcFile, RefusesMoreThanItHolds) {
  QByteArray text;
  for (int i = 0; i < PlcParser::kCapacity; ++i) text += "NOP\n";
  EXPECT_TRUE(parser.parse(write(text)));
  EXPECT_EQ(parser.insCount(), PlcParser::kCapacity);
  EXPECT_FALSE(parser.addIns(PlcIns::END, 0, 0, 0));

  EXPECT_FALSE(parser.parse(write(text + "END\n")));
  EXPECT_EQ(parser.insCount(), PlcParser::kCapacity);
}

TEST_F(PlcFile, WritesValidEntriesOneALine) {
  parser.addIns(PlcIns::LD, PlcEle::X, 15, 0);
  parser.addIns(0, PlcEle::X, 1, 0);
  parser.addIns(PlcIns::TMR, PlcEle::T, 3, 100);
  parser.addIns(PlcIns::END, 0, 0, 0);
  ASSERT_TRUE(parser.output(path));
  EXPECT_THAT(lines(), ElementsAre("LD X17", "TMR T3 K100", "END", ""));

  EXPECT_FALSE(parser.output(folder.filePath("no/such/folder/plc_prg.lst")));
}

}  // namespace
