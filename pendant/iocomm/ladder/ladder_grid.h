// The ladder diagram as data: up to 1000 rows of six cells, the editing primitives of the PLC program page, the live
// state while monitoring, and the conversion to and from the instruction list. The view draws it and knows nothing of
// its rules. GUI thread only.
//
// A vertical connection between rows r and r+1 at column j is a down-link on (r, j) with an up-link on (r+1, j); it
// stands on the left edge of column j and joins what ends in column j-1 of both rows. Power flows from the left rail
// to the right, through contacts that are closed and links; an inverter gives the inverse of the power that reaches
// it. Coils stand in column 5.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "pendant/iocomm/ladder/plc_parser.h"

/// What a cell holds, and the codes of the page's side menu (Connector is no cell type).
namespace LadderType {
enum : int {
  Empty = 0,
  OpenContact = 1,
  ClosedContact = 2,
  RisingContact = 3,
  FallingContact = 4,
  Link = 5,
  Inverter = 6,
  OutCoil = 7,
  SetCoil = 8,
  ResetCoil = 9,
  TimerCoil = 10,
  CounterCoil = 11,
  Connector = 12,
  EndCell = 13,
};
}  // namespace LadderType

struct LadderCell {
  static constexpr int kUp = 1;
  static constexpr int kDown = 4;

  int type = LadderType::Empty;
  int connector = 0;
  bool processed = false;
  bool active = false;
  bool error = false;
  /// The operand and constant; its type is the instruction the cell was loaded from, 0 when drawn.
  PlcIns ins;

  bool isEmpty() const { return type == LadderType::Empty; }
  bool isContact() const { return type >= LadderType::OpenContact && type <= LadderType::FallingContact; }
  bool isCoil() const { return type >= LadderType::OutCoil && type <= LadderType::CounterCoil; }
  bool isEnd() const { return type == LadderType::EndCell; }
  /// Empty or a link: no element.
  bool isFree() const { return type == LadderType::Empty || type == LadderType::Link; }
  bool hasConnector(int bits) const { return (connector & bits) == bits; }

  /// Empty and Link clear the operand; the others keep it.
  void setType(int value);
  /// The cell type that holds the instruction, or Empty.
  void setIns(const PlcIns& value);
  /// Keeps the digits the operator sees: X10 becomes M10, M19 becomes X0 (no octal 19).
  void setEleType(int eleType);
  void reset() { *this = {}; }
};

/// The element named by a cell in the soft PLC's probe image: 52 words, X from word 0, Y 8, T 16, C 18, SM 20, M 36.
bool probeBit(std::span<const std::uint32_t> image, const PlcEle& ele);

class LadderGrid {
  Q_DECLARE_TR_FUNCTIONS(UILDView)

 public:
  static constexpr int kColumns = 6;
  static constexpr int kMaxRows = 1000;
  static constexpr int kLastColumn = kColumns - 1;

  struct Position {
    int row = -1;
    int col = -1;
    friend bool operator==(const Position&, const Position&) = default;
  };

  /// One empty row.
  LadderGrid();

  int rowCount() const { return int(rows_.size()); }
  bool isEmpty() const { return rows_.empty(); }
  /// Null outside the grid.
  LadderCell* cell(int row, int col);
  const LadderCell* cell(int row, int col) const;

  /// An empty row before `row`, which may be the row count; false (and nothing changes) for a full grid.
  bool insertRow(int row);
  bool deleteRow(int row);
  void deleteAll() { rows_.clear(); }
  /// The cell, appending a row when `row` is the row count. Null, with the error text, outside.
  LadderCell* ensureBlock(int row, int col);

  /// The first row at or after `from` that is wholly empty, appending one if need be; -1 when the grid is full.
  int getValidRow(int from);
  /// The column of the leftmost free cell of the run of free cells that ends in column n-1, or -1.
  int getPreValidBlock(int row, int n);

  /// The side menu's action on a cell. The cell to select next, or nothing with the error text set.
  std::optional<Position> setBlockByClick(Position at, int code);

  /// Sets every contact's and coil's monitoring state; the positions whose state changed.
  std::vector<Position> updateView(std::span<const std::uint32_t> image);
  /// Clears every monitoring state; the positions whose state changed.
  std::vector<Position> clearActive();

  /// Replaces the grid with the program in the parser's array, or leaves it as it was and sets the error text.
  bool load(const PlcParser& parser);
  /// Checks the operands of the coils and flags each cell that breaks the rules.
  bool validateBlocks();
  /// Fills the parser's array from the grid, or sets the error text (the array may be partly filled).
  bool generate(PlcParser& parser);

  const QString& error() const { return error_; }
  bool hasError() const { return !error_.isEmpty(); }
  void setError(const QString& text) { error_ = text; }

 private:
  using Row = std::array<LadderCell, kColumns>;

  std::vector<Row> rows_;
  QString error_;
};
