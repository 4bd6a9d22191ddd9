// The round trip of a call to the running controller, against a bare TCP echo between two processes.
//
// The two take turns, so that both see the same load, and the echo runs on the CPU of the controller's RPC thread.
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "pendant/rpc/client.h"
#include "pendant/rpc/system.h"
#include "tests/support/controller_process.h"

namespace {

constexpr int kRounds = 20;
constexpr int kCallsPerRound = 500;
constexpr double kGoal = 3;
constexpr const char* kHost = "127.0.0.1";

using Message = std::array<std::byte, sizeof(rpc_frame)>;

[[noreturn]] void echo(SocketTcp& listener) {
  cpu_set_t first_cpu;
  CPU_ZERO(&first_cpu);
  CPU_SET(0, &first_cpu);
  sched_setaffinity(0, sizeof first_cpu, &first_cpu);
  SocketTcp peer;
  listener.Accept(peer);
  for (Message message; peer.Recv(message) == message.size();) peer.Send(message);
  _exit(0);
}

bool sample(std::vector<double>& microseconds, auto round_trip) {
  for (int i = 0; i < kCallsPerRound; ++i) {
    const auto start = std::chrono::steady_clock::now();
    if (!round_trip()) return false;
    microseconds.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  return true;
}

double median(std::vector<double> values) {
  std::ranges::nth_element(values, values.begin() + values.size() / 2);
  return values[values.size() / 2];
}

}  // namespace

int main() {
  SocketTcp listener, bare;
  if (!listener.Creat() || !listener.Bind(kHost, 0) || !listener.Listen(1)) return 1;
  const pid_t echo_process = fork();
  if (echo_process == 0) echo(listener);
  if (!bare.Creat() || !bare.Connect(kHost, listener.GetLocalAddress().port)) return 1;

  const tesmar::test::TempCell cell(tesmar::test::TempCell::Content::Example);
  tesmar::test::ControllerProcess controller(cell);
  if (!controller.await_ready()) return 1;
  const std::unique_ptr<Client> client(rpc_client_start(kHost, kRpcPort));

  std::vector<double> echoes, calls;
  Message message{};
  rpc_sys_date_time time;
  for (int round = 0; round < kRounds; ++round) {
    if (!sample(echoes, [&] { return bare.Send(message) && bare.Recv(message) == message.size(); })) return 1;
    if (!sample(calls, [&] { return rpc_sys_get_time(client.get(), time); })) return 1;
  }
  bare.Close();
  waitpid(echo_process, nullptr, 0);

  const double ratio = median(calls) / median(echoes);
  std::printf("median round trip: RPC %.1f us, TCP echo %.1f us: %.2f times (goal: at most %.0f)%s\n", median(calls),
              median(echoes), ratio, kGoal, ratio <= kGoal ? "" : "   MISSED");
  return ratio <= kGoal ? 0 : 1;
}
