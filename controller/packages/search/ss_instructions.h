/// SEARCHON, SEARCHOFF and SEARCHL: the touch-sense search in a program. SEARCHON picks a search and switches the
/// welder's touch sensing on; each SEARCHL then moves along an axis of the search's frame until the touch input fires,
/// and records the touched pose of the tool in a data set.
///
/// For the interpreter's thread, under its lock.
#pragma once

namespace tesmar {

/// Registers these, the offset instructions and the event callback.
void ss_se_register();

/// Whether OFFSETLOG has asked for every found point and every offset to be logged.
bool ss_logging_enabled();
void ss_set_logging(bool enabled);

}  // namespace tesmar
