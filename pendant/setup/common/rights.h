// Tests of the operator's rights at the moment of acting. A command is tested when it is tapped, but the key switch can
// be turned, or a program started, while a question or an editor is open.
#pragma once

#include "pendant/kit/hooks.h"
#include "pendant/kit/vutils.h"

/// A lack is logged.
inline bool ensureRight(Right right) {
  if (Kit::allowed(right)) return true;
  Kit::warnNotAuthorized();
  return false;
}

/// True when the operator answers Yes and still has the right then.
inline bool confirmWithRight(Right right, QWidget* parent, const QString& title, const QString& question) {
  return VUtils::confirm(parent, title, question) && ensureRight(right);
}
