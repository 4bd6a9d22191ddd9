#include "controller/app/arc_main.h"

int main(int argc, char**) { return tesmar::Arc_Main(tesmar::kArmTarget, argc - 1); }
