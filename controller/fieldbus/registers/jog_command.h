/// The jog and move register, 942, which both layouts have. For the register thread.
#pragma once

#include <optional>

#include "controller/fieldbus/registers/register_pass.h"

namespace tesmar {

/// Holds the unlock word's echo in the Standard layout, and the line number in RevA.
inline constexpr int kJogEnableRegister = 801;

class JogCommand {
 public:
  /// Carries out a new code once, and keeps a continuous jog going while its code stands and jogging is allowed. A jog
  /// that has been interrupted, for whatever reason, needs a new code.
  void serve(const RegisterPass& pass);

  /// Stops a continuous jog although its code still stands. True when there was one.
  bool cancel();

 private:
  void carry_out(const RegisterPass& pass, int code);

  std::uint16_t last_code_ = 0;
  bool jogging_ = false;
  std::optional<MATH64_Frame3> via_;
};

}  // namespace tesmar
