// The ladder against the controller's own soft PLC: whatever is drawn, written, loaded and written again must do
// what the drawing does as a circuit, or be refused.
#include <gmock/gmock.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QTemporaryDir>
#include <random>

#include "controller/devices/plc/plc_machine.h"
#include "pendant/iocomm/ladder/ladder_grid.h"
#include "pendant/iocomm/ladder/uild_view.h"
#include "tests/support/pendant/operator.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kInputs = 4;

/// The rows of a drawing: "." empty, "-" link, "!" inverter, "X1" "/X1" "^X1" "vX1" the four contacts, "(Y0)" and
/// "[SET Y0]" coils, "END". A "|" before a cell connects its left edge to the row above.
LadderGrid draw(const QStringList& rows) {
  LadderGrid grid;
  grid.deleteAll();
  for (int row = 0; row < rows.size(); ++row) {
    grid.insertRow(row);
    const QStringList cells = rows[row].split(' ', Qt::SkipEmptyParts);
    for (int col = 0; col < cells.size(); ++col) {
      QString text = cells[col];
      LadderCell& cell = *grid.cell(row, col);
      if (text.startsWith('|')) {
        text.remove(0, 1);
        cell.connector |= LadderCell::kUp;
        grid.cell(row - 1, col)->connector |= LadderCell::kDown;
      }
      PlcIns ins;
      if (text == ".") continue;
      if (text == "-") {
        cell.setType(LadderType::Link);
      } else if (text == "!") {
        cell.setType(LadderType::Inverter);
      } else if (text == "END") {
        cell.setIns({PlcIns::END, {}, 0});
      } else if (text.startsWith('(')) {
        EXPECT_TRUE(PlcParser::parseIns(&ins, "OUT " + text.mid(1).chopped(1)));
        cell.setIns(ins);
      } else if (text.startsWith('[')) {
        EXPECT_TRUE(PlcParser::parseIns(&ins, text.mid(1).chopped(1).replace('_', ' ')));
        cell.setIns(ins);
      } else {
        const QString flavour = QString("/^v").contains(text[0]) ? text.left(1) : "";
        const int type = flavour == "/"   ? PlcIns::LDI
                         : flavour == "^" ? PlcIns::LDP
                         : flavour == "v" ? PlcIns::LDF
                                          : PlcIns::LD;
        EXPECT_TRUE(PlcParser::parseEle(&ins.ele, text.mid(flavour.size()))) << text.toStdString();
        ins.type = type;
        cell.setIns(ins);
      }
    }
  }
  return grid;
}

QString listOf(const PlcParser& parser) {
  QStringList lines;
  for (int i = 0; const PlcIns* ins = parser.ins(i); ++i) lines << PlcParser::populate(ins);
  return lines.join(", ");
}

std::unique_ptr<PlcParser> parsed(const QString& list) {
  auto parser = std::make_unique<PlcParser>();
  for (const QString& line : list.split(", ", Qt::SkipEmptyParts)) {
    PlcIns ins;
    EXPECT_TRUE(PlcParser::parseIns(&ins, line)) << line.toStdString();
    parser->addIns(ins);
  }
  return parser;
}

