#include "controller/fieldbus/modbus/modbus_slave.h"

#include <algorithm>
#include <cerrno>

#include "controller/core/registers.h"

namespace tesmar {

// The library writes to the peer, and sleeps before some exception replies, in the same call in which it reads and
// writes the registers. The real-time cycle takes the bank lock too, so the library gets copies, and what it has
// changed in them goes back in one step.
bool reply_from_banks(modbus_t* context, ByteView request, int start_register) {
  RegisterBank before, inputs;
  {
    const sys_reg_lock bank;
    before = bank.registers;
    inputs = bank.registers_x3;
  }
  RegisterBank holding = before;
  modbus_mapping_t mapping{};
  mapping.nb_input_registers = static_cast<int>(inputs.size());
  mapping.tab_input_registers = inputs.data();
  mapping.nb_registers = static_cast<int>(holding.size());
  mapping.start_registers = std::clamp(start_register, -0x10000, 0x10000);  // Beyond that no address is valid anyway.
  mapping.tab_registers = holding.data();

  // It looks for an address even behind a function that has none.
  std::array<std::uint8_t, MODBUS_MAX_ADU_LENGTH> padded{};
  std::ranges::copy(request, padded.begin());
  const bool sent = modbus_reply(context, padded.data(), static_cast<int>(request.size()), &mapping) >= 0;
  const bool has_no_answer = !sent && errno == ENOPROTOOPT;

  if (holding != before) {
    const sys_reg_lock bank;
    for (std::size_t i = 0; i < holding.size(); ++i) {
      if (holding[i] != before[i]) bank.registers[i] = holding[i];
    }
  }
  return sent || has_no_answer;
}

}  // namespace tesmar
