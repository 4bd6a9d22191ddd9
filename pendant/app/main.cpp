// The teach pendant. It takes no options; what it needs is in `settings.ini` beside it.
#include <QLibraryInfo>
#include <QTranslator>

#include "pendant/app/pages.h"
#include "pendant/frame/main_window.h"
#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"
#include "pendant/platform/controls.h"
#include "pendant/platform/platform.h"

namespace {

/// What a file does not translate stays English.
void installTranslation(const QString& name, const QString& directory) {
  auto* translator = new QTranslator(qApp);
  translator->load(name, directory);
  QCoreApplication::installTranslator(translator);
}

void applyOwnAddress(const QString& address) {
  if (VUtils::validateIp(address) && address != VSystem::getTpuIp()) VSystem::setTpuIp(address);
}

}  // namespace

int main(int argc, char** argv) {
  UIApplication application(argc, argv);
  const QString locale = VSystem::storedLocale();
  installTranslation("qt_" + locale, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
  installTranslation(locale, platform::applicationDirectory() + "/locales");

  const auto system = std::make_unique<VSystem>();
  PageRegistry pages;
  registerAllPages(pages);
  applyOwnAddress(system->localIp());
  qDebug("System initialized");

  MainWindow window(std::move(pages));
  platform::showScreen(window, safetyWiring(*system));
  return application.exec();
}
