#include "controller/app/arc_main.h"
#include "controller/x86/target.h"

int main(int argc, char**) { return tesmar::Arc_Main(tesmar::kX86Target, argc - 1); }
