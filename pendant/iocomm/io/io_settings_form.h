// "I/O Settings": which user points the system inputs and outputs use, retained outputs, the encoder filters and the
// list of I/O boards; and the editor of one board. The whole I/O configuration is one record, which every save reads
// afresh and changes only in its own part. GUI thread only.
#pragma once

#include "pendant/kit/forms/settings_page.h"
#include "rpc/io.h"

class QTableWidget;

class IoSettingsForm : public SettingsPage<rpc_io_cfg> {
  Q_OBJECT

 public:
  static constexpr int kBoardsSection = 2;

  explicit IoSettingsForm(QWidget* parent = nullptr);

  void viewWillAppear() override;
  void updateView() override;

 private:
  static constexpr int kSysPins = 8;

  /// The pins of the system inputs (kind 0) or outputs (kind 1).
  QTableWidget* createSysIoTable(int kind);
  QWidget* createBoardsWidget();
  void updateBoards();
  /// Replaces a board slot on the controller: cleared, or a copy of another.
  void changeBoard(int row, const std::function<void(rpc_io_cfg&)>& change);

  rpc_io_cfg cfg_{};  ///< As last read; the board table shows it.
  rpc_io_state states_{};
  int copySource_ = -1;
  QTableWidget* boards_ = nullptr;
};

class IoBoardEditForm : public SettingsPage<rpc_io_cfg> {
  Q_OBJECT

 public:
  /// Edits board slot `index`, 0 to 15.
  explicit IoBoardEditForm(int index, QWidget* parent = nullptr);

  void viewWillAppear() override;

  /// Why a slot must not be saved; empty when it may.
  static QString validateBoard(const rpc_io_board& board);

 protected:
  bool load() override;
  bool save() override;

 private:
  /// Puts the slot's own way of reaching its board, as read, into the editors of the communication fields.
  void restoreCommFields();

  int index_ = 0;
  rpc_io_board slot_{};  ///< As read when the page appeared.
  bool loading_ = false;
  class UICombo* serialPorts_ = nullptr;
};
