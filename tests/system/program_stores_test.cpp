// What a program stores in every kind of variable that the controller keeps, under the real program, and what the
// next start reads of it: one value, or a line that fails with a message that names the variable, which keeps what it
// held. No file is set aside at the start after, and no tool, user frame or load in force holds a number that is not
// finite.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "controller/core/format.h"
#include "pendant/rpc/io.h"
#include "pendant/rpc/script_programs.h"
#include "pendant/rpc/script_run.h"
#include "pendant/rpc/script_variables.h"
#include "pendant/rpc/system.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

using testing::HasSubstr;

/// A point literal with these six robot values and nothing else.
std::string point(std::string_view values) { return "[[" + std::string(values) + "],[0,0,0,0,0,0],[0,0,0],0,0,0,0]"; }

struct Row {
  const char* kept;  ///< The kind, as the table names it.
  std::vector<std::string> lines;
  const char* variable;  ///< What is read back: "D[5]", "TOOL[3]" for a whole record.
  /// The message of the line that fails, which also names the variable; none where every line runs.
  const char* refusal = nullptr;
};

const std::vector<Row>& rows() {
  static const std::vector<Row> all = {
      {"B", {R"(STR2NUM LD[1] "nan")", "SET B[3] 1", "SET B[3] LD[1]"}, "B[3]"},
      {"I", {R"(STR2NUM LD[1] "inf")", "SET I[3] LD[1]"}, "I[3]"},
      {"I", {R"(STR2NUM LD[1] "nan")", "SET I[4] 7", "SET I[4] LD[1]"}, "I[4]"},
      {"D", {"SET D[5] 2", "SQRT D[5] -1"}, "D[5]", "108206 D[5] is not changed"},
      {"D",
       {"SET D[6] 3", R"(STR2NUM D[6] "inf")"},
       "D[6]",
       "108206 D[6] is not changed: its file keeps only finite numbers, not inf"},
      {"D", {"SET D[7] 2.5", "D[7] = D[7] * 4"}, "D[7]"},
      {"P", {"SETP P[4] " + point("1,2,3,0,0,0"), R"(STR2NUM P[4.1] "inf")"}, "P[4]", "108206 P[4.1] is not changed"},
      {"P",
       {"SETP LP[1] " + point("1,2,3,0,0,0"), R"(STR2NUM LP[1.2] "nan")", "SETP P[5] LP[1]"},
       "P[5]",
       "108206 P[5] is not changed"},
      {"P", {"SETP P[6] " + point("1,2,3,0,0,0"), R"(STR2NUM LD[1] "inf")", "SET P[6.19] LD[1]"}, "P[6]"},
      {"S", {R"(SETS S[2] "with	a tab")"}, "S[2]"},
      {"S", {R"(SETS S[4] "  blanks at both ends  ")"}, "S[4]"},
      {"S",
       {R"(SETS S[3] "before")", R"(SOCK_CONNECT ID=I[9] IP="127.0.0.1" PORT={port})",
        "SOCK_RECV ID=I[9] STR=LS[1] RET=B[9]", "SETS S[3] LS[1]"},
       "S[3]",
       "108207 S[3] is not changed: its file cannot hold the control character 0x0D of the text"},
      {"TOOL", {"SET TOOL[3.1] 1", R"(STR2NUM TOOL[3.2] "nan")"}, "TOOL[3]", "108206 TOOL[3.2] is not changed"},
      {"USER", {"SET USER[4.6] 5", R"(STR2NUM USER[4.6] "-inf")"}, "USER[4]", "108206 USER[4.6] is not changed"},
      {"USER",
       {"SETP LP[1] " + point("1,2,3,0,0,0"), R"(STR2NUM LP[1.1] "inf")",
        "MFRAME USER[5] LP[1] " + point("100,0,0,0,0,0") + " " + point("50,100,0,0,0,0")},
       "USER[5]",
       "execute error"},
      {"LOAD", {R"(STR2NUM LD[1] "nan")", "SET LOAD[2.1] LD[1]"}, "LOAD[2]", "syntex error"},
      {"CLOCK", {"CLOCK ID=3 START", "TIMER T=30", "CLOCK ID=3 STOP"}, "CLOCK[3]"},
      {"R", {R"(STR2NUM LD[1] "inf")", "SET R[6] LD[1]"}, "R[6]"},
      {"DO", {"DOUT DO[5] 1", R"(STR2NUM LD[1] "nan")", "DOUT DO[5] LD[1]"}, "DO[5]"},
      {"GO", {"DOUT GO[2] 6", R"(STR2NUM LD[1] "inf")", "DOUT GO[2] LD[1]"}, "GO[2]"},
      // Every figure of a real, the sign of zero and the smallest real come back as they were stored.
      {"D", {R"(STR2NUM D[8] "0.1234567891234567")"}, "D[8]"},
      {"P", {"SETP P[7] " + point("0.1234567891234567,-0,0,0,0,0"), R"(STR2NUM P[7.3] "5e-324")"}, "P[7]"},
      {"TOOL", {R"(STR2NUM TOOL[4.1] "0.1234567891234567")"}, "TOOL[4]"},
      // Last, so that no later row's store has the table saved for it.
      {"I", {"FOR I[5]=1 TO 3", "END"}, "I[5]"},
  };
  return all;
}

