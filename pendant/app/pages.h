// The one list of the pendant's page libraries.
#pragma once

class PageRegistry;

void registerAllPages(PageRegistry& pages);