/// What the drawing does as a circuit: power from the rail, column by column, joined where the rows connect.
std::uint32_t circuitOutputs(const LadderGrid& grid, unsigned before, unsigned now) {
  std::vector<bool> power(std::size_t(grid.rowCount()), true);
  std::uint32_t outputs = 0;
  for (int col = 0; col < LadderGrid::kColumns; ++col) {
    for (int row = 0; row < grid.rowCount(); ++row) {
      const LadderCell& cell = *grid.cell(row, col);
      const bool on = now >> cell.ins.ele.number & 1;
      const bool was = before >> cell.ins.ele.number & 1;
      auto&& p = power[std::size_t(row)];
      switch (cell.type) {
        case LadderType::Empty: p = false; break;
        case LadderType::OpenContact: p = p && on; break;
        case LadderType::ClosedContact: p = p && !on; break;
        case LadderType::RisingContact: p = p && on && !was; break;
        case LadderType::FallingContact: p = p && !on && was; break;
        case LadderType::Inverter: p = !p; break;
        case LadderType::OutCoil: outputs |= std::uint32_t{bool(p)} << cell.ins.ele.number; break;
        default: break;
      }
    }
    if (col == LadderGrid::kLastColumn) break;
    for (int row = 0; row < grid.rowCount();) {
      int last = row;
      const auto joined = [&](int r, int c) {
        return grid.cell(r, c)->hasConnector(LadderCell::kDown) && grid.cell(r + 1, c)->hasConnector(LadderCell::kUp);
      };
      while (last + 1 < grid.rowCount() && joined(last, col + 1)) ++last;
      const bool any = std::any_of(power.begin() + row, power.begin() + last + 1, std::identity());
      std::fill(power.begin() + row, power.begin() + last + 1, any);
      row = last + 1;
    }
  }
  return outputs;
}

/// What the controller's soft PLC makes of the list: a scan with the inputs before, then one with those now.
std::uint32_t plcOutputs(const tesmar::PlcProgram& program, unsigned before, unsigned now) {
  // Only inputs and outputs are used, and every output is written in each scan.
  static tesmar::PlcMachine machine;
  for (auto& output : machine.y.now) output = false;
  for (const unsigned inputs : {before, now}) {
    for (int i = 0; i < kInputs; ++i) machine.x.now[std::size_t(i)] = inputs >> i & 1;
    machine.scan(program, 16, 0);
    if (inputs == before) machine.remember();
  }
  std::uint32_t outputs = 0;
  for (int i = 0; i < 32; ++i) outputs |= std::uint32_t{bool(machine.y.now[std::size_t(i)])} << i;
  return outputs;
}

tesmar::PlcProgram compiled(const PlcParser& parser) {
  std::string text;
  for (int i = 0; const PlcIns* ins = parser.ins(i); ++i) text += PlcParser::populate(ins).toStdString() + "\n";
  auto program = tesmar::plc_compile(text).program;
  EXPECT_TRUE(program) << text;
  return program.value_or(tesmar::PlcProgram());
}

/// The first inputs, before and now, on which the two differ; empty when they agree on all.
template <typename A, typename B>
std::string difference(A&& first, B&& second) {
  for (unsigned before = 0; before < 1u << kInputs; ++before) {
    for (unsigned now = 0; now < 1u << kInputs; ++now) {
      if (first(before, now) != second(before, now)) {
        return "inputs " + std::to_string(before) + " then " + std::to_string(now);
      }
    }
  }
  return {};
}

/// Random rungs of one to four rows, with contacts on X0 to X3. The first row of a rung has a coil; a further row
/// either has one too, fed from the rail or from a connection, or is a branch beside the row above it.
LadderGrid randomGrid(std::mt19937& random) {
  LadderGrid grid;
  grid.deleteAll();
  int outputs = 0;
  const auto chance = [&](int percent) { return int(random() % 100) < percent; };
  const auto pick = [&](int from, int to) { return from + int(random() % unsigned(to - from + 1)); };
  const auto connect = [&](int row, int col) {
    grid.cell(row - 1, col)->connector |= LadderCell::kDown;
    grid.cell(row, col)->connector |= LadderCell::kUp;
  };
  const int rungs = pick(1, 3);
  for (int rung = 0; rung < rungs; ++rung) {
    const int top = grid.rowCount();
    const int rows = pick(1, 4);
    for (int row = top; row < top + rows; ++row) {
      grid.insertRow(row);
      const bool coil = row == top || chance(50);
      const int from = row == top ? 0 : pick(0, 3);
      const int to = pick(from + 1, 5);
      for (int col = from; col < LadderGrid::kLastColumn; ++col) {
        LadderCell& cell = *grid.cell(row, col);
        if (col >= to) {
          if (coil) cell.setType(chance(95) ? LadderType::Link : LadderType::Empty);
        } else if (col > from && chance(6)) {
          cell.setType(LadderType::Inverter);
        } else if (chance(4)) {
          cell.setType(chance(50) ? LadderType::Link : LadderType::Empty);
        } else {
          const int flavour = chance(75) ? pick(0, 1) : pick(2, 3);
          cell.setIns({PlcIns::LD + flavour, {PlcEle::X, pick(0, kInputs - 1)}, 0});
        }
      }
      if (coil) grid.cell(row, LadderGrid::kLastColumn)->setIns({PlcIns::OUT, {PlcEle::Y, outputs++}, 0});
      if (row == top) continue;
      if (from > 0) connect(row, from);
      if (!coil) connect(row, to);
      for (int col = 1; col < LadderGrid::kColumns; ++col) {
        if (chance(8)) connect(row, col);
      }
    }
  }
  grid.insertRow(grid.rowCount());
  grid.cell(grid.rowCount() - 1, LadderGrid::kLastColumn)->setIns({PlcIns::END, {}, 0});
  return grid;
}

