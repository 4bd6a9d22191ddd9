#include "controller/motion/move_id.h"

#include <atomic>

namespace tesmar {
namespace {

std::atomic<mot_move_id> g_next_id{1};

}  // namespace

mot_move_id increase_move_id(int count) { return g_next_id.fetch_add(count); }

void reset_move_id() { g_next_id = 1; }

}  // namespace tesmar
