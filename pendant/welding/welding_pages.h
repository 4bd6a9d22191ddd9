// The pages of the process packages, arc and laser welding, seam tracking, search and stamping: the entry pages of
// the applications menu and the set-up pages they lead to.
// GUI thread only.
#pragma once

class PageRegistry;

void registerWeldingPages(PageRegistry& pages);
