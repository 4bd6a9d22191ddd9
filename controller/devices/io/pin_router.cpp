#include "controller/devices/io/pin_router.h"

#include "controller/core/registers.h"

namespace tesmar {
namespace {

using Registers = std::span<std::uint16_t>;

int read_ethercat(PinKind kind, int pin) {
  switch (kind) {
    case PinKind::Di: return ecat_io_read_di(pin);
    case PinKind::Do: return ecat_io_read_do(pin);
    case PinKind::Ai: return ecat_io_read_ai(pin);
    case PinKind::Ao: return ecat_io_read_ao(pin);
  }
  return 0;
}

bool write_ethercat(PinKind kind, int pin, int value) {
  if (kind == PinKind::Do) return ecat_io_write_do(pin, value != 0);
  return kind == PinKind::Ao && ecat_io_write_ao(pin, value);
}

}  // namespace

auto PinRouter::Board::with_registers(const auto& action) const {
  if (config.comm_type == BoardKind::Registers) return action(sys_reg_lock().user());
  if (!image) return action(Registers());
  const std::lock_guard lock(image->mutex);
  return action(image->registers);
}

void PinRouter::Board::overlay(PinKind kind, auto& pins) const {
  const RegisterBlock block(config, kind);
  with_registers([&](Registers registers) {
    for (int channel = 0; channel < block.channels() && first_pin(kind) + channel < std::ssize(pins); ++channel) {
      pins[first_pin(kind) + channel] = block.read(registers, channel);
    }
  });
}

PinRouter::PinRouter(const io_cfg& cfg) {
  decltype(Board::first_pins) next_free{};
  for (int slot = 0; slot < kIoMaxBoards; ++slot) {
    const IoBoardConfig& config = cfg.boards[slot];
    if (config.comm_type == BoardKind::None) continue;
    Board& board = boards_.emplace_back(Board{slot, config, next_free});
    for (const PinKind kind : kPinKinds) next_free[static_cast<int>(kind)] += RegisterBlock(config, kind).channels();

    if (config.comm_type == BoardKind::ModbusTcp || config.comm_type == BoardKind::ModbusRtu) {
      board.image = std::make_shared<ModbusImage>();
      modbus_boards_.push_back({config, cfg.serial_port(config.serial_port), board.image});
    }
  }
}

const PinRouter::Board* PinRouter::owner(PinKind kind, int pin) const {
  for (const Board& board : boards_) {
    if (valid_index(pin - board.first_pin(kind), RegisterBlock(board.config, kind).channels())) return &board;
  }
  return nullptr;
}

bool PinRouter::on_ethercat(PinKind kind, int pin) const {
  const Board* board = owner(kind, pin);
  return boards_.empty() || (board && board->config.comm_type == BoardKind::Ethercat);
}

int PinRouter::read(PinKind kind, int pin) const {
  if (on_ethercat(kind, pin)) return read_ethercat(kind, pin);
  const Board* board = owner(kind, pin);
  if (!board) return 0;
  const auto channel = static_cast<int>(pin - board->first_pin(kind));
  return board->with_registers(
      [&](Registers words) { return RegisterBlock(board->config, kind).read(words, channel); });
}

bool PinRouter::write(PinKind kind, int pin, int value) const {
  if (on_ethercat(kind, pin)) return write_ethercat(kind, pin, value);
  const Board* board = owner(kind, pin);
  if (!board) return false;
  const auto channel = static_cast<int>(pin - board->first_pin(kind));
  return board->with_registers(
      [&](Registers words) { return RegisterBlock(board->config, kind).write(words, channel, value); });
}

EcatIoImage PinRouter::read_all() const {
  EcatIoImage pins = ecat_io_read_all();
  for (const Board& board : boards_) {
    if (board.config.comm_type == BoardKind::Ethercat) continue;
    board.overlay(PinKind::Di, pins.di);
    board.overlay(PinKind::Do, pins.dout);
    board.overlay(PinKind::Ai, pins.ai);
    board.overlay(PinKind::Ao, pins.ao);
  }
  return pins;
}

IoBoardStates PinRouter::states() const {
  IoBoardStates states{.boards_configured = !boards_.empty()};
  for (const Board& board : boards_) {
    const BoardKind kind = board.config.comm_type;
    states.online[board.slot] =
        kind == BoardKind::Ethercat || kind == BoardKind::Registers || (board.image && board.image->online);
  }
  return states;
}

}  // namespace tesmar
