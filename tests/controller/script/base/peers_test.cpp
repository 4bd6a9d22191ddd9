#include <gmock/gmock.h>

#include "controller/core/socket.h"
#include "controller/devices/io/io.h"
#include "tests/controller/script/base/each_task.h"
#include "tests/support/pseudo_terminal.h"

namespace tesmar::test {
namespace {

using testing::ElementsAre;

class Peers : public EachTask {
 protected:
  /// Lets the program run to its end, and returns the errors that it logged on the way.
  std::vector<int> finish() {
    EXPECT_TRUE(cell.run_in_real_time_until([&] { return !is_active(task_status(task()).state); }));
    EXPECT_EQ(task_status(task()).pp_ins, 0) << cell.log().dump();
    return await_task(cell, task()).errors;
  }

  /// The next bytes from the program; none once it has closed the connection.
  std::string receive(sys_sock_t& socket) {
    EXPECT_TRUE(cell.run_in_real_time_until([&] { return is_readable(socket); }));
    std::array<char, 100> bytes{};
    sys_sock_recv(socket, std::as_writable_bytes(std::span(bytes)));
    return bytes.data();
  }

  static void send(sys_sock_t& socket, std::string_view text) { sys_sock_send(socket, std::as_bytes(std::span(text))); }

  static bool is_readable(sys_sock_t& socket) {
    return sys_sock_select(socket, SocketWait::Readable).value_or(SocketReadiness{}).readable;
  }

