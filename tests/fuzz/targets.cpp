#include "tests/fuzz/targets.h"

namespace tesmar::test {

std::span<const FuzzTarget> fuzz_targets() {
  using enum FuzzTarget::Format;
  static constexpr FuzzTarget kTargets[] = {
      {"rpc", fuzz_rpc, Records, make_rpc_seeds},
      {"program", fuzz_program, Text},
      {"expression", fuzz_expression, Text},
      {"configuration", fuzz_configuration, Text, make_configuration_seeds},
      {"plc", fuzz_plc, Text},
      {"camera", fuzz_camera, Text},
      {"s7", fuzz_s7, Packets},
      {"eip", fuzz_eip, Packets},
  };
  return kTargets;
}

}  // namespace tesmar::test
