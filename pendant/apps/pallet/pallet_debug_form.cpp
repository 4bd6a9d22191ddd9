#include "pendant/apps/pallet/pallet_debug_form.h"

PalletDebugForm::PalletDebugForm(QWidget* parent) : ActionPage(tr("Debug"), parent) {}
void PalletDebugForm::setConfig(int, PalletPara*) {}
