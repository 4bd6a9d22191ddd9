/// The nine instructions by which the foreground program uses a camera.
#pragma once

namespace tesmar {

void register_vision_instructions();

}  // namespace tesmar
