// What the kit needs of the layers above it: the operator's rights and the log. The model installs both at start.
#pragma once

#include <QString>
#include <functional>

/// What the operator must be allowed for a field or a command. All but None also need the manual mode and no running
/// program.
enum class Right {
  None,
  Edit,       ///< Programmer or higher.
  Configure,  ///< Administrator or higher.
  Factory,    ///< Manufacturer.
};

namespace Kit {

struct Hooks {
  std::function<bool(Right)> allowed{};        ///< Unset: nothing but Right::None is allowed.
  std::function<void(const QString&)> info{};  ///< Unset: the text goes to the debug log.
  std::function<void(const QString&)> warn{};  ///< Only logs; the kit shows its own boxes.
};

Hooks& hooks();

bool allowed(Right right);
void info(const QString& text);
/// Logs a warning and, with `box`, shows it in a warning box too.
void warn(const QString& text, bool box = false);
/// Logs the warning that refuses something for lack of rights.
void warnNotAuthorized();

}  // namespace Kit
