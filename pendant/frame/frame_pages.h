// The pages that the frame brings along: its menus, jogging and the operator levels.
#pragma once

class PageRegistry;

/// The menus keep a reference to `pages`.
void registerFramePages(PageRegistry& pages);
