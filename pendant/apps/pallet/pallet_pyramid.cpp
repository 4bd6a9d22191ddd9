#include "pendant/apps/pallet/pallet_pyramid.h"

PalletPyramidSettings::PalletPyramidSettings(QWidget* parent) : ActionPage(tr("Pyramid"), parent) {}
void PalletPyramidSettings::setConfig(int, PalletPara*) {}
