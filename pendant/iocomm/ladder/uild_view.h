// The ladder editor widget: the grid drawn in a scene, the editing primitives of the PLC program page, monitoring and
// the conversion to and from "plc_prg.lst". The rules are the grid's; this class keeps the drawing and the selection
// in step with it. GUI thread only.
#pragma once

#include <QWidget>
#include <span>
#include <vector>

#include "pendant/iocomm/ladder/ladder_grid.h"
#include "pendant/iocomm/ladder/plc_parser.h"
#include "pendant/iocomm/ladder/uild_block.h"

class QGraphicsScene;
class QGraphicsView;

class UILDView : public QWidget {
  Q_OBJECT

 public:
  explicit UILDView(QWidget* parent = nullptr);
  /// The cells go without reporting a change of selection.
  ~UILDView() override;

  const LadderGrid& grid() const { return grid_; }
  int rowCount() const { return grid_.rowCount(); }
  int columnCount() const { return LadderGrid::kColumns; }
  bool isEmpty() const { return grid_.isEmpty(); }
  UILDBlock* block(int row, int col) const;

  /// False for a full grid or a row outside it.
  bool insertRow(int row);
  /// Keeps a selection in the same place, or on the row above when the last row goes.
  bool deleteRow(int row);
  void deleteAll();

  void setSelected(int row, int col, bool selected);
  UILDBlock* selectedBlock() const;
  int selectedRow() const;

  /// The side menu's action; the cell to select next, or null with the error text set.
  UILDBlock* setBlockByClick(UILDBlock* block, int code);
  /// Changes the selected cell's content with `change`, and draws it again.
  void changeBlock(UILDBlock* block, const std::function<void(LadderCell&)>& change);

  bool isOnline() const { return online_; }
  void setOnline(bool online);
  void toggleOnline() { setOnline(!online_); }
  /// While online: the contacts and coils show the states of a PLC probe image.
  void updateView(std::span<const std::uint32_t> image);

  /// Replaces the grid with the program in the file; a failed load leaves the grid as it was.
  bool loadIL(const QString& path);
  bool validateBlocks();
  /// Checks the grid and writes it to the file; a failure writes nothing.
  bool generateIL(const QString& path);

  const QString& error() const { return grid_.error(); }
  bool hasError() const { return grid_.hasError(); }

 signals:
  void currentBlockChanged(UILDBlock* block);

 public slots:
  void onSelectionChanged();

 private:
  /// Makes the cells in the scene match the grid's rows and draws them all again.
  void rebuild();
  void repaint(const std::vector<LadderGrid::Position>& positions);

  LadderGrid grid_;
  PlcParser* parser_;
  QGraphicsScene* scene_;
  QGraphicsView* view_;
  std::vector<UILDBlock*> blocks_;  ///< Row by row.
  bool online_ = false;
};
