#include "pendant/assets/assets.h"

#include <QtGlobal>

void registerAssets() { Q_INIT_RESOURCE(assets); }
