// The far side of the simulated platform: what a hand does to the controls, and what the pendant did to its machine.
// Used by the keypad window and by tests. GUI thread only.
#pragma once

#include <QString>
#include <QStringList>

#include "pendant/platform/controls.h"

namespace platform::sim {

/// Makes `directory` the program's folder, and the folder above it the cell. It starts as the executable's folder.
void setApplicationDirectory(const QString& directory);

/// The shell commands, address changes and reboots asked for in this cell, oldest first.
QStringList recordedCommands();

/// From now on a reboot replaces this process by the program image that runs now, which it holds open; a file that
/// has been written in its place since is only noted, as the update that a board would install. Until then a reboot
/// is only recorded.
void restartOnReboot();

/// Sends one record on the key device.
void setKey(KeyCode code, bool pressed);

/// Sends one record on the buttons device: a wheel notch, or a new position of the mode switch.
void sendButton(Button button);

/// Where the mode switch stands. A freshly opened buttons device starts with `Button::Manual`.
Button switchPosition();

bool isLedLit(LedLine line);

}  // namespace platform::sim
