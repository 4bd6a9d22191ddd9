#include "tests/pendant/maintenance/plugin/stranger_plugin.h"
