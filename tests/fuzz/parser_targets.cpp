#include <cmath>

#include "controller/devices/plc/plc_machine.h"
#include "controller/fieldbus/eip/encapsulation.h"
#include "controller/fieldbus/s7/session.h"
#include "controller/packages/vision/telegram.h"
#include "tests/fuzz/targets.h"

namespace tesmar::test {
namespace {

/// Cuts a stream as the servers do. The frame is a copy, so that the sanitizer sees a read beyond its end.
std::optional<Bytes> take_frame(std::string_view& stream, std::size_t header_size, auto frame_size) {
  if (stream.size() < header_size) return std::nullopt;
  const std::optional<std::size_t> size = frame_size(Bytes(stream.begin(), stream.begin() + header_size));
  if (!size || *size > stream.size()) return std::nullopt;
  require(*size >= header_size, "a frame is shorter than its header");
  Bytes frame(stream.begin(), stream.begin() + *size);
  stream.remove_prefix(*size);
  return frame;
}

void read_telegram(std::string_view text, VisionPara camera) {
  require(text.size() <= TelegramSplitter::kLongest, "a telegram is too long");
  using enum rpc_vision_splittype_enum;
  for (const auto factory : {rpc_vision_factory_enum::Others, rpc_vision_factory_enum::Gram}) {
    for (const auto separator : {Comma, Blank, Semicolon}) {
      for (const int has_result : {0, 1}) {
        camera.factory = factory;
        camera.splittype = separator;
        camera.resultflag = has_result;
        for (const SeenObject& object : parse_telegram(text, camera).objects) {
          require(std::isfinite(object.x) && std::isfinite(object.y) && std::isfinite(object.angle),
                  "an object is nowhere");
        }
      }
    }
  }
}

}  // namespace

void fuzz_plc(std::string_view input) {
  const std::optional<PlcProgram> program = plc_compile(input).program;
  if (!program) return;
  PlcMachine machine;
  for (int scan = 0; scan < 4; ++scan) {
    for (auto& point : machine.x.now) point = scan % 2 == 1;
    machine.scan(*program, 1000, 0);
    machine.remember();
  }
  machine.probe_image();
}

void fuzz_camera(std::string_view input) {
  for (const auto end : {rpc_vision_endtype_enum::None, rpc_vision_endtype_enum::CrLf, rpc_vision_endtype_enum::Lf}) {
    const VisionPara camera{.endtype = end};
    TelegramSplitter splitter;
    for (const char byte : input) {
      if (const auto text = splitter.take(byte, terminator_of(camera))) read_telegram(*text, camera);
    }
  }
}

void fuzz_s7(std::string_view input) {
  s7::Session session;
  while (const auto frame = take_frame(input, s7::kFrameHeaderSize, s7::frame_size)) {
    const std::optional<Bytes> reply = session.answer(*frame);
    if (!reply) return;
    require(reply->empty() || s7::frame_size(*reply) == reply->size(), "a reply is no frame");
  }
}

void fuzz_eip(std::string_view input) {
  constexpr std::uint64_t kFramePeriodUs = 50'000;
  eip::Device device(1);
  eip::Session session{.handle = 1};
  std::uint64_t now_us = 0;
  while (const auto frame = take_frame(input, eip::kFrameHeaderSize, eip::frame_size)) {
    now_us += kFramePeriodUs;
    eip::answer_discovery(device, *frame, {});
    device.connections().consume({{}, Bytes(frame->begin() + eip::kFrameHeaderSize, frame->end())}, now_us);
    device.connections().produce(now_us);
    const std::optional<Bytes> reply = session.answer(device, *frame, now_us);
    if (!reply) return;
    require(reply->empty() || eip::frame_size(*reply) == reply->size(), "a reply is no frame");
  }
}

}  // namespace tesmar::test