TEST(Ladder, NeverChangesTheLogicOfARandomRung) {
  std::mt19937 random(20261228);
  QTemporaryDir folder;
  const QString path = folder.filePath("plc_prg.lst");
  int written = 0;
  int refused = 0;
  for (int round = 0; round < 2600; ++round) {
    LadderGrid drawn = randomGrid(random);
    PlcParser first;
    if (!drawn.generate(first)) {
      EXPECT_TRUE(drawn.hasError());
      ++refused;
      continue;
    }
    ++written;
    const tesmar::PlcProgram program = compiled(first);
    const auto circuit = [&](unsigned b, unsigned n) { return circuitOutputs(drawn, b, n); };
    const auto plc = [&](unsigned b, unsigned n) { return plcOutputs(program, b, n); };
    ASSERT_EQ(difference(circuit, plc), "") << "round " << round << ": " << listOf(first).toStdString();

    ASSERT_TRUE(first.output(path));
    PlcParser read;
    ASSERT_TRUE(read.parse(path));
    LadderGrid loaded;
    ASSERT_TRUE(loaded.load(read)) << listOf(read).toStdString() << ": " << loaded.error().toStdString();
    const auto reloaded = [&](unsigned b, unsigned n) { return circuitOutputs(loaded, b, n); };
    ASSERT_EQ(difference(reloaded, plc), "") << listOf(first).toStdString();

    PlcParser second;
    ASSERT_TRUE(loaded.generate(second)) << listOf(first).toStdString() << ": " << loaded.error().toStdString();
    const tesmar::PlcProgram again = compiled(second);
    const auto rewritten = [&](unsigned b, unsigned n) { return plcOutputs(again, b, n); };
    ASSERT_EQ(difference(rewritten, plc), "") << listOf(first).toStdString() << " -> " << listOf(second).toStdString();
  }
  // Most drawings are whole, and some are not: a random connection often shorts a branch.
  EXPECT_GT(written, 800);
  EXPECT_GT(refused, 100);
}

TEST(Ladder, WritesTheUsualShapesAsExpected) {
  const struct {
    QStringList grid;
    const char* list;
  } cases[] = {
      {{"X0 /X1 - - - (Y0)"}, "LD X0, ANI X1, OUT Y0"},
      {{"X0 - - - - (Y0)", "X1 |."}, "LD X0, OR X1, OUT Y0"},
      {{"X0 X1 - - - (Y0)", "X2 X3 |."}, "LD X0, AND X1, LD X2, AND X3, ORB, OUT Y0"},
      {{"X0 X2 - - - (Y0)", "X1 |X3 |."}, "LD X0, OR X1, LD X2, OR X3, ANB, OUT Y0"},
      {{"X0 - - - - (Y0)", ". |- - - - (Y1)"}, "LD X0, OUT Y0, OUT Y1"},
      {{"X0 X1 - - - (Y0)", ". |X2 - - - (Y1)"}, "LD X0, MPS, AND X1, OUT Y0, MPP, AND X2, OUT Y1"},
      {{"X0 X1 - - - (Y0)", ". |X2 |."}, "LD X0, LD X1, OR X2, ANB, OUT Y0"},
      {{"X0 ! ^X1 - - [TMR_T3_K100]", "- - - - - END", "X5 - - - - (Y5)"}, "LD X0, INV, ANDP X1, TMR T3 K100, END"},
  };
  for (const auto& [rows, list] : cases) {
    LadderGrid grid = draw(rows);
    PlcParser parser;
    ASSERT_TRUE(grid.generate(parser)) << list << ": " << grid.error().toStdString();
    EXPECT_EQ(listOf(parser), list);
  }
}

