#include "pendant/platform/controls.h"

#include <fcntl.h>
#include <sys/ioctl.h>

#include <QWidget>

namespace platform {

int openDevice(Device device) {
  switch (device) {
    case Device::Keys: return ::open("/dev/input/event0", O_RDONLY | O_CLOEXEC);
    case Device::Buttons: return ::open("/dev/buttons", O_RDONLY | O_CLOEXEC);
    case Device::Leds: return ::open("/dev/leds", O_RDWR | O_CLOEXEC);
  }
  return -1;
}

// The driver takes the new state as the request number and the line as its argument.
void writeLed(int descriptor, LedLine line, bool on) { ::ioctl(descriptor, on ? 1 : 0, static_cast<int>(line)); }

void showScreen(QWidget& screen, const SafetyWiring&) { screen.show(); }

}  // namespace platform
