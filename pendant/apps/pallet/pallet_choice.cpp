#include "pendant/apps/pallet/pallet_choice.h"

#include <QCoreApplication>

#include "pendant/kit/dialogs/combo_dialog.h"
#include "pendant/kit/vutils.h"

std::optional<int> pickAnother(const QStringList& names, int current, QWidget* parent) {
  const std::optional<int> chosen = UIComboDialog::pick(names, -1, parent);
  if (!chosen || *chosen < 0 || *chosen >= names.size()) return std::nullopt;
  if (*chosen != current) return chosen;
  VUtils::warningBox(parent, QCoreApplication::translate("PalletChoice", "Please select a different item."));
  return std::nullopt;
}
