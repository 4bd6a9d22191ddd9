#include "pendant/apps/pallet/pallet_form.h"

#include "pendant/apps/pallet/pallet_choice.h"
#include "pendant/apps/pallet/pallet_process.h"
#include "pendant/kit/vutils.h"

namespace {

constexpr int kPallets = PalletConf::kPallets;
enum Column { Number, Memo, Layer, Stack };

QString craft(int pallet) { return QCoreApplication::translate("PalletForm", "Craft%1").arg(pallet + 1); }

}  // namespace

PalletForm::PalletForm(QWidget* parent)
    : TablePage(tr("Pallet"), {{"#", 50}, {tr("Memo")}, {tr("Layer"), 110}, {tr("Stack"), 110}}, parent) {
  table.setFetch(kPallets, [this](int first, int count) {
    pallets_.syncPalletInfo(first, first + count);
    return true;  // A pallet whose read failed shows its -1.
  });
  table.setRows(kPallets, [this](int row) {
    const PalletPara* para = pallets_.getPara(row);
    QStringList texts{QString::number(row + 1), toQString(para->memo)};
    if (isValid(para)) {
      const PalletInfo& info = pallets_.palletInfo[std::size_t(row)];
      texts << QString::number(info.layer + 1) << QString::number(info.layerIndex + 1);
    }
    return texts;
  });
  addRowCommand(tr("Import"), [this](int row) { importPallet(row); }).needs(Right::Edit);
  addRowCommand(tr("Clear"), [this](int row) { clearPallet(row); }).needs(Right::Edit);
  addRowCommand(tr("Pallet Reset"), [this](int row) { resetPallet(row); }).needs(Right::Edit);
  addCommand(tr("Edit"), [this] {
    const int row = table.currentRow(), column = table.currentColumn();
    if (row < 0 || column < Memo) return VUtils::warningBox(this, tr("Please select a cell first"));
    table.editCurrent(column, column == Memo ? UIKeyboard::Letters : UIKeyboard::Digits,
                      [this, row, column](int, const QString& text) { commitCell(row, column, text); });
  }).needs(Right::Edit);
  addCommand(tr("Settings"), [this] {
    if (refuseWhileRunning()) return;
    const int row = table.currentRow();
    if (row < 0) return VUtils::warningBox(this, tr("Please select a row first"));
    auto* process = findViewController<PalletProcess>();
    if (!process) return;
    process->setConfig(row, pallets_.getPara(row));
    push(process);
  });
}

bool PalletForm::refuseWhileRunning() {
  if (!system_.scriptEngineProxy->isRunning()) return false;
  system_.warn(tr("The program is running and modifying config is not allowed."));
  return true;
}

void PalletForm::commitCell(int row, int column, const QString& text) {
  if (refuseWhileRunning()) return;
  if (!Kit::allowed(Right::Edit)) return system_.warn(tr("operator or not manual mode not allowed to edit!"));
  if (column == Memo) {
    // A pallet that could not be read holds defaults, which must not go over the one the controller has.
    if (!pallets_.readBeforeEdit(row)) return;
    pallets_.getPara(row)->memo = rpc_text<256>(text.toStdString());
    if (!pallets_.savePalletConfig(row)) system_.warn(tr("Set pallet memo failed."));
    return;
  }
  const QString failed = column == Layer ? tr("Set pallet layer failed.") : tr("Set pallet stack failed.");
  // The cells take any text: one that is no decimal integer counts as 0, and so is refused as any value below 1 is.
  const int value = text.trimmed().toInt();
  if (value < 1) return system_.warn(tr("Value not good."));
  // The other half of the place comes from the last read; after a failed one there is none to send.
  const PalletInfo& info = pallets_.palletInfo[std::size_t(row)];
  if (!info.known()) return system_.warn(failed);
  const bool stored = column == Layer ? pallets_.savePalletIndex(row, value - 1, info.layerIndex)
                                      : pallets_.savePalletIndex(row, info.layer, value - 1);
  if (!stored) system_.warn(failed);
}

void PalletForm::importPallet(int row) {
  if (refuseWhileRunning()) return;
  QStringList names;
  for (int pallet = 0; pallet < kPallets; ++pallet) names << craft(pallet);
  const std::optional<int> chosen = pickAnother(names, row, this);
  if (!chosen) return;
  if (!VUtils::confirm(this, tr("Warning"),
                       tr("Craft%1 will replaced by Craft%2, are you sure?").arg(row + 1).arg(*chosen + 1))) {
    return;
  }
  if (!pallets_.readBeforeEdit(*chosen) || !pallets_.readBeforeEdit(row)) return;
  *pallets_.getPara(row) = *pallets_.getPara(*chosen);
  pallets_.savePalletConfig(row);
}

void PalletForm::clearPallet(int row) {
  if (!VUtils::confirm(this, tr("Clear"), tr("This operation will clear the select setting,are you sure?"))) return;
  if (!pallets_.readBeforeEdit(row)) return;
  pallets_.setDefault(row);
  pallets_.savePalletConfig(row);
}

void PalletForm::resetPallet(int row) {
  if (refuseWhileRunning()) return;
  if (!pallets_.resetPalletInfo(row)) system_.warn(tr("Reset pallet failed."));
}
