#include "tests/pendant/maintenance/plugin/counter_plugin.h"
