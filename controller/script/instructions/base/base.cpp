#include "controller/script/instructions/base/base.h"

#include "controller/script/instructions/base/families.h"

namespace tesmar {

void se_base_register() {
  for (const InstructionFamily family :
       {kIoInstructions, kTimeInstructions, kPrintInstructions, kArithmeticInstructions, kMathInstructions,
        kStringInstructions, kPointInstructions, kSocketInstructions, kSerialInstructions}) {
    for (const auto& [name, handler] : family) {
      se_reg_ins(name, handler);
      for (int id = 0; id < kBackTaskCount; ++id) se_back_task_reg_ins(id, name, handler);
    }
  }
}

void se_base_reset(int task) {
  close_sockets(task);
  end_pulses(task);
}

void se_base_loop(int task) { serve_pulses(task); }

}  // namespace tesmar