TEST(Ladder, LoadsAListAsALadderOfTheSameLogic) {
  for (const char* list : {
           "LD X0, MPS, AND X1, OUT Y0, MPP, AND X2, OUT Y1",
           "LD X0, OUT Y0, AND X1, OUT Y1",
           "LD X0, OR X1, OR X2, OUT Y0",
           "LD X0, OR X1, OUT Y0, LD X2, AND X3, LD X0, AND X1, ORB, OUT Y1",
           "LD X0, OR X1, OUT Y0, LD X2, AND X3, LD X0, AND X1, ORB, LD X1, ANI X2, ORB, OUT Y1",
           "LD X0, OR X1, AND X2, OR X3, OUT Y0",
           "LD X0, OUT Y0, OUT Y1, OUT Y2",
           "LD X0, LD X1, OR X2, ANB, OUT Y0",
           "LD X0, OR X1, AND X2, OUT Y0, OUT Y1",
           "LD X0, MPS, AND X1, MPS, INV, OUT Y0, MPP, OUT Y1, MPP, ORI X3, OUT Y2",
           "LD X0, OUT Y0, OR X1, OUT Y1",
           "LDP X0, MPS, ANDF X1, OUT Y0, MRD, AND X2, OUT Y1, MPP, OUT Y2",
           "LD X0, AND X1, INV, LD X2, ORB, OUT Y0",
           "LD X0, NOP, AND X1, OUT Y0, END, LD X2, OUT Y1",
       }) {
    const auto parser = parsed(list);
    LadderGrid grid;
    ASSERT_TRUE(grid.load(*parser)) << list << ": " << grid.error().toStdString();
    const tesmar::PlcProgram program = compiled(*parsed(QString(list).section(", END", 0, 0)));
    const auto circuit = [&](unsigned b, unsigned n) { return circuitOutputs(grid, b, n); };
    const auto plc = [&](unsigned b, unsigned n) { return plcOutputs(program, b, n); };
    EXPECT_EQ(difference(circuit, plc), "") << list;
    PlcParser written;
    EXPECT_TRUE(grid.generate(written)) << list << ": " << grid.error().toStdString();
    EXPECT_TRUE(grid.cell(grid.rowCount() - 1, LadderGrid::kLastColumn)->isEnd());
  }
}

