#include "pendant/frame/main_window.h"

#include <QTimer>

#include "pendant/frame/main_form.h"
#include "pendant/kit/look.h"
#include "pendant/model/vsystem.h"

namespace {

/// Time for the picture to reach the screen.
constexpr int kSplashMs = 100;

}  // namespace

SplashForm::SplashForm(QWidget* parent) : QLabel(parent) {
  QPixmap picture(VSystem::customSplashFile());
  if (picture.isNull()) picture.load(":/assets/images/splash.svg");
  setAlignment(Qt::AlignCenter);
  setPixmap(picture.scaled(Look::kScreenSize, Qt::KeepAspectRatio));
}

MainWindow::MainWindow(PageRegistry pages, QWidget* parent) : QMainWindow(parent) {
  setWindowTitle("Kilvaren");
  setFixedSize(Look::kScreenSize);
  setCentralWidget(new SplashForm);
  QTimer::singleShot(kSplashMs, this, [this, pages = std::move(pages)] {
    setCentralWidget(new MainForm(pages));
    centralWidget()->show();
    VSystem::instance().connectToRc();
  });
}

platform::SafetyWiring safetyWiring(VSystem& system) {
  return {
      .emergencyStop = {[&system] { return system.isConnected() && !system.getSysDi(SysDi::EmergencyStop); },
                        [&system] { system.toggleEstop(); }},
      .enablingSwitch = {[&system] { return system.isConnected() && system.getSysDi(SysDi::EnablingSwitch); },
                         [&system] { system.toggleGuard(); }},
  };
}
