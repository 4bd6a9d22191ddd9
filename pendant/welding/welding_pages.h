// The pages of arc and laser welding: the entry pages of the applications menu and the set-up pages they lead to.
// GUI thread only.
#pragma once

class PageRegistry;

void registerWeldingPages(PageRegistry& pages);
