// Serial ports, without framing. A program names a port by its place in the controller's list, from 1; all tasks share
// the ports.

#include "controller/core/serial.h"

#include "controller/devices/io/io.h"
#include "controller/script/instructions/base/families.h"
#include "controller/script/instructions/base/waiting.h"

namespace tesmar {
namespace {

InsResult open_port(const InsCall& call, std::string_view name, const SerialFormat& format) {
  // Only once: programs keep the numbers that they were given.
  if (comGetNoPorts() == 0) comEnumerate();
  const std::optional<int> place = comFindPort(name);
  if (!place) fail_line(SeMsg::SerialNameNotFound);
  if (!comOpen(*place, format)) fail_line(SeMsg::SerialOpenFailed);
  call.arg(1).after("ID=").variable(kWholeNumber).store(*place + 1);
  return InsResult::Done;
}

int named_place(const InsCall& call) {
  const std::int32_t number = call.arg(1).after("ID=").integer();
  if (number < 1 || number > comGetNoPorts()) fail_line(SeMsg::SerialIndexInvalid, number);
  return number - 1;
}

/// 0 none, 1 odd, 2 even; any other number is the code of the letter itself.
char parity_letter(std::int32_t parity) {
  return parity >= 0 && parity <= 2 ? "NOE"[parity] : static_cast<char>(parity);
}

/// ID=result SERIAL=name BAUD=n DATABIT=n PARITY=n STOPBIT=n
InsResult rs232_open_handler(InsCall& call) {
  call.require_arguments(6);
  const std::string_view name = call.arg(2).after("SERIAL=").string();
  return open_port(call, name,
                   {.baud = call.arg(3).after("BAUD=").integer(),
                    .data_bits = call.arg(4).after("DATABIT=").integer(),
                    .parity = parity_letter(call.arg(5).after("PARITY=").integer()),
                    .stop_bits = call.arg(6).after("STOPBIT=").integer()});
}

/// ID=result SERIAL=n, where n counts the serial ports of the I/O configuration.
InsResult com_open_handler(InsCall& call) {
  constexpr std::string_view kDeviceFolder = "/dev/";
  call.require_arguments(2);
  const auto port = io_get_serial_port(call.arg(2).after("SERIAL=").ordinal() - 1);
  if (!port || port->serial.empty()) call.arg(2).reject();
  std::string_view name = port->serial;
  if (name.starts_with(kDeviceFolder)) name.remove_prefix(kDeviceFolder.size());
  return open_port(call, name, {port->baud, port->dbit, static_cast<char>(port->parity), port->sbit});
}

InsResult rs232_close_handler(InsCall& call) {
  call.require_arguments(1);
  comClose(named_place(call));
  return InsResult::Done;
}

/// ID=n STR=text RET=result. The result is the number of bytes that the port took; the rest is not sent later.
InsResult rs232_send_handler(InsCall& call) {
  call.require_arguments(3);
  const int place = named_place(call);
  const se_string text = handle_str_ESC(call.arg(2).after("STR=").string());
  const std::size_t count = comWrite(place, std::as_bytes(std::span(text.c_str(), text.size())));
  call.arg(3).after("RET=").variable(kWholeNumber).store(static_cast<double>(count));
  return InsResult::Done;
}

/// ID=n STR=destination RET=result [T=ms]
InsResult rs232_recv_handler(InsCall& call) {
  call.require_arguments(3);
  LineTimer timer(call);
  const int place = named_place(call);
  const Variable destination = call.arg(2).after("STR=").variable(Accept::String);

  const bool timed_out = timer.timed_out(optional_timeout_ms(call, 4));
  if (timed_out) kSeMessages.error(SeMsg::SerialReceiveFailed, "time out");
  std::array<char, kMaxStringLength> received{};
  const bool arrived = !timed_out && comRead(place, std::as_writable_bytes(std::span(received))) > 0;
  if (arrived) destination.store(field_text(received));
  call.arg(3).after("RET=").variable(kWholeNumber).store(timed_out ? 0 : 1);
  return timed_out || arrived ? InsResult::Done : InsResult::Again;
}

constexpr NamedInstruction kRows[] = {
    {"RS232OPEN", rs232_open_handler}, {"COMOPEN", com_open_handler},     {"RS232CLOSE", rs232_close_handler},
    {"COMCLOSE", rs232_close_handler}, {"RS232SEND", rs232_send_handler}, {"COMSEND", rs232_send_handler},
    {"RS232RECV", rs232_recv_handler}, {"COMRECV", rs232_recv_handler},
};

}  // namespace

constinit const InstructionFamily kSerialInstructions = kRows;

}  // namespace tesmar
