// Every function that the server has, with requests that no pendant sends. New families are covered by themselves.
// `./check asan` runs this under the sanitizers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "controller/motion/interface/mot.h"
#include "controller/script/engine/engine.h"
#include "controller/script/engine/files.h"
#include "tests/support/rpc_cell.h"

namespace tesmar::test {
namespace {

using Registration = rpc_sock_server::Registration;

constexpr RpcFunction<std::uint32_t, rpc_none> kSoil{-1};
constexpr char kStale = '\xA5';
constexpr std::string_view kProgram = "e";  // What the word 101 reads as, so that some requests name it.

Payload noise(std::size_t size, std::mt19937& random) {
  Payload payload(size);
  for (char& byte : payload.bytes) byte = static_cast<char>(random());
  return payload;
}

/// Noise rarely gets past the first range check. These mostly small numbers, with the odd extreme among them, do.
Payload near_miss(std::size_t size, std::mt19937& random) {
  using Limits = std::numeric_limits<double>;
  constexpr double kOrdinary[] = {0.1, 0.5, 1, -0.2};
  constexpr double kExtreme[] = {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), 1e308, -1e160, 1e-300};
  constexpr int kWords[] = {0, 0, 1, 1, 2, 3, 5, -1, 101, INT32_MAX, INT32_MIN};
  const auto pick = [&](const auto& values) { return values[random() % std::size(values)]; };
  const std::size_t cells = (size + 7) / 8;
  Payload payload(8 * cells);
  for (std::size_t cell = 0; cell < cells; ++cell) {
    // Words are likely in the first two cells, and now and then further on.
    // NOLINTNEXTLINE(bugprone-branch-clone)
    if (cell < 2 && random() % 4 != 0) {
      payload.put(8 * cell, std::array{pick(kWords), pick(kWords)});
    } else if (random() % cells == 0) {
      payload.put(8 * cell, pick(kExtreme));
    } else if (random() % 8 == 0) {
      payload.put(8 * cell, std::array{pick(kWords), pick(kWords)});
    } else if (random() % 2 == 0) {
      payload.put(8 * cell, pick(kOrdinary));
    }
  }
  return payload;
}

std::vector<Payload> hostile_requests(std::int32_t id, const Registration& function) {
  std::vector<Payload> requests{Payload(function.request_size + 8, '\xFF')};
  if (function.request_size <= 1) return requests;
  // The same requests on every run, unless --gtest_shuffle asks for others.
  std::seed_seq seed{id, GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0};
  std::mt19937 random(seed);
  requests.push_back(noise(function.min_request, random));
  requests.push_back(noise(function.request_size + 100, random));
  for (int i = 0; i < 12; ++i) requests.push_back(near_miss(function.request_size, random));
  return requests;
}

bool motion_is_finite() {
  const mot_motion_info status = mot_get_motion_info();
  return std::isfinite(status.vel_scale) && std::ranges::all_of(status.axes, [](const mot_joint_info& axis) {
           return std::isfinite(axis.joint_pos + axis.cmd_motor_pos + axis.cmd_motor_vel);
         });
}

/// The parameter says whether the robot is ready to move and a program open, or neither.
class RpcHostile : public testing::TestWithParam<bool> {
 protected:
  /// Keeps the cell for as long as it is still in the state that this test is about.
  void prepare_cell() {
    if (cell && in_state()) return;
    cell.emplace();
    cell->server().RegFunc(
        kSoil, [](std::uint32_t size, RpcExchange& exchange) { exchange.append(std::string(size, kStale)); });
    const int slot = se_file_new(kProgram);
    if (GetParam()) se_open_prog(slot);
    ASSERT_TRUE((!GetParam() || cell->make_ready()) && in_state()) << cell->log().dump();
  }

  bool in_state() {
    const bool open = se_get_info().state == se_run_state::Stopped;
    if (!GetParam()) return !open && mot_get_motion_info().state == MOT_STATE_DISABLE;
    mot_stop_to_ready(mot_wait::Yes);
    return open && mot_get_motion_info().state == MOT_STATE_READY;
  }

  std::optional<RpcCell> cell;
};

TEST_P(RpcHostile, EveryFunctionRefusesOrAnswers) {
  prepare_cell();
  auto functions = cell->server().functions();
  functions.erase(kSoil.id);
  for (const auto& [id, function] : functions) {
    SCOPED_TRACE("function " + std::to_string(id));
    if (function.min_request > 0) {
      EXPECT_FALSE(cell->ask(id, Payload(function.min_request - 1)));
    }

    for (const Payload& request : hostile_requests(id, function)) {
      ASSERT_NO_FATAL_FAILURE(prepare_cell());
      cell->call(kSoil.id, Payload(4).put<std::uint32_t>(0, function.reply_size + 64));
      const Payload reply = cell->ask(id, request).value_or(Payload());
      EXPECT_EQ(reply.bytes.find(std::string(4, kStale)), std::string::npos);
      cell->run_for(mot_get_motion_info().busy ? 0.3 : 0.02);
      ASSERT_TRUE(motion_is_finite()) << cell->log().dump();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, RpcHostile, testing::Bool(),
                         [](const auto& info) { return info.param ? "Ready" : "Disabled"; });

}  // namespace
}  // namespace tesmar::test
