// The pages of I/O, communication and the soft-PLC editor, entered in the frame's registry.
#pragma once

class PageRegistry;

void registerIocommPages(PageRegistry& pages);
