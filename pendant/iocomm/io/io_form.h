// The I/O tab: a list of the seven kinds of point beside the table of the chosen kind, in which an operator forces
// inputs, sets outputs, writes analog values, presets encoders and describes each point. Values and memos come from
// `VSystem`'s I/O cache, which the frame refreshes every 200 ms. GUI thread only.
#pragma once

#include <array>

#include "pendant/kit/forms/action_page.h"
#include "pendant/kit/pages/split_view_controller.h"
#include "rpc/io.h"

class LiveTable;
class QStackedWidget;
class VSystem;

class IoForm : public ActionPage {
  Q_OBJECT

 public:
  static constexpr int kKinds = 7;
  enum Kind { Di, Do, Ai, Ao, Encoder, SysDi, SysDo };

  explicit IoForm(QWidget* parent = nullptr);

  /// Shows the table of a kind under that title.
  void setIoType(int kind, const QString& title);
  LiveTable* table(int kind) const { return tables_[std::size_t(kind)]; }

  void viewWillAppear() override;
  void updateView() override;

 private:
  LiveTable* createTableView(int kind);
  QString valueText(int kind, int row) const;
  QString description(int kind, int row) const;
  /// The system point mapped onto a user point, as "SDI_%1" or "SDO_%1"; empty when there is none.
  QString mappedName(int kind, int row) const;
  bool mayToggle() const;
  void toggle(int row);
  void editValue(int row);
  void editMemo(int row);
  /// The text of the first command: the state that a tap sets, or "Edit".
  QString firstCommandText() const;

  VSystem& system_;
  int kind_ = Di;
  rpc_io_cfg cfg_{};
  QStackedWidget* stack_;
  std::array<LiveTable*, kKinds> tables_{};
  Command* first_ = nullptr;
};

class IoSplitForm : public UISplitViewController, public UITableViewDelegate {
  Q_OBJECT

 public:
  explicit IoSplitForm(QWidget* parent = nullptr);

  int numberOfRowsInSection(UITableView*, int) override { return IoForm::kKinds; }
  QWidget* cellForRowAt(UITableView*, int section, int row) override;
  void didSelectRowAt(UITableView*, int section, int row) override;

 public slots:
  void onDetailViewChanged();

 private:
  static QString kindText(int kind);
};
