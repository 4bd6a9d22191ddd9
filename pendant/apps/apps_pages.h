// The pages of the cell packages: record and replay, vision, conveyor tracking, auto-tuning and the robot's role.
#pragma once

class PageRegistry;

void registerAppsPages(PageRegistry& pages);
