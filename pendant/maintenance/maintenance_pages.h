// The pages of system maintenance: operation settings and key assignments, the plug-in, the about box, the Monitor tab
// and the log, backup, restore, factory reset and the updates.
#pragma once

class PageRegistry;

/// Also loads the installed plug-in, whose tab the frame then shows.
void registerMaintenancePages(PageRegistry& pages);
