// The handlers of the motion instructions, for the table in se_move.cpp.
#pragma once

#include "controller/script/instructions/motion/move_line.h"

namespace tesmar {

// moves.cpp: one set of handlers serves all instructions that queue a move.

struct MoveInstruction {
  move_kind kind;
  bool tracked = false;  ///< Follows the conveyor of SYSTART.
};

InsResult execute_move(InsCall& call, MoveInstruction instruction);
InsResult step_move_back(InsCall& call, MoveInstruction instruction);
bool find_move_target(InsCall& call, MoveInstruction instruction, se_move_target& target);

// settings.cpp

InsResult MOVDONE_Handler(InsCall& call);
InsResult MOVLOAD_Handler(InsCall& call);
InsResult MOVACC_Handler(InsCall& call);
InsResult MOVUNIT_Handler(InsCall& call);
InsResult COLSUP_Handler(InsCall& call);
InsResult SETTRQLMT_Handler(InsCall& call);
InsResult CHANGETF_Handler(InsCall& call);
InsResult CHANGEUF_Handler(InsCall& call);
InsResult SFTON_Handler(InsCall& call);
InsResult SFTOFF_Handler(InsCall& call);
InsResult MSHIFT_Handler(InsCall& call);

// tracking.cpp

InsResult SYSTART_Handler(InsCall& call);
InsResult SYEND_Handler(InsCall& call);
InsResult SYRESET_Handler(InsCall& call);
InsResult SYGETDATA_Handler(InsCall& call);

}  // namespace tesmar
