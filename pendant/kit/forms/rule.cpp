#include "pendant/kit/forms/rule.h"

#include <algorithm>

namespace {

bool allHold(const std::vector<Condition>& conditions) {
  return std::ranges::all_of(conditions, [](const Condition& holds) { return holds(); });
}

}  // namespace

Rule& Rule::needs(Right right) {
  return enabledWhen([right] { return Kit::allowed(right); });
}

Rule& Rule::enabledWhen(Condition condition) {
  enabling_.push_back(std::move(condition));
  return *this;
}

Rule& Rule::visibleWhen(Condition condition) {
  showing_.push_back(std::move(condition));
  return *this;
}

bool Rule::enabled() const { return allHold(enabling_) && (!outer_ || outer_->enabled()); }

bool Rule::visible() const { return allHold(showing_) && (!outer_ || outer_->visible()); }

Rule& Rule::govern(QWidget* widget) {
  widgets_ << widget;
  return *this;
}

void Rule::apply() const {
  const bool enables = !enabling_.empty() || (outer_ && !outer_->enabling_.empty());
  const bool shows = !showing_.empty() || (outer_ && !outer_->showing_.empty());
  for (QWidget* widget : widgets_) {
    if (widget && enables) widget->setEnabled(enabled());
    if (widget && shows) widget->setVisible(visible());
  }
}
