/// The ten instructions by which a program stacks objects onto a pallet or takes them off.
#pragma once

namespace tesmar {

void register_pallet_instructions();

}  // namespace tesmar