std::string number(double value) { return std::string(format_text<40>("%.17g", value).view()); }

std::string numbers(std::initializer_list<double> values) {
  std::string text;
  for (const double value : values) text += (text.empty() ? "" : ",") + number(value);
  return text;
}

bool finite_pose(const rpc_se_pose& pose) {
  return std::ranges::all_of(std::array{pose.x, pose.y, pose.z, pose.rx, pose.ry, pose.rz},
                             [](double value) { return std::isfinite(value); });
}

/// What the controller holds in force of a variable, as text; "?" where it cannot be read.
std::string in_force(Client* client, std::string_view variable) {
  const std::size_t open = variable.find('[');
  const std::string_view kind = variable.substr(0, open);
  const int index = std::stoi(std::string(variable.substr(open + 1))) - 1;
  const auto at = static_cast<std::size_t>(index);
  if (kind == "B" || kind == "I" || kind == "D") {
    rpc_se_globals<std::uint8_t> booleans{};
    rpc_se_globals<std::int32_t> integers{};
    rpc_se_globals<double> reals{};
    if (kind == "B") return rpc_se_data_get_all_gb(client, booleans) ? std::to_string(booleans[at]) : "?";
    if (kind == "I") return rpc_se_data_get_all_gi(client, integers) ? std::to_string(integers[at]) : "?";
    return rpc_se_data_get_all_gd(client, reals) ? number(reals[at]) : "?";
  }
  if (kind == "P") {
    rpc_se_point p;
    if (!rpc_se_data_get_gp(client, index, p)) return "?";
    const auto& r = p.robot_values;
    return numbers({r[0], r[1], r[2], r[3], r[4], r[5]}) + " " + std::to_string(p.tool_index) + "," +
           std::to_string(p.user_index) + "," + std::to_string(p.is_joint) + "," + std::to_string(p.config);
  }
  if (kind == "S") {
    std::string text;
    return rpc_se_data_get_gs(client, index, text) ? '"' + text + '"' : "?";
  }
  if (kind == "TOOL" || kind == "USER") {
    rpc_se_pose pose{};
    rpc_se_tool tool{};
    rpc_se_user user{};
    if (kind == "TOOL" ? !rpc_se_data_get_gtool(client, index, tool) : !rpc_se_data_get_guser(client, index, user)) {
      return "?";
    }
    pose = kind == "TOOL" ? tool.pose : user.pose;
    return numbers({pose.x, pose.y, pose.z, pose.rx, pose.ry, pose.rz});
  }
  if (kind == "LOAD") {
    rpc_se_load load{};
    if (!rpc_se_data_get_gload(client, index, load)) return "?";
    return numbers({load.mass, load.x, load.y, load.z, load.ixx, load.iyy, load.izz});
  }
  if (kind == "CLOCK") {
    rpc_se_clocks clocks{};
    return rpc_se_data_get_all_clock(client, clocks) ? number(clocks[at]) : "?";
  }
  if (kind == "DO" || kind == "GO") {
    const int bits = kind == "DO" ? 1 : 8;
    int value = 0;
    for (int bit = 0; bit < bits; ++bit) {
      bool on = false;
      if (!rpc_io_read_do(client, index * bits + bit, on)) return "?";
      value |= static_cast<int>(on) << bit;
    }
    return std::to_string(value);
  }
  std::int16_t value = 0;
  return rpc_sys_read_user_register(client, index + 1, value) ? std::to_string(value) : "?";
}

/// Whether every tool, user frame and load that the controller holds is finite.
bool frames_finite(Client* client) {
  rpc_se_frames<rpc_se_tool> tools{};
  rpc_se_frames<rpc_se_user> users{};
  rpc_se_frames<rpc_se_load> loads{};
  if (!rpc_se_data_get_all_gtool(client, tools) || !rpc_se_data_get_all_guser(client, users) ||
      !rpc_se_data_get_all_gload(client, loads)) {
    return false;
  }
  return std::ranges::all_of(tools, [](const rpc_se_tool& tool) { return finite_pose(tool.pose); }) &&
         std::ranges::all_of(users, [](const rpc_se_user& user) { return finite_pose(user.pose); }) &&
         std::ranges::all_of(loads, [](const rpc_se_load& load) {
           return std::ranges::all_of(std::array{load.mass, load.x, load.y, load.z, load.ixx, load.iyy, load.izz},
                                      [](double value) { return std::isfinite(value); });
         });
}

