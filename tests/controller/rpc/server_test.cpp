// The server alone, with a few functions of the test's own, stepped by the test.
#include <gtest/gtest.h>

#include <pthread.h>

#include <csignal>
#include <list>
#include <thread>

#include "controller/rpc/rpc_sock_server.h"
#include "tests/support/controller_process.h"
#include "tests/support/log_watcher.h"
#include "tests/support/raw_rpc.h"
#include "tests/support/simulated_clock.h"

namespace tesmar::test {
namespace {

constexpr int kCommunicationError = 201034, kTimedOut = 201036, kBadChecksum = 201037;
constexpr int kRequestFailed = 201038, kUnknownRequest = 201039;

constexpr RpcFunction<rpc_indexed_int, std::int32_t> kSum{1};
constexpr RpcFunction<rpc_none, rpc_none> kEcho{2}, kFlood{3};
constexpr RpcFunction<rpc_none, rpc_unused<8>> kSilent{4};

Payload terms(int a, int b) { return Payload(8).put(0, a).put(4, b); }

class RpcServer : public testing::Test {
 protected:
  RpcServer() {
    server->RegFunc(kSum, [](const rpc_indexed_int& terms) { return terms.index + terms.value; });
    server->RegFunc(kEcho, [](rpc_none, RpcExchange& exchange) { exchange.append(exchange.tail()); });
    server->RegFunc(kFlood, [this](rpc_none, RpcExchange& exchange) {
      exchange.append(std::string(kRpcMaxPayload, 'x'));
      ++floods;
    });
    server->RegFunc(kSilent, [] {});
    server->EnableClientLive(30'000);
    EXPECT_TRUE(server->Start("127.0.0.1", 0));
  }

  RawConnection connect() {
    RawConnection client(server->port());
    serve();
    return client;
  }

  void serve(int passes = 3) {
    while (passes-- > 0) server->Loop(0);
  }

  bool serve_until(const std::function<bool()>& condition) {
    return eventually([&] {
      serve();
      return condition();
    });
  }

  /// Nothing when the server hangs up.
  std::optional<RawFrame> response(RawConnection& client) {
    EXPECT_TRUE(serve_until([&] { return client.has_input(); }));
    const std::jthread rest([this](const std::stop_token& stop) {
      while (!stop.stop_requested()) server->Loop(100);
    });
    return client.receive();
  }

  std::optional<RawFrame> exchange(RawConnection& client, const RawFrame& request) {
    client.send(request.bytes());
    return response(client);
  }

  bool is_served(RawConnection& client) {
    const auto sum = exchange(client, {1, terms(20, 22)});
    return sum && sum->payload.i32() == 42;
  }

  SimulatedClock clock;
  LogWatcher log;
  std::unique_ptr<rpc_sock_server> server = std::make_unique<rpc_sock_server>();
  int floods = 0;
};

TEST_F(RpcServer, RefusesUnknownAndShortRequestsAndKeepsTheConnection) {
  RawConnection client = connect();
  client.send(Payload(16).put(0, 16).put(4, 0x1A94FBC2).put(8, 7).put(12, 0x00050101).bytes);
  EXPECT_EQ(response(client)->bytes(), Payload(16).put(0, 16).put(4, 0xA38DCB2C).put(8, 7).put(12, 0x00050100).bytes);
  EXPECT_EQ(log.count(kUnknownRequest), 1);

  EXPECT_EQ(exchange(client, {1, Payload(7)})->status, RawFrame::kError);
  EXPECT_EQ(log.count(kRequestFailed), 1);
  EXPECT_TRUE(is_served(client));
}

TEST_F(RpcServer, NothingOfAnEarlierResponseShowsInTheNext) {
  RawConnection client = connect();
  exchange(client, {2, Payload(64, 's')});
  EXPECT_EQ(exchange(client, {4})->payload, Payload(8));
}

TEST_F(RpcServer, DropsAClientForABadLengthOrChecksum) {
  RawConnection bystander = connect();
  for (const int length : {0, 15, 0x20011, -1}) {
    RawConnection client = connect();
    log.clear();
    client.send(Payload(16).put(0, length).bytes);
    EXPECT_FALSE(response(client)) << length;
    EXPECT_EQ(log.count(kCommunicationError), 1);
  }

  RawConnection client = connect();
  std::string frame = RawFrame{1, terms(1, 2)}.bytes();
  ++frame[4];
  client.send(frame);
  EXPECT_FALSE(response(client));
  EXPECT_EQ(log.count(kBadChecksum), 1);
  EXPECT_TRUE(is_served(bystander));
}

TEST_F(RpcServer, AFrameCutAtAnyByteIsCompletedOrForgotten) {
  const std::string frame = RawFrame{1, terms(3, 4)}.bytes();
  RawConnection bystander = connect();
  for (std::size_t cut = 0; cut < frame.size(); ++cut) {
    SCOPED_TRACE(cut);
    log.clear();
    RawConnection client = connect();
    client.send(frame.substr(0, cut));
    EXPECT_TRUE(is_served(bystander));
    client.send(frame.substr(cut));
    EXPECT_EQ(response(client)->payload.i32(), 7);

    // The next client gets this slot, and must not inherit the half request.
    client.send(frame.substr(0, cut));
    client.close();
    EXPECT_TRUE(is_served(bystander));
    serve();
    EXPECT_EQ(log.count(kCommunicationError), cut >= 16);
  }
}

TEST_F(RpcServer, CarriesTheLargestFrameAndAnswersQueuedRequestsInOrder) {
  RawConnection client = connect();
  const Payload largest = Payload(0x20000, 'a').text(0x1FFFD, "end");
  const std::jthread sender([&] { client.send(RawFrame{2, largest}.bytes() + RawFrame{1, terms(1, 1)}.bytes()); });
  EXPECT_EQ(response(client)->payload, largest);
  EXPECT_EQ(response(client)->payload.i32(), 2);
}

TEST_F(RpcServer, AClientThatNeverReadsHoldsUpNobodyAndTimesOut) {
  constexpr int kRequests = 400;  // Their responses exceed any socket buffer.
  RawConnection deaf = connect();
  RawConnection polling = connect();
  for (int i = 0; i < kRequests; ++i) deaf.send(RawFrame{3}.bytes());
  serve(2 * kRequests);
  EXPECT_LT(floods, kRequests);

  EXPECT_TRUE(serve_until([&] {
    clock.advance(20);
    EXPECT_TRUE(is_served(polling));
    return log.has(kTimedOut);
  }));
  EXPECT_EQ(log.count(kTimedOut), 1);
}

TEST_F(RpcServer, AFifthClientWaitsForAFreeSlot) {
  std::list<RawConnection> four;
  for (int i = 0; i < 4; ++i) four.push_back(connect());
  RawConnection fifth = connect();
  fifth.send(RawFrame{1, terms(2, 3)}.bytes());
  for (RawConnection& client : four) EXPECT_TRUE(is_served(client));
  EXPECT_FALSE(fifth.has_input());

  four.pop_front();
  EXPECT_EQ(response(fifth)->payload.i32(), 5);
  EXPECT_EQ(log.dump(), "");
}

TEST_F(RpcServer, ASilentClientIsDroppedAfterThirtySeconds) {
  RawConnection client = connect();
  ASSERT_TRUE(is_served(client));
  clock.advance(29.9);
  serve();
  EXPECT_FALSE(log.has(kTimedOut));
  clock.advance(0.2);
  EXPECT_FALSE(response(client));
  EXPECT_TRUE(log.has(kTimedOut));
}

// A fuzzer's watchdog alarm comes without the restart flag, and a socket with a time limit is never resumed after a
// handler anyway: the client that waits for an answer must not take the interruption for a closed connection.
TEST_F(RpcServer, AClientWaitsForItsAnswerThroughSignals) {
  struct sigaction ignoring {
  }, before{};
  ignoring.sa_handler = [](int) {};
  ASSERT_EQ(sigaction(SIGALRM, &ignoring, &before), 0);
  RawConnection client = connect();
  const pthread_t waiting = pthread_self();
  client.send(RawFrame{1, terms(20, 22)}.bytes());
  std::optional<RawFrame> sum;
  {
    const std::jthread late([&](const std::stop_token& stop) {
      constexpr int kSignals = 10;
      for (int i = 0; i < kSignals; ++i) {
        pthread_kill(waiting, SIGALRM);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      while (!stop.stop_requested()) server->Loop(100);
    });
    sum = client.receive();
  }
  sigaction(SIGALRM, &before, nullptr);
  ASSERT_TRUE(sum);
  EXPECT_EQ(sum->payload.i32(), 42);
}

TEST_F(RpcServer, ReportsAPortThatIsTaken) {
  EXPECT_FALSE(std::make_unique<rpc_sock_server>()->Start("127.0.0.1", server->port()));
  EXPECT_TRUE(log.has(201032));
}

}  // namespace
}  // namespace tesmar::test
