// What all pages that show or change programs share. GUI thread only, like the pages.
#pragma once

#include "pendant/model/instruction/line_text.h"

/// How the operator wants lines to look at present.
DisplayStyle displayStyle();

/// The test before every write: a form may have been open while the mode or the level changed. Logs a refusal.
bool ensureEditable();

/// Passes `done` through, and logs the general failure message when it is false.
bool reportFailure(bool done);
