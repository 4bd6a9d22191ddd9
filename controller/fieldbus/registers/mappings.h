/// The mapping table: blocks that every pass copies between the register banks and the global variables.
/// For the register thread. The bank lock is held for one entry at a time, and never while the interpreter is called.
#pragma once

#include <span>

#include "controller/fieldbus/register_config.h"

namespace tesmar {

/// In table order. An entry that reaches outside its areas, or has an unknown type, is skipped without a message.
void apply_mappings(std::span<const RegisterMapping> mappings);

}  // namespace tesmar