TEST(Ladder, RefusesAListItCannotDrawAndKeepsTheDrawing) {
  const struct {
    const char* list;
    const char* error;
  } cases[] = {
      {"LD X0, AND X1, AND X2, AND X3, AND X4, AND X5, OUT Y0", "Too many contacts are placed on rung 1"},
      {"LD X0, ANB, OUT Y0", "ANB error"},
      {"AND X0, OUT Y0", "Cannot find valid slot: AND X0"},
      {"LD X0, LD X1, INV, ANB, OUT Y0", "Cannot find valid slot: ANB"},
      {"LD X0, LD X1, OUT Y0", "ANB error"},
      {"LD X0, MRD, OUT Y0", "Cannot find valid slot: MRD"},
      {"LD X0, OUT Y0, LD X1", "Line 2: the last column must contain the output element"},
      {"LD X0, LD X1, LD X2, LD X3, LD X4, LD X5, LD X6, LD X7, LD M0, ORB, ORB, ORB, ORB, ORB, ORB, ORB, ORB, OUT Y0",
       "Cannot find valid slot: LD M0"},
  };
  for (const auto& [list, error] : cases) {
    LadderGrid grid = draw({"X7 - - - - (Y7)"});
    EXPECT_FALSE(grid.load(*parsed(list))) << list;
    EXPECT_EQ(grid.error(), error) << list;
    ASSERT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.cell(0, 0)->ins.ele, (PlcEle{PlcEle::X, 7}));
  }
  // The last rung needs a second row where the grid has none left.
  QStringList full;
  for (int rung = 0; rung < LadderGrid::kMaxRows - 2; ++rung) full << "LD X0, OUT Y0";
  LadderGrid grid = draw({"X7 - - - - (Y7)"});
  EXPECT_FALSE(grid.load(*parsed(full.join(", ") + ", LD X0, OR X1, OUT Y1")));
  EXPECT_EQ(grid.error(), "None free block for LD X1");
  EXPECT_EQ(grid.rowCount(), 1);
  ASSERT_TRUE(grid.load(*parsed(full.join(", "))));
  EXPECT_EQ(grid.rowCount(), LadderGrid::kMaxRows - 1);
  ASSERT_TRUE(grid.load(*parsed("LD X0, AND X1, AND X2, AND X3, AND X4, OUT Y0")));
  EXPECT_EQ(grid.rowCount(), 2);
  for (int col = 0; col < LadderGrid::kLastColumn; ++col) EXPECT_TRUE(grid.cell(0, col)->isContact());
  ASSERT_TRUE(grid.load(*parsed("")));
  EXPECT_EQ(grid.rowCount(), 1);
  EXPECT_TRUE(grid.cell(0, LadderGrid::kLastColumn)->isEnd());
}

TEST(Ladder, RefusesADrawingWithItsReason) {
  const struct {
    QStringList grid;
    const char* error;
    LadderGrid::Position marked;
  } cases[] = {
      {{"X0 - - - - (X1)"}, "OUT can only operate Y,M", {0, 5}},
      {{"X0 - - - - [TMR_C1_K5]"}, "TMR can only operate T", {0, 5}},
      {{"X0 - - - - X1"}, "Line 1: the last column must contain the output element", {0, 5}},
      {{"- - - - - (Y0)"}, "Line 1: the coil output cannot be connected directly to the left rail", {0, 5}},
      {{"X0 . X1 - - (Y0)"}, "There are empty blocks in line 1", {0, 2}},
      {{"X0 X1 - - - (Y0)", "X2 . X3 |."}, "There are empty blocks in line 2", {1, 2}},
      {{"X0 X1 - - - (Y0)", "X2 X3"}, "There are empty blocks in line 2", {1, 1}},
      {{"X0 . X1 - - (Y0)", "X2 . |X3 - - (Y1)"}, "There are empty blocks in line 1 or line 2", {0, 2}},
      {{"X0 X1 - - - (Y0)", "- - |."}, "Empty branch found in line 2", {1, 2}},
      {{"X0 X1 X2 - - (Y0)", "X3 |- |."}, "Empty branch found in line 2", {1, 2}},
      {{"- - X0 - - (Y0)", "- |- X1 - - (Y1)"}, "Empty branch found in line 1", {0, 1}},
      {{"! X0 - - - (Y0)"}, "The inverter cannot be placed in the first position of the branch", {0, 0}},
      {{"X0 (Y1) - - - (Y0)"}, "The coil cannot be placed in the branch", {0, 1}},
  };
  for (const auto& [rows, error, marked] : cases) {
    LadderGrid grid = draw(rows);
    PlcParser parser;
    EXPECT_FALSE(grid.generate(parser)) << error;
    EXPECT_EQ(grid.error(), error);
    EXPECT_TRUE(grid.cell(marked.row, marked.col)->error) << error;
  }
  // A row below went, and took the lower end of a connection with it.
  LadderGrid grid = draw({"X0 - - - - (Y0)", "X1 - - - - (Y1)"});
  grid.cell(0, 2)->connector = LadderCell::kDown;
  PlcParser parser;
  EXPECT_FALSE(grid.generate(parser));
  EXPECT_EQ(grid.error(), "Error in line 1");
}

