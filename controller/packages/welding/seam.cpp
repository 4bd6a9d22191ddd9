#include "controller/packages/welding/seam.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tesmar {
namespace {

double extent(const ArcRamp& ramp, double length) {
  return ramp.distance > 0 ? std::min(ramp.distance, length) : length;
}

aw_arcdata_t along(ArcRamp& ramp, double ratio, aw_arcdata_t output) {
  if (!ramp.origin) ramp.origin = output;
  output.A = std::lerp(ramp.origin->A, ramp.A, static_cast<float>(ratio));
  output.V = std::lerp(ramp.origin->V, ramp.V, static_cast<float>(ratio));
  return output;
}

}  // namespace

std::optional<aw_arcdata_t> WeldRecord::ramped(double fraction, const aw_arcdata_t& output) {
  const double length = move.length();
  if (length <= WeldMove::kNoLength) return std::nullopt;
  const double travelled = length * fraction;
  if (std::optional<ArcRamp>& ramp = changes.start_ramp; ramp && travelled <= extent(*ramp, length)) {
    return along(*ramp, travelled / extent(*ramp, length), output);
  }
  if (std::optional<ArcRamp>& ramp = changes.end_ramp) {
    const double into = travelled - (length - extent(*ramp, length));
    if (into > 0) return along(*ramp, into / extent(*ramp, length), output);
  }
  return std::nullopt;
}

void Seam::record(WeldRecord record, const mot_joints& joints) {
  recorded_.empty() ? record.move.start_at(joints) : record.move.start_after(recorded_.newest().move);
  recorded_.push(record);
}

WeldRecord* Seam::find(mot_move_id id) {
  for (int age = 0; age < recorded_.size(); ++age) {
    if (recorded_.newest(age).id == id) return &recorded_.newest(age);
  }
  return nullptr;
}

void Seam::clear() {
  recorded_.clear();
  backward_.clear();
  forward_.clear();
}

void Seam::aw_backup_motion(const mot_move_progress& progress, BackOff back_off) {
  backward_.clear();
  for (; !recorded_.empty() && recorded_.newest().id > progress.id; recorded_.pop_newest()) {
    push_forward(recorded_.newest().move, recorded_.newest().changes);
  }
  // A move that was not recorded, such as a spline, has no way back.
  if (!recorded_.empty() && recorded_.newest().id == progress.id) {
    double fraction = progress.fraction;
    do {
      const WeldRecord& record = recorded_.newest();
      const double zone_at_start = recorded_.size() > 1 ? recorded_.newest(1).move.params.zone : 0;
      retrace(record, record.move.length() * std::exchange(fraction, 1), zone_at_start, back_off);
      recorded_.pop_newest();
    } while (back_off.distance > 0 && !recorded_.empty());
  }
  recorded_.clear();
}

// Takes from `back_off` as much as this move can give.
void Seam::retrace(const WeldRecord& record, double travelled, double zone_at_start, BackOff& back_off) {
  const WeldMove& move = record.move;
  if (!move.can_be_cut()) return push_forward(move, record.changes);

  const double back = std::min(back_off.distance, travelled);
  const double turn = travelled - back;
  back_off.distance -= back;

  // The robot comes to rest further on, and beside the seam if it weaves. So the first move back is needed even when it
  // has no length, and it must be straight.
  const WeldMove backward = move.piece(travelled, turn);
  const bool is_first = backward_.empty();
  if (is_first && backward.is_arc()) push_backward(move.line_to(travelled), 0, back_off);
  if (is_first || backward.goes_anywhere())
    push_backward(backward, back_off.distance > 0 ? zone_at_start : 0, back_off);
  push_forward(move.piece(turn, move.length()), record.changes);
}

// Going back is no welding: it does not weave, sets no output on the way and stops for no input.
void Seam::push_backward(WeldMove move, double zone, const BackOff& back_off) {
  if (back_off.speed > 0) move.params.speed = back_off.speed;
  move.params.zone = zone;
  move.params.addin.weave = {};
  move.params.addin.event.reset();
  move.params.addin.until.reset();
  backward_.push(move);
}

// A restart goes on with the plain welding data, so ramps are dropped.
void Seam::push_forward(const WeldMove& move, const ArcChanges& changes) {
  if (move.is_sound() && move.goes_anywhere()) forward_.push({.move = move, .changes = {.set = changes.set}});
}

void Seam::replay_backward() {
  if (backward_.oldest().queue() > 0) backward_.pop_oldest();
}

void Seam::replay_forward(const mot_joints& joints) {
  WeldRecord& next = forward_.newest();
  next.id = next.move.queue();
  if (next.id <= 0) return;
  record(next, joints);  // The arc may be lost again.
  forward_.pop_newest();
}

}  // namespace tesmar