  /// Listens on port 6000 and greets the program that connects with `greeting`, through `server`.
  bool serve_first(sys_sock_t& listener, sys_sock_t& server, std::string_view greeting) {
    if (!sys_sock_creat(listener) || !sys_sock_set_reuse_addr(listener, true) || !sys_sock_bind(listener, "", 6000) ||
        !sys_sock_listen(listener, 1)) {
      return false;
    }
    cell.every(0.00005, [&listener, &server, greeting] {
      if (listener.is_open() && is_readable(listener) && sys_sock_accept(listener, server)) send(server, greeting);
    });
    return true;
  }
};
INSTANTIATE_TEST_SUITE_P(In, Peers, kBothKindsOfTask);

TEST_P(Peers, AProgramServesAClient) {
  const std::string tcp = in_foreground() ? "TCP" : "SOCK_";  // Each name of a pair in one of the tasks.
  start({tcp + R"(LISTEN ID=I[1] IP="0.0.0.0" PORT=5000)", tcp + "ACCEPT ID=I[1] CID=I[2] IP=S[1] PORT=I[3]",
         tcp + "RECV ID=I[2] STR=S[2] RET=B[1]", tcp + R"(SEND ID=I[2] STR="A\r\n" RET=B[2])",
         tcp + "STATUS ID=I[2] RET=B[3]", tcp + "STATUS ID=3 RET=B[4]", "PRINT I[2] S[1] S[2]"});
  cell.run_for(0.01);
  sys_sock_t client;
  ASSERT_TRUE(sys_sock_creat(client) && sys_sock_connect(client, "127.0.0.1", 5000));
  send(client, "hello");
  EXPECT_EQ(receive(client), "A\r\n");
  EXPECT_THAT(finish(), ElementsAre());
  EXPECT_THAT(printed(), ElementsAre("I[2]:2", "S[1]:127.0.0.1", "S[2]:hello"));
  EXPECT_EQ(global_value("B[1]+B[2]+B[3]-B[4]"), 3);
  EXPECT_EQ(global_value("I[3]"), client.local.port);

  open_lines(cell, {"TIMER T=1"}, task());
  EXPECT_EQ(receive(client), "") << "opening a program closes what the last one left open";
}

TEST_P(Peers, AProgramTalksToAServerThatSpeaksFirst) {
  sys_sock_t listener;
  sys_sock_t server;
  ASSERT_TRUE(serve_first(listener, server, "welcome"));
  start({R"(SOCK_CONNECT ID=I[1] IP="127.0.0.1" PORT=6000)", "SOCK_RECV ID=I[1] STR=S[1] RET=B[1]", "PRINT S[1]",
         "SOCK_RECV ID=I[1] STR=S[1] RET=B[2] T=100", R"(SOCK_SEND ID=I[1] STR="bye" RET=B[3])",
         "SOCK_RECV ID=I[1] STR=S[1] RET=B[4]", "SOCK_CLOSE ID=I[1]", R"(SOCK_SEND ID=I[1] STR="x" RET=B[5])"});
  EXPECT_EQ(receive(server), "bye");
  EXPECT_EQ(cell.log().text_of(108111), "sock_recv failed with time out");
  sys_sock_close(server);

  EXPECT_THAT(finish(), ElementsAre(111, 111));
  EXPECT_EQ(cell.log().text_of(108111), "sock_recv failed with recv");
  EXPECT_THAT(printed(), ElementsAre("S[1]:welcome"));
  EXPECT_EQ(global_value("B[1]+B[3]-B[2]-B[4]-B[5]"), 2);
}

// A telegram's line end is a text that a local variable holds as it came; a kept text is refused it, since its file
// would end the text there, and keeps what it held.
TEST_P(Peers, AReceivedLineEndStaysOutOfAKeptText) {
  sys_sock_t listener;
  sys_sock_t server;
  ASSERT_TRUE(serve_first(listener, server, "OK\r\n"));
  start({R"(SETS S[1] "before")", R"(SOCK_CONNECT ID=I[1] IP="127.0.0.1" PORT=6000)",
         "SOCK_RECV ID=I[1] STR=LS[1] RET=B[1]", "STRLEN I[2] LS[1]", "SETS S[1] LS[1]"});
  EXPECT_TRUE(cell.run_in_real_time_until([&] { return !is_active(task_status(task()).state); }));
  EXPECT_EQ(await_task(cell, task()), failed_at(5, {207}));
  EXPECT_EQ(cell.log().text_of(108207),
            "S[1] is not changed: its file cannot hold the control character 0x0D of the text; it keeps what it held");
  EXPECT_EQ(global_value("I[2]"), 4);
  start({"PRINT S[1]"});
  EXPECT_THAT(finish(), ElementsAre());
  EXPECT_THAT(printed(), ElementsAre("S[1]:before"));
}

TEST_P(Peers, ARefusedConnectionGivesIdZeroAndTheProgramGoesOn) {
  for (const auto& [connect, timeout, reason] :
       {std::tuple{"SOCK_CONNECT", "", "connect"}, {"TCPCONNECT", " T=200", "time out"}}) {
    start({"SET I[1] 9", connect + std::string(R"( ID=I[1] IP="127.0.0.1" PORT=6001)") + timeout, "TCPCLOSE ID=I[1]"});
    EXPECT_THAT(finish(), ElementsAre(109));
    EXPECT_EQ(cell.log().text_of(108109), "sock_connect failed with " + std::string(reason));
    EXPECT_EQ(global_value("I[1]"), 0);
  }
}

TEST_P(Peers, AProgramUsesSerialPortsByNameAndBySetting) {
  const PseudoTerminal first(cell.files(), "ttyS0");
  const PseudoTerminal second(cell.files(), "ttyS1");
  cell.files().replace("config/io.yml", "/dev/ttySTM0", "/dev/ttyS1");
  ASSERT_TRUE(io_reload());

  start({R"(RS232OPEN ID=I[1] SERIAL="ttyS0" BAUD=115200 DATABIT=8 PARITY=0 STOPBIT=1)", "COMOPEN ID=I[2] SERIAL=1",
         R"(RS232SEND ID=I[1] STR="AT\r" RET=I[3])", "COMRECV ID=I[2] STR=S[1] RET=B[1]",
         "RS232RECV ID=I[1] STR=S[1] RET=B[2] T=50", "COMCLOSE ID=I[1]", R"(COMSEND ID=I[1] STR="x" RET=I[4])",
         "RS232CLOSE ID=I[2]", R"(RS232SEND ID=I[2] STR="x" RET=I[5])",
         "PRINT I[1] I[2] I[3] I[4] I[5] S[1] B[1] B[2]"});
  cell.run_for(0.01);
  EXPECT_EQ(first.read(60'000), "AT\r");
  second.write("OK");
  EXPECT_THAT(finish(), ElementsAre(201));
  EXPECT_THAT(printed(), ElementsAre("I[1]:1", "I[2]:2", "I[3]:3", "I[4]:0", "I[5]:0", "S[1]:OK", "B[1]:1", "B[2]:0"));
}

}  // namespace
}  // namespace tesmar::test
