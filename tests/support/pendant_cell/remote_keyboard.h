// The keyboard of a remote viewer, for a pendant program that runs as a process of its own on Qt's VNC platform
// (QT_QPA_PLATFORM=vnc:port=N): its keys reach the program as a PC keyboard's do, and so the drawn keypad's keys.
// Only what that needs of the remote framebuffer protocol: the handshake without a password, and key events.
// One thread at a time.
#pragma once

#include <cstdint>
#include <string>

#include "controller/platform/file_descriptor.h"

class RemoteKeyboard {
 public:
  /// Connects on loopback, trying again until the program listens. Throws when it never does or speaks otherwise.
  explicit RemoteKeyboard(std::uint16_t port);

  /// `key` is a printable character, as on the keyboard.
  void press(char key) { send(key, true); }
  void release(char key) { send(key, false); }

 private:
  void send(char key, bool down);
  std::string receive(std::size_t bytes);

  tesmar::FileDescriptor socket_;
};
