// The pages that set a robot up and calibrate it: the rows of the Robot menu and what they lead to. GUI thread only.
#pragma once

class PageRegistry;

void registerSetupPages(PageRegistry& pages);
