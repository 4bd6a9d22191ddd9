#include "pendant/apps/pallet/pallet_style_form.h"

PalletStyleForm::PalletStyleForm(QWidget* parent) : QWidget(parent) {}
void PalletStyleForm::setViewController(UIViewController*) {}
void PalletStyleForm::setPalletSize(const rpc_Volume&, const rpc_Volume&) {}
void PalletStyleForm::setStyle(int, pallet_Style*, PalletPara*) {}
void PalletStyleForm::readPage(int) {}
void PalletStyleForm::resetPara() {}
void PalletStyleForm::updatePage() {}
bool PalletStyleForm::checkPara(QString&) const { return true; }
void PalletStyleForm::onActionClicked(int) {}
void PalletStyleForm::updateView() {}
void PalletStyleForm::viewWillAppear() {}
void PalletStyleForm::onMoveUpClicked() {}
void PalletStyleForm::onMoveDownClicked() {}
void PalletStyleForm::onSwapClicked() {}
