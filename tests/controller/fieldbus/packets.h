/// Frames of the three protocols, written from their public descriptions and with none of the servers' code.
#pragma once

#include "tests/controller/fieldbus/helpers.h"

namespace tesmar::test {

inline Bytes be16(std::size_t value) {
  return {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}
inline Bytes le16(std::size_t value) {
  return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
}

inline Bytes modbus(std::string_view pdu) {
  return hex("0102 0000") + be16(hex(pdu).size() + 1) + hex("01") + hex(pdu);
}

inline Bytes s7_frame(const Bytes& unit) { return hex("0300") + be16(unit.size() + 4) + unit; }
inline Bytes s7_connect() { return s7_frame(hex("11 e0 0000 0002 00 c0010a c1020100 c2020102")); }
inline Bytes s7_job(std::string_view parameters, std::string_view data = "") {
  return s7_frame(hex("02f080 32 01 0000 0007") + be16(hex(parameters).size()) + be16(hex(data).size()) +
                  hex(parameters) + hex(data));
}
inline Bytes s7_reply(std::string_view parameters, std::string_view data = "") {
  return s7_frame(hex("02f080 32 03 0000 0007") + be16(hex(parameters).size()) + be16(hex(data).size()) + hex("0000") +
                  hex(parameters) + hex(data));
}

/// The first client of an adapter gets session 1.
inline Bytes eip_frame(int command, const Bytes& payload = {}, int session = 1, int status = 0) {
  return le16(command) + le16(payload.size()) + le16(session) + le16(0) + le16(status) +
         hex("0000 1122334455667788 00000000") + payload;
}
inline Bytes eip_register() { return eip_frame(0x65, hex("0100 0000")); }
inline Bytes eip_message(const Bytes& message, int session = 1) {
  return eip_frame(0x6F, hex("00000000 0000 0200 0000 0000 b200") + le16(message.size()) + message, session);
}

/// Both intervals are 20 ms, and the time-out 320 ms.
struct ForwardOpen {
  int serial = 1;
  std::string consumed = "2648", produced = "2248", transport = "01";
  std::string path = "2004 2497 2c96 2c64";

  Bytes bytes() const {
    return hex("54 02 2006 2401 0a0e 00000000 ddccbbaa") + le16(serial) + hex("3412 78563412 02 000000 204e0000") +
           hex(consumed + "204e0000" + produced + transport) + Bytes(1, hex(path).size() / 2) + hex(path);
  }
};

inline Bytes forward_close(int serial) {
  return hex("4e 02 2006 2401 0a0e") + le16(serial) + hex("3412 78563412 00 00");
}

}  // namespace tesmar::test
