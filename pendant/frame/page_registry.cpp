#include "pendant/frame/page_registry.h"

void PageRegistry::buildCachedPages() const {
  for (const Factory& build : cached_) {
    UIViewController* page = build();
    if (UIViewController::cacheViewController(page)) continue;
    qWarning("%s is registered twice, or lacks Q_OBJECT", page->metaObject()->className());
    delete page;
  }
}

UIViewController* PageRegistry::buildTab(Tab tab) const { return tabs_.contains(tab) ? tabs_[tab]() : nullptr; }

bool PageRegistry::has(const QString& className) const {
  return UIViewController::findViewController(className) || transient_.contains(className);
}

UIViewController* PageRegistry::open(const QString& className, VarType type) const {
  if (!has(className)) return nullptr;
  UIViewController* page = UIViewController::findViewController(className);
  if (!page) page = transient_[className]();
  if (preparations_.contains(className)) preparations_[className](*page, type);
  return page;
}

UIViewController* PageRegistry::openNumbered(const QString& className, int number) const {
  return numbered_.contains(className) ? numbered_[className](number) : nullptr;
}
