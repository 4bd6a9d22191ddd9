#include "controller/app/arc_main.h"

int main() { return tesmar::Arc_Main(tesmar::kArmTarget); }
