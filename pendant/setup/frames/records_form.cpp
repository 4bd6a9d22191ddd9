#include "pendant/setup/frames/records_form.h"

#include "pendant/setup/common/rights.h"

namespace {

constexpr int kRecordCount = std::tuple_size_v<rpc_se_frames<rpc_memo>>;
constexpr int kDescriptionColumn = 2;

}  // namespace

RecordsForm::RecordsForm(const QString& title, const QString& summaryTitle, VarType kind, QWidget* parent)
    : TablePage(title, {{"#", 44}, {summaryTitle, 230}, {tr("Description")}}, parent), kind_(kind) {
  table.setFetch(kRecordCount, [this](int, int) {
    sync();
    return true;  // After a failure the table shows what was read last.
  });
  table.setRows(kRecordCount, [this](int row) {
    return QStringList{QString::number(row + 1), summary(row), system_.memo(kind_, row)};
  });
  addRowCommand(tr("Edit"), [this](int row) { push(createEditor(row)); });
  addEditCommand(tr("Comment"), kDescriptionColumn, UIKeyboard::Letters,
                 [this](int row, const QString& text) { commitDescription(row, text); });
  allCommands().needs(Right::Edit);
}

QString RecordsForm::runningText() const {
  return tr("The program is running and modifying parameters is not allowed");
}

QString RecordsForm::positionText(const rpc_se_frame& pose) {
  const std::array position{pose.x, pose.y, pose.z};
  return VUtils::populate(position);
}

void RecordsForm::commitDescription(int index, const QString& text) {
  if (system_.scriptEngineProxy->isRunning()) return system_.warn(runningText());
  if (ensureRight(Right::Edit) && !system_.setMemo(kind_, index, text)) {
    VUtils::warningBox(this, tr("Operation failed."));
  }
}