TEST(Ladder, EditsCellsAsTheSideMenuSays) {
  LadderGrid grid;
  EXPECT_EQ(grid.rowCount(), 1);
  EXPECT_FALSE(grid.setBlockByClick({0, 5}, LadderType::OpenContact));
  EXPECT_EQ(grid.error(), "The last column must contain the output element");
  EXPECT_FALSE(grid.setBlockByClick({0, 0}, LadderType::Connector));
  EXPECT_EQ(grid.error(), "Cannot add connector at the first column");

  EXPECT_EQ(grid.setBlockByClick({0, 0}, LadderType::ClosedContact), (LadderGrid::Position{0, 0}));
  EXPECT_EQ(grid.setBlockByClick({0, 2}, LadderType::TimerCoil), (LadderGrid::Position{0, 5}));
  EXPECT_EQ(grid.cell(0, 5)->ins.ele, (PlcEle{PlcEle::T, 0}));
  EXPECT_EQ(grid.cell(0, 1)->type, LadderType::Empty);
  EXPECT_EQ(grid.cell(0, 3)->type, LadderType::Link);

  EXPECT_TRUE(grid.setBlockByClick({0, 1}, LadderType::Connector));
  EXPECT_EQ(grid.rowCount(), 2);
  EXPECT_TRUE(grid.cell(1, 1)->hasConnector(LadderCell::kUp));
  EXPECT_TRUE(grid.setBlockByClick({0, 1}, LadderType::Connector));
  EXPECT_EQ(grid.cell(1, 1)->connector, 0);
  EXPECT_EQ(grid.cell(0, 1)->connector, 0);

  LadderCell cell;
  cell.setIns({PlcIns::LD, {PlcEle::X, 8}, 0});
  cell.setEleType(PlcEle::M);
  EXPECT_EQ(cell.ins.ele, (PlcEle{PlcEle::M, 10}));
  cell.ins.ele.number = 19;
  cell.setEleType(PlcEle::X);
  EXPECT_EQ(cell.ins.ele, (PlcEle{PlcEle::X, 0}));
  cell.setType(LadderType::Inverter);
  EXPECT_EQ(cell.ins.ele.type, PlcEle::X);
  cell.setType(LadderType::Link);
  EXPECT_EQ(cell.ins, PlcIns());
  for (const int type : {PlcIns::ANB, PlcIns::ORB, PlcIns::MPS, PlcIns::NOP}) {
    cell.setIns({type, {}, 0});
    EXPECT_EQ(cell.type, LadderType::Empty);
  }
}

TEST(Ladder, RefusesARowBeyondTheLast) {
  LadderGrid grid;
  while (grid.insertRow(grid.rowCount())) {
  }
  EXPECT_EQ(grid.rowCount(), 999);
  EXPECT_FALSE(grid.insertRow(0));
  EXPECT_EQ(grid.getValidRow(0), 0);
  grid.cell(0, 0)->setType(LadderType::Link);
  grid.cell(998, 0)->setType(LadderType::Link);
  for (int row = 1; row < 998; ++row) grid.cell(row, 1)->setType(LadderType::Link);
  EXPECT_EQ(grid.getValidRow(0), -1);
  EXPECT_EQ(grid.ensureBlock(999, 0), nullptr);
}

TEST(Ladder, ShowsTheElementsThatAreOn) {
  LadderGrid grid = draw({"/X1 X2 T70 - - (M33)", "SM3 |."});
  tesmar::PlcProbeImage image{};
  image[0] = 1 << 2;
  image[16 + 1] = 1 << 6;  // T38, not T70.
  image[36 + 1] = 1 << 1;
  image[20] = 1 << 3;
  const auto changed = grid.updateView(image);
  EXPECT_EQ(changed.size(), 4u);
  EXPECT_TRUE(grid.cell(0, 0)->active);
  EXPECT_TRUE(grid.cell(0, 1)->active);
  EXPECT_FALSE(grid.cell(0, 2)->active);
  EXPECT_TRUE(grid.cell(0, 5)->active);
  EXPECT_TRUE(grid.cell(1, 0)->active);
  EXPECT_TRUE(grid.updateView(image).empty());
  EXPECT_EQ(grid.clearActive().size(), 4u);
}

