#include "pendant/platform/controls.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QWidget>

#include "pendant/platform/sim/keypad_window.h"
#include "pendant/platform/sim/sim.h"

namespace platform {
namespace {

/// The driver's end of an input device. Like a device file, it hands over one whole record with each read.
class RecordFeed {
 public:
  /// Returns the reader's end.
  int open() {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0) return -1;
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = ends[0];
    return ends[1];
  }

  template <typename Record>
  void send(const Record& record) const {
    ::send(descriptor_, &record, sizeof record, MSG_NOSIGNAL);
  }

 private:
  int descriptor_ = -1;
};

RecordFeed keyFeed;
RecordFeed buttonFeed;
Button modeSwitch = Button::Manual;
std::array<bool, kLedLineCount> leds{};

}  // namespace

int openDevice(Device device) {
  switch (device) {
    case Device::Keys: return keyFeed.open();
    case Device::Buttons: {
      const int descriptor = buttonFeed.open();
      sim::sendButton(Button::Manual);
      return descriptor;
    }
    case Device::Leds: return ::open("/dev/null", O_RDWR | O_CLOEXEC);
  }
  return -1;
}

void writeLed(int descriptor, LedLine line, bool on) {
  if (descriptor >= 0) leds[static_cast<std::size_t>(line)] = on;
}

void showScreen(QWidget& screen, const SafetyWiring& wiring) {
  sim::restartOnReboot();
  screen.move(0, 0);
  screen.show();
  (new sim::KeypadWindow(screen, wiring))->show();
}

void sim::setKey(KeyCode code, bool pressed) {
  keyFeed.send(KeyRecord{.code = static_cast<std::uint16_t>(code), .value = pressed ? 1 : 0});
}

void sim::sendButton(Button button) {
  if (button == Button::Manual || button == Button::Automatic || button == Button::Remote) modeSwitch = button;
  ButtonsRecord record;
  record.fill('0');
  record[static_cast<std::size_t>(button)] = '1';
  buttonFeed.send(record);
}

Button sim::switchPosition() { return modeSwitch; }

bool sim::isLedLit(LedLine line) { return leds[static_cast<std::size_t>(line)]; }

}  // namespace platform