std::string program_name(std::size_t row) { return "STORE" + std::to_string(row + 1); }

/// A peer that answers every connection with a telegram that ends its line, as a camera does.
class TelegramPeer {
 public:
  TelegramPeer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 4) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      throw std::runtime_error("cannot listen for the controller");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
      for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0;) {
        static_cast<void>(send(client, "OK\r\n", 4, MSG_NOSIGNAL));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        close(client);
      }
    });
  }
  ~TelegramPeer() {
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    thread_.join();
  }
  TelegramPeer(const TelegramPeer&) = delete;
  /// Where the programs connect: "{port}" in a row's line stands for it.
  int port() const { return port_; }
  TelegramPeer& operator=(const TelegramPeer&) = delete;

 private:
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};

TEST(ProgramStores, WhatAProgramStoresInAKeptVariableIsWhatTheNextStartReads) {
  const TelegramPeer peer;
  RunningCell cell([&peer](const TempCell& files) {
    files.replace("config/reg.yml", "retain_mem: 0", "retain_mem: 1");
    files.replace("config/io.yml", "retain_do: 0", "retain_do: 1");
    for (std::size_t row = 0; row < rows().size(); ++row) {
      std::string text;
      for (std::string line : rows()[row].lines) {
        if (const std::size_t at = line.find("{port}"); at != std::string::npos) {
          line.replace(at, 6, std::to_string(peer.port()));
        }
        text += line + "\r\n";
      }
      files.write("prog/" + program_name(row) + ".prog", text);
    }
  });
  ASSERT_TRUE(cell.process().await_ready());
  ASSERT_TRUE(rpc_sys_set_user_prio(cell.client(), rpc_sys_user_enum::Manufacturer));

  std::vector<std::string> seen;
  for (std::size_t row = 0; row < rows().size(); ++row) {
    const Row& each = rows()[row];
    SCOPED_TRACE(each.lines.back());
    const std::size_t log_before = cell.process().log().size();
    static_cast<void>(rpc_se_close_prog(cell.client()));
    ASSERT_TRUE(cell.start_program(program_name(row))) << cell.process().log();
    ASSERT_TRUE(
        eventually([&] { return cell.process().log().find("PAUSE state", log_before) != std::string::npos; }, 20))
        << cell.process().log().substr(log_before);
    const std::string said = cell.process().log().substr(log_before);
    if (each.refusal) {
      EXPECT_THAT(said, HasSubstr(each.refusal));
    } else {
      EXPECT_THAT(said, HasSubstr("108039 Prog engine run program finish"));
      EXPECT_THAT(said, testing::Not(HasSubstr("[error]")));
    }
    seen.push_back(in_force(cell.client(), each.variable));
    EXPECT_TRUE(frames_finite(cell.client()));
  }
  static_cast<void>(rpc_se_close_prog(cell.client()));
  // The global data are written within moments of a change; the end of the process writes what is left.
  EXPECT_EQ(cell.process().stop(SIGTERM), 0);
  cell.process().start();
  cell.reconnect();
  ASSERT_TRUE(cell.process().await_ready());

  std::cout << "| Kept | Program | Line's message | The program saw | The restart reads |\n|---|---|---|---|---|\n";
  for (std::size_t row = 0; row < rows().size(); ++row) {
    const Row& each = rows()[row];
    const std::string read = in_force(cell.client(), each.variable);
    std::string program;
    for (const std::string& line : each.lines) program += (program.empty() ? "" : "; ") + line;
    std::cout << "| " << each.kept << " | `" << program << "` | " << (each.refusal ? each.refusal : "") << " | "
              << each.variable << " = " << seen[row] << " | " << read << " |\n";
    EXPECT_EQ(read, seen[row]) << each.variable;
  }
  EXPECT_TRUE(frames_finite(cell.client()));
  const std::string log = cell.process().log();
  for (const char* code : {"201116", "201128", "201137", "201135"}) EXPECT_THAT(log, testing::Not(HasSubstr(code)));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(cell.files().path())) {
    EXPECT_FALSE(entry.path().string().ends_with(".bad")) << entry.path();
  }
}

}  // namespace
}  // namespace tesmar::test
