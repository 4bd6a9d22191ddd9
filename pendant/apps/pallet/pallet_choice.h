// Choosing the pallet, style or stack to copy from or to swap with.
#pragma once

#include <QStringList>
#include <optional>

class QWidget;

/// Lists `names` with nothing marked; the index picked, or none when the operator cancels. Picking `current` itself
/// is refused in a warning box and gives none.
std::optional<int> pickAnother(const QStringList& names, int current, QWidget* parent);
