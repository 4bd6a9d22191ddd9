/// `temp/production.log`: every record of the message ring, one line each. Main thread only.
#pragma once

namespace tesmar {

void production_log_init();

/// Appends the records that are new. The file is opened anew each time, by the rule of `platform/log_file.h`, so one
/// that was removed comes back and nothing but a plain file of the cell is written; past 2 MiB it becomes
/// `production_1.log`. Records that cannot be written stay in the ring and are written once the log can be.
void production_log_flush();

}  // namespace tesmar