/// The rows of the cell's middle column, from its top, that are painted in that colour.
std::vector<int> rowsOf(UILDBlock& block, const QColor& colour) {
  QImage picture(UILDBlock::kWidth, UILDBlock::kHeight, QImage::Format_RGB32);
  QPainter painter(&picture);
  block.paint(&painter, nullptr, nullptr);
  painter.end();
  std::vector<int> rows;
  for (int y = 0; y < picture.height(); ++y) {
    if (picture.pixelColor(UILDBlock::kWidth / 2, y) == colour) rows.push_back(y);
  }
  return rows;
}

TEST(LadderView, KeepsOneSelectionWhenRowsAreInsertedAndShowsAnErrorInsideIt) {
  UILDView view;
  for (int row = 0; row < 3; ++row) view.insertRow(0);
  view.setSelected(1, 2, true);
  view.insertRow(1);
  view.insertRow(0);
  const QList<QGraphicsItem*> selected = view.block(0, 0)->scene()->selectedItems();
  ASSERT_EQ(selected.size(), 1);
  EXPECT_EQ(view.selectedBlock(), view.block(3, 2));

  UILDBlock& cell = *view.selectedBlock();
  view.changeBlock(&cell, [](LadderCell& shown) { shown.error = true; });
  const QColor blue(0, 0, 255);
  const QColor red(255, 0, 0);
  EXPECT_THAT(rowsOf(cell, red), ElementsAre(37, 38, 39));
  EXPECT_THAT(rowsOf(cell, blue), ElementsAre(0, 1, 40, 41));
  view.setSelected(3, 2, false);
  EXPECT_THAT(rowsOf(cell, red), ElementsAre(39, 40, 41));
}

// The constant of a timer or counter stands above its own box, clear of the box of the rung above, as the page shows
// it.
TEST(LadderView, AConstantStandsByItsOwnBox) {
  UILDView view;
  view.insertRow(0);
  for (const int row : {0, 1}) {
    view.changeBlock(view.block(row, 5), [row](LadderCell& shown) {
      shown.setType(row == 0 ? LadderType::TimerCoil : LadderType::CounterCoil);
      shown.ins.ele = {row == 0 ? PlcEle::T : PlcEle::C, 0};
      shown.ins.k = 100;
    });
  }
  view.resize(600, 200);
  view.show();
  ui::settle();
  auto* scene = view.findChild<QGraphicsView*>();
  const QPoint corner = scene->mapFromScene(QPointF(5 * UILDBlock::kWidth, 0));
  const QImage picture =
      scene->viewport()->grab(QRect(corner, QSize(UILDBlock::kWidth, 2 * UILDBlock::kHeight))).toImage();
  // The rows of the lower cell's top band, and the last row of the upper box, in which anything is drawn.
  const auto inked = [&](int y) {
    for (int x = 20; x < UILDBlock::kWidth - 20; ++x) {
      if (qGray(picture.pixel(x, y)) < 160) return true;
    }
    return false;
  };
  int upperBox = UILDBlock::kHeight - 1;
  while (upperBox > 0 && !inked(upperBox)) --upperBox;
  int first = UILDBlock::kHeight;
  while (first < 2 * UILDBlock::kHeight && !inked(first)) ++first;
  int last = first;
  while (inked(last + 1)) ++last;
  int lowerBox = last + 1;
  while (lowerBox < 2 * UILDBlock::kHeight && !inked(lowerBox)) ++lowerBox;
  const int above = first - upperBox - 1;
  const int below = lowerBox - last - 1;
  EXPECT_TRUE(above >= 6 && above > below && below >= 2)
      << "K100 stands " << above << " px below the box above it and " << below << " px above its own";
}

}  // namespace
