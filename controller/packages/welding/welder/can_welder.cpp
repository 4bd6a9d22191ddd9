#include "controller/packages/welding/welder/can_welder.h"

#include <utility>

#include "controller/devices/plc/plc.h"
#include "controller/packages/welding/aw_messages.h"
#include "controller/packages/welding/aw_system.h"

namespace tesmar {
namespace {

constexpr int kToleratedFailures = 2;
constexpr int kControlRepeats = 4;

/// In the order of `aw_signal` and of `aw_command`.
constexpr std::pair<bool CanStatus::*, aw_plc_sm_map> kSignals[] = {{&CanStatus::arc_ok, kSmArcOk},
                                                                    {&CanStatus::ready, kSmWelderReady},
                                                                    {&CanStatus::touch, kSmGunTouch},
                                                                    {&CanStatus::stick, kSmWireStuck}};
constexpr std::pair<bool CanOrders::*, aw_plc_sm_map> kCommands[] = {{&CanOrders::arc, kSmArcOn},
                                                                     {&CanOrders::gas, kSmGasOn},
                                                                     {&CanOrders::wire_forward, kSmWirefeedForward},
                                                                     {&CanOrders::wire_backward, kSmWirefeedBackward},
                                                                     {&CanOrders::touch_sensing, kSmGunTouchEnabled}};

/// What the responder sends back for each frame that it knows, in this order.
constexpr std::pair<std::uint32_t, std::uint32_t> kResponses[] = {
    {aotai::kStatusId, aotai::kStatusId},
    {aotai::kStatusId, aotai::kSecondStatusId},
    {aotai::kSetupId, aotai::kRemote | aotai::kSetupReplyId},
    {aotai::kControlId, aotai::kRemote | aotai::kControlReplyId},
};

/// A gateway leaves the flags in the identifiers of this protocol.
bool is_aotai(const std::optional<sys_can_frame_t>& frame, std::uint32_t id) {
  return frame && (frame->id & kCanIdMask) == id;
}

}  // namespace

std::optional<bool> CanWelder::get(const Welder& /*welder*/, aw_signal signal) const {
  const std::lock_guard lock(mutex_);
  return status_.*kSignals[static_cast<int>(signal)].first;
}

bool CanWelder::set(const Welder& /*welder*/, aw_command command, bool on) {
  const std::lock_guard lock(mutex_);
  orders_.*kCommands[static_cast<int>(command)].first = on;
  return true;
}

void CanWelder::set_arcdata(const Welder& welder, const aw_arcdata_t& arc) {
  const std::lock_guard lock(mutex_);
  orders_.job = static_cast<std::uint8_t>(arc.prog);
  orders_.current = aw_mapping_get_analog_value_by_welding_value(welder.ao_curr_map, arc.A);
  orders_.voltage = aw_mapping_get_analog_value_by_welding_value(welder.ao_volt_map, arc.V);
}

bool CanWelder::set_directly(const Welder& /*welder*/, aw_quantity quantity, float value) {
  const std::lock_guard lock(mutex_);
  (quantity == aw_quantity::Current ? orders_.current : orders_.voltage) = value;
  return true;
}

void CanWelder::get_arcdata(const Welder& welder, aw_arcdata_t& feedback) const {
  const auto convert = [&](const aw_curve& curve, float value) {
    return welder.comm_type == aw_comm_type::Can ? aw_mapping_get_welding_value_by_analog_value(curve, value) : value;
  };
  const std::lock_guard lock(mutex_);
  feedback.prog = orders_.job;
  feedback.A = convert(welder.ai_curr_map, status_.current);
  feedback.V = convert(welder.ai_volt_map, status_.voltage);
}

void CanWelder::loop(const Welder& welder) {
  if (pacer_.attempt_is_due(session_.link != nullptr)) connect(welder);
  if (!session_.link) return;

  if (!exchange(welder)) ++session_.failures;
  const bool broken = session_.link->is_broken();
  if (broken || session_.send_failed || session_.failures > kToleratedFailures) close();
  if (broken) connect(welder);
}

void CanWelder::connect(const Welder& welder) {
  session_ = {.link = CanLink::connect(welder), .through_gateway = welder.comm_type == aw_comm_type::CanGateway};
  if (session_.link) state_ = aw_welder_state::Initializing;
}

void CanWelder::close() {
  kAwMessages.info(AwMsg::CanWelder, "can_tcp_close");
  session_ = {};
  state_ = aw_welder_state::NotConnected;
  publish({});  // An arc that was last seen burning would keep the program welding.
}

bool CanWelder::exchange(const Welder& welder) {
  const bool running = state_ == aw_welder_state::Ready;
  const aw_work_mode mode = welder.work_mode;
  if (welder.protocol == aw_protocol::Megmeet) return running ? poll_megmeet(mode) : greet_megmeet(mode);
  if (welder.protocol == aw_protocol::Aotai) return running ? poll_aotai(mode) : greet_aotai(mode);
  if (welder.protocol == aw_protocol::AotaiResponder && !session_.through_gateway) answer_as_aotai();
  return true;
}

// A welder that is switched off is simply greeted again.
bool CanWelder::greet_megmeet(aw_work_mode mode) {
  int& step = session_.handshake_step;
  const std::optional<sys_can_frame_t> reply = ask(megmeet::handshake(step, mode));
  if (reply && reply->id == megmeet::kReplyId) step = megmeet::step_after(step, *reply);
  if (step == megmeet::kHandshakeSteps) state_ = aw_welder_state::Ready;
  return true;
}

bool CanWelder::poll_megmeet(aw_work_mode mode) {
  const std::optional<sys_can_frame_t> reply = ask(megmeet::poll(orders(), mode));
  if (!reply) return false;
  session_.failures = 0;
  if (const auto status = megmeet::status(*reply); status && reply->id == megmeet::kReplyId) publish(*status);
  return true;
}

// Through a gateway any frame passes for the answer, and silence is no failure.
bool CanWelder::greet_aotai(aw_work_mode mode) {
  const auto is_answered = [this](const sys_can_frame_t& frame, std::uint32_t reply_id) {
    const std::optional<sys_can_frame_t> reply = ask(frame);
    return session_.through_gateway ? reply.has_value() : is_aotai(reply, reply_id);
  };
  session_.control = aotai::control(orders(), mode);
  if (!is_answered(session_.control, aotai::kControlReplyId) || !is_answered(aotai::setup(), aotai::kSetupReplyId)) {
    return session_.through_gateway;
  }
  session_.failures = 0;
  state_ = aw_welder_state::Ready;
  return true;
}

// Good exchanges do not make up for bad ones here: the third failure of a connection ends it.
bool CanWelder::poll_aotai(aw_work_mode mode) {
  const sys_can_frame_t control = aotai::control(orders(), mode);
  const bool changed = control.data != std::exchange(session_.control, control).data;
  if (changed || session_.control_repeats > 0) {
    session_.control_repeats = changed ? kControlRepeats : session_.control_repeats - 1;
    if (!is_aotai(ask(control), aotai::kControlReplyId)) return false;
  }
  const std::optional<sys_can_frame_t> reply = ask(aotai::status_request(session_.through_gateway));
  if (!is_aotai(reply, aotai::kStatusId)) return false;
  publish(aotai::status(*reply));
  return is_aotai(session_.link->receive(), aotai::kSecondStatusId);
}

void CanWelder::answer_as_aotai() {
  const std::optional<sys_can_frame_t> request = session_.link->receive();
  for (const auto& [request_id, response_id] : kResponses) {
    if (is_aotai(request, request_id) && !session_.link->send({.id = response_id})) return;
  }
}

std::optional<sys_can_frame_t> CanWelder::ask(const sys_can_frame_t& frame) {
  session_.send_failed = !session_.link->send(frame);
  return session_.send_failed ? std::nullopt : session_.link->receive();
}

CanOrders CanWelder::orders() const {
  const std::lock_guard lock(mutex_);
  return orders_;
}

void CanWelder::publish(const CanStatus& status) {
  const std::lock_guard lock(mutex_);
  status_ = status;
  for (const auto& [signal, relay] : kSignals) plc_get_sm_buffer()[relay] = status_.*signal;
  for (const auto& [command, relay] : kCommands) plc_get_sm_buffer()[relay] = orders_.*command;
}

}  // namespace tesmar
