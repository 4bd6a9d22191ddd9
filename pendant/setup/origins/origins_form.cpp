#include "pendant/setup/origins/origins_form.h"

#include "pendant/setup/origins/user_origin_form.h"

OriginsForm::OriginsForm(QWidget* parent) : MenuPage(tr("Zero & Home"), parent) {
  addPage(tr("Zero"), "JointOriginForm").needs(Right::Configure);
  addRow(tr("Home"), [this] {
    if (auto* homes = findViewController<UserOriginForm>()) {
      homes->init();
      push(homes);
    }
  }).needs(Right::Configure);
}
