// When a field, a command or a menu row can be used and when it is shown. A page states that once; the kit tests it
// whenever the page appears and on every refresh.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "pendant/kit/hooks.h"

using Condition = std::function<bool()>;

/// Conditions add up: all of them must hold.
class Rule {
 public:
  /// The conditions of `outer`, if there is one, hold for this rule too.
  explicit Rule(const Rule* outer = nullptr) : outer_(outer) {}

  Rule& needs(Right right);
  Rule& enabledWhen(Condition condition);
  Rule& visibleWhen(Condition condition);

  bool enabled() const;
  bool visible() const;

  /// Makes apply() act on the widget.
  Rule& govern(QWidget* widget);
  /// Enables and shows the widgets as the conditions say. What the rule has no condition for is left to the page.
  void apply() const;

 private:
  const Rule* outer_;
  std::vector<Condition> enabling_;
  std::vector<Condition> showing_;
  QList<QPointer<QWidget>> widgets_;
};
