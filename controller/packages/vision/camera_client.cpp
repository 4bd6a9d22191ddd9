#include "controller/packages/vision/camera_client.h"

#include <utility>

#include "controller/core/clock.h"
#include "controller/core/units.h"
#include "controller/devices/io/io.h"
#include "controller/packages/conveyor/cnv_track.h"
#include "controller/script/engine/records.h"

namespace tesmar {
namespace {

constexpr std::size_t kMostObjects = 50;
constexpr std::size_t kBytesPerPass = 512;
constexpr std::size_t kMostUnsentBytes = 64 * 1024;
constexpr int kPulseMs = 500;

bool has_passed(std::int32_t duration_ms, std::uint64_t since_ms) {
  return std::cmp_greater_equal(sys_get_time_msec() - since_ms, duration_ms);
}

}  // namespace

void PXVisionClient::Init(const VisionPara& para) {
  end_pulse();
  para_ = para;
  state_ = resting_state();
}

VisionState PXVisionClient::resting_state() const {
  return para_.id >= 1 && std::cmp_less_equal(para_.id, kRpcCameras) ? VisionState::Off : VisionState::Undefined;
}

std::optional<int> PXVisionClient::conveyor() const {
  if (para_.synccv < 1 || para_.synccv > kConveyors) return std::nullopt;
  return para_.synccv - 1;
}

bool PXVisionClient::write_trigger_output(bool on) const {
  if (para_.trigiodo < 1 || para_.trigiodo > kIoDigitalCount) return false;
  io_write_ext_do(para_.trigiodo - 1, on);
  return true;
}

void PXVisionClient::end_pulse() {
  if (std::exchange(pulse_on_, false)) write_trigger_output(false);
}

bool PXVisionClient::ON() {
  OFF();
  if (const std::optional<VisionMessage> failure = begin_connecting()) {
    kVisionMessages.error(*failure);
    sys_sock_close(socket_);
    return false;
  }
  state_ = VisionState::Connecting;
  switched_on_ms_ = triggered_ms_ = sys_get_time_msec();
  if (sys_sock_connect_state(socket_) == ConnectState::Connected) state_ = VisionState::Connected;
  return true;
}

std::optional<VisionMessage> PXVisionClient::begin_connecting() {
  if (state_ == VisionState::Undefined) return VisionMessage::NotDefined;
  if (!sys_sock_creat(socket_)) return VisionMessage::SocketFailed;
  if (!sys_sock_set_reuse_addr(socket_, true)) return VisionMessage::ReuseFailed;
  if (!sys_sock_set_nonblock(socket_, true)) return VisionMessage::NonblockFailed;
  if (!sys_sock_bind(socket_, "", 0)) return VisionMessage::BindFailed;
  if (!sys_sock_connect(socket_, para_.host.view(), static_cast<std::uint16_t>(para_.commport))) {
    return VisionMessage::ConnectFailed;
  }
  return std::nullopt;
}

void PXVisionClient::OFF() {
  sys_sock_close(socket_);
  state_ = resting_state();
  ClearTargetBuffer();
  pulse_on_ = false;
  write_trigger_output(false);
  splitter_ = {};
  unsent_.clear();
}

void PXVisionClient::Loop() {
  if (state_ == VisionState::Connecting) {
    check_connection();
  } else if (is_connected()) {
    serve();
  }
}

/// A camera that refuses is reported as one that does not answer: when the time is up.
void PXVisionClient::check_connection() {
  if (sys_sock_connect_state(socket_) == ConnectState::Connected) {
    state_ = VisionState::Connected;
  } else if (has_passed(para_.commtout, switched_on_ms_)) {
    kVisionMessages.error(VisionMessage::ConnectTimeout);
    OFF();
  }
}

void PXVisionClient::serve() {
  receive();
  send();
  if (has_passed(kPulseMs, triggered_ms_)) end_pulse();
  if (para_.trigtype == rpc_vision_trigtype_enum::Periodic && has_passed(para_.trigpara, triggered_ms_)) Trig();
}

bool PXVisionClient::Trig() {
  if (!is_connected()) return false;
  if (para_.trigmode == rpc_vision_trigmode_enum::Output) {
    if (!write_trigger_output(true)) return false;
    pulse_on_ = true;
  } else {
    if (!SendStr(para_.trignetcmd.view())) return false;
    send();  // At once: whatever the belt travels between the command and the latch is an error in every target.
  }
  if (const std::optional<int> index = conveyor()) latch_ = cnvtrack_get_cnv_rt_pos(*index);
  triggered_ms_ = sys_get_time_msec();
  return is_connected();
}

bool PXVisionClient::SendStr(std::string_view text) {
  if (unsent_.size() > kMostUnsentBytes) return false;
  unsent_.append(text).append(terminator_of(para_));
  return true;
}

/// Every transmission ends with a zero byte.
void PXVisionClient::send() {
  if (unsent_.empty()) return;
  const auto sent = sys_sock_send(socket_, std::as_bytes(std::span(unsent_.c_str(), unsent_.size() + 1)));
  if (!sent) return OFF();
  unsent_.erase(0, *sent);
}

void PXVisionClient::receive() {
  const std::optional<SocketReadiness> ready = sys_sock_select(socket_, SocketWait::Readable);
  if (ready && !ready->readable) return;
  std::array<char, kBytesPerPass> bytes;
  const std::size_t count = ready ? sys_sock_recv(socket_, std::as_writable_bytes(std::span(bytes))).value_or(0) : 0;
  if (count == 0) return OFF();
  for (const char byte : std::span(bytes).first(count)) {
    if (const auto text = splitter_.take(byte, terminator_of(para_))) take_in(parse_telegram(*text, para_));
  }
}

void PXVisionClient::take_in(const Telegram& telegram) {
  result_ = telegram.result.value_or(result_);
  for (const SeenObject& object : telegram.objects) {
    if (const std::optional<int> index = conveyor()) {
      cnvtrack_add_vis_target2(*index, latch_, to_mot_pose(to_target(object).pose), result_);
    } else if (objects_.size() < kMostObjects) {
      objects_.push_back(object);
    }
  }
}

VSTarget PXVisionClient::to_target(const SeenObject& object) const {
  const MATH64_Rotation3 turn = MATH64_Rotation3RotZ(from_degrees(para_.invert ? -object.angle : object.angle));
  const MATH64_Rotation3 unturned = to_frame({.rx = para_.getrx, .ry = para_.getry, .rz = para_.getrz}).rot;
  rpc_se_pose pose = to_se_pose({.rot = turn * unturned});
  pose.x = object.x * para_.pixelX;
  pose.y = object.y * para_.pixelY;
  pose.z = para_.getz;
  return {pose, para_.tool, para_.user};
}

std::optional<VSTarget> PXVisionClient::GetTarget() {
  if (!is_connected() || objects_.empty()) return std::nullopt;
  const VSTarget target = to_target(objects_.front());
  objects_.pop_front();
  return target;
}

void PXVisionClient::ClearTargetBuffer() {
  objects_.clear();
  result_ = 0;
}

}  // namespace tesmar
