/// A reboot is asked for here, by any thread, and carried out by the housekeeping loop: the second in between lets the
/// answer reach whoever asked.
#pragma once

namespace tesmar {

void Arc_reboot_in_1s();
bool reboot_is_due();
void cancel_reboot();

}  // namespace tesmar
