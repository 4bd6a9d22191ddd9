/// `temp/production.log`: every record of the message ring, one line each. Main thread only.
#pragma once

namespace tesmar {

void production_log_init();

/// Appends the records that are new. The file is opened anew each time, so one that was removed comes back; past 2 MiB
/// it becomes `production_1.log`.
void production_log_flush();

}  // namespace tesmar
