#include "pendant/kit/hooks.h"

#include <QCoreApplication>
#include <QDebug>

#include "pendant/kit/vutils.h"

namespace Kit {
namespace {

void log(const std::function<void(const QString&)>& hook, const QString& text) {
  if (hook) {
    hook(text);
  } else {
    qDebug().noquote() << text;
  }
}

}  // namespace

Hooks& hooks() {
  static Hooks installed;
  return installed;
}

bool allowed(Right right) { return right == Right::None || (hooks().allowed && hooks().allowed(right)); }

void info(const QString& text) { log(hooks().info, text); }

void warn(const QString& text, bool box) {
  log(hooks().warn, text);
  if (box) VUtils::warningBox(nullptr, text);
}

void warnNotAuthorized() {
  warn(QCoreApplication::translate(
      "Kit", "This operation cannot be performed because the system is not in manual mode or is not authorized"));
}

}  // namespace Kit
