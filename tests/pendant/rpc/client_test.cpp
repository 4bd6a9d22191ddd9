// The client against a controller that the test plays by hand.
#include "pendant/rpc/client.h"

#include <gmock/gmock.h>
#include <sys/socket.h>

#include <functional>
#include <thread>

#include "pendant/rpc/files.h"
#include "pendant/rpc/io.h"
#include "pendant/rpc/motion_config.h"
#include "pendant/rpc/motion_jog.h"
#include "pendant/rpc/motion_kinematics.h"
#include "pendant/rpc/motion_moves.h"
#include "pendant/rpc/motion_status.h"
#include "pendant/rpc/script_programs.h"
#include "pendant/rpc/script_run.h"
#include "pendant/rpc/script_variables.h"
#include "pendant/rpc/system.h"
#include "tests/support/raw_rpc.h"

namespace {

using tesmar::test::Payload;
using tesmar::test::RawConnection;
using tesmar::test::RawFrame;
using testing::ElementsAre;

constexpr auto kTemp = rpc_sys_folder_enum::Temp;

class RpcClient : public testing::Test {
 protected:
  RpcClient() {
    EXPECT_TRUE(listener.Creat() && listener.Bind("127.0.0.1", 0) && listener.Listen(1));
    connect();
  }

  void connect(int waitTimeoutMs = Client::kWaitTimeoutMs) {
    owned = std::make_unique<Client>(waitTimeoutMs);
    client = owned.get();
    ASSERT_TRUE(client->Connect("127.0.0.1", listener.GetLocalAddress().port));
    controller.emplace(tesmar::FileDescriptor(accept(listener.GetSocketID(), nullptr, nullptr)));
  }

  /// Has the response wait in the socket for the next call. Its id is never that of the request.
  void answer(const Payload& payload) { controller->send(RawFrame{-1, payload}.bytes()); }

  bool readsTime() {
    rpc_sys_date_time time;
    return rpc_sys_get_time(client, time) && time.year == 2030;
  }

  const std::string timeResponse = RawFrame{7, Payload(28).put(0, 2030)}.bytes();
  SocketTcp listener;
  std::unique_ptr<Client> owned;
  Client* client = nullptr;
  std::optional<RawConnection> controller;
};

TEST_F(RpcClient, AssemblesAResponseThatArrivesByteByByte) {
  const std::jthread trickle([&] {
    controller->receive();
    for (const char byte : timeResponse) {
      controller->send({&byte, 1});
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  EXPECT_TRUE(readsTime());
}

TEST_F(RpcClient, ABrokenResponseClosesTheConnectionForGood) {
  const auto changed = [&](std::size_t offset, int value) {
    return Payload(timeResponse.size()).text(0, timeResponse).put(offset, value).bytes;
  };
  for (const std::string& response : {changed(0, 15), changed(0, 0x20011), changed(4, 1), changed(20, 1)}) {
    connect();
    controller->send(response + timeResponse);
    EXPECT_FALSE(readsTime());
    EXPECT_FALSE(client->isConnected());
    EXPECT_FALSE(readsTime());
  }
}

TEST_F(RpcClient, SurvivesAControllerThatFallsSilentOrHangsUpAnywhere) {
  for (const std::size_t cut : {0, 9, 16, 30}) {
    for (const bool hangsUp : {false, true}) {
      connect(hangsUp ? Client::kWaitTimeoutMs : 20);
      controller->send(timeResponse.substr(0, cut));
      if (hangsUp) controller->close();
      EXPECT_FALSE(readsTime());
      EXPECT_FALSE(client->isConnected());
    }
  }
}

TEST_F(RpcClient, AnErrorOrAShortAnswerFailsOnlyItsOwnCall) {
  controller->send(RawFrame{7, {}, RawFrame::kError}.bytes());
  EXPECT_FALSE(readsTime());

  rpc_sys_date_time time{.year = 1999};
  answer(Payload(27, 1));
  EXPECT_FALSE(rpc_sys_get_time(client, time));
  EXPECT_EQ(time.year, 1999);

  EXPECT_FALSE(client->Request(1, std::vector<std::byte>(0x20001)));
  controller->send(timeResponse);
  EXPECT_TRUE(readsTime());
}

TEST_F(RpcClient, WithoutAControllerNothingIsCalled) {
  const std::uint16_t port = listener.GetLocalAddress().port;
  listener.Close();
  EXPECT_EQ(rpc_client_start("127.0.0.1", port), nullptr);
  EXPECT_EQ(rpc_client_start("no address", port), nullptr);
  EXPECT_FALSE(rpc_se_start(nullptr).exchanged);
  rpc_client_stop(nullptr);
}

TEST_F(RpcClient, TextsThatCannotBeCutAreRefusedUnsent) {
  int status = 7;
  EXPECT_FALSE(rpc_sys_system_call(client, std::string(256, 'c'), status));
  EXPECT_EQ(status, 7);
  EXPECT_FALSE(rpc_sys_download_file(client, kTemp, std::string(80, 'n'), "data"));
  EXPECT_FALSE(rpc_sys_remove_file(client, kTemp, std::string(80, 'n')));
  EXPECT_FALSE(rpc_se_data_set_gs(client, 0, std::string(1024, 's')).exchanged);
  EXPECT_FALSE(controller->has_input());
}

TEST_F(RpcClient, VerdictsAndMoveIds) {
  answer(Payload(8).put(0, 0).put(4, 0x5A5A));  // Only the lower half of a result counts.
  const RpcResult refused = rpc_se_start(client);
  EXPECT_TRUE(refused.exchanged && !refused);

  for (const std::int64_t id : {std::int64_t{1} << 40, kRpcMoveInvalid}) {
    answer(Payload(8).put(0, id));
    const RpcResult move = rpc_mot_jog_joint(client, 0, {}, 1);
    EXPECT_EQ(std::pair(move.value, static_cast<bool>(move)), std::pair(id, id > 0));
  }

  rpc_mot_rob_joint joints{9};
  answer(Payload(56).put(0, (std::int64_t{1} << 32) + 1).put(8, 1.0));
  EXPECT_FALSE(rpc_mot_inverse_kine(client, 0, {}, {}, {}, joints));
  EXPECT_EQ(joints[0], 9);
}

TEST_F(RpcClient, OptionalWordsReadAsZero) {
  rpc_se_tool tool{.stationary = 1};
  answer(Payload(60).put(0, 1).put(8, 2.5).put(56, 1));
  EXPECT_TRUE(rpc_se_data_get_gtool(client, 0, tool));
  EXPECT_EQ(std::pair(tool.pose.x, tool.stationary), std::pair(2.5, 0));
}

TEST_F(RpcClient, LengthsAndCountsInAResponseAreNotTrusted) {
  std::string data;
  for (const Payload& chunk : {Payload(12).put(0, 1).put(4, 5), Payload(12).put(0, 1).put(4, -1), Payload(8)}) {
    answer(chunk);
    EXPECT_FALSE(rpc_sys_upload_file(client, kTemp, "f", 100, data));
  }

  std::vector<std::string> names;
  answer(Payload(8 + 80 + 79, 'n').put(0, 1000));
  EXPECT_TRUE(rpc_sys_get_file_list(client, kTemp, names));
  EXPECT_THAT(names, ElementsAre(std::string(79, 'n')));

  answer(Payload(4008, 'p').put(4000, 101));
  EXPECT_TRUE(rpc_se_file_get_file_list(client, names));
  EXPECT_EQ(names, std::vector(100, std::string(40, 'p')));

  RpcStringBlock texts{"stale", "stale", "stale", "stale", "stale"};
  answer(Payload(52)
             .put(0, 1)
             .put(8, std::array{1, 2, -1, INT32_MAX, 0})
             .put(28, std::array{3, 3, 2, 2, -1})
             .text(48, "abcd"));
  EXPECT_TRUE(rpc_se_data_get_multi_gs(client, 0, 99, texts));
  EXPECT_THAT(texts, ElementsAre("bcd", "", "", "", ""));

  std::uint32_t number = 0;
  std::optional<rpc_sys_log_info> record;
  answer(Payload(303).put(0, 1));
  EXPECT_FALSE(rpc_sys_get_log(client, number, record));
  answer(Payload(1024, 's'));
  EXPECT_FALSE(rpc_se_data_get_gs(client, 0, data));
}

TEST_F(RpcClient, ADownloadGoesInChunksAndStopsAtARefusal) {
  answer(Payload(8).put(0, 1));
  answer(Payload(8));
  EXPECT_FALSE(rpc_sys_download_file(client, kTemp, "f", std::string(30000, 'd')));
  for (const int first : {1, 0}) {
    EXPECT_EQ(controller->receive()->payload,
              Payload(96 + 10240, 'd').text(0, Payload(96).put(0, 2).put(4, first).put(12, 10240).text(16, "f").bytes));
  }
  EXPECT_FALSE(controller->has_input());
}

TEST_F(RpcClient, ArgumentsTravelAtTheirOffsets) {
  constexpr rpc_mot_frame_target kTarget{{1}, {2}, {3}};
  constexpr rpc_mot_frames_by_value kValues{{4}, {5}, {6}};
  constexpr rpc_mot_frames_by_index kIndexes{7, 8, 9};
  constexpr RpcFrameRecords kRecords{{{4}, 101, 21}, {{5}, 1, 22}, {6}};
  constexpr RpcMoveOptions kHow{10, 11, rpc_mot_path_type_enum::Ext12, 12, {.tag = 13}};
  constexpr auto kToolFrame = rpc_mot_jog_inc_frame_enum::Tool;
  constexpr std::array kWords{1, 22, 101, 21}, kIndexWords{7, 8, 9, 0};
  rpc_mot_frame pose;
  rpc_mot_rob_joint joints;
  rpc_mot_position position;

  const auto sends = [&](int id, const Payload& expected, const std::function<void()>& call) {
    answer({});
    call();
    const RawFrame request = *controller->receive();
    EXPECT_EQ(std::pair(request.id, request.status), std::pair(id, RawFrame::kSuccess));
    EXPECT_EQ(request.payload.bytes, expected.bytes) << id;
  };
  sends(55, Payload(272).put(0, 1).text(8, "k").put(264, 2.5),
        [&] { rpc_sys_set_double(client, rpc_param_category_enum::ArcWelding, "k", 2.5); });
  sends(1012, Payload(16).put(0, 3).put<std::int64_t>(8, -4), [&] { rpc_io_write_encoder(client, 3, -4); });
  sends(3038, Payload(11).put(0, 5).text(8, "abc"), [&] { rpc_se_data_set_gs(client, 5, "abc"); });
  sends(3073, Payload(56).put(0, 2).text(8, "p").put(48, 1),
        [&] { rpc_se_set_back_task_entry_file(client, 2, "p", 1); });
  sends(3108, Payload(96).put(4, 6).text(8, "p").text(48, std::string(46, 'm')),  // A character is never cut in two.
        [&] { rpc_se_memo_lp_set(client, "p", 6, std::string(46, 'm') + "点"); });
  sends(2042, Payload(24).put(5, true).put(8, true).put(18, true), [&] {
    rpc_mot_clear_enc_multi_cycle(client, {.rob = {0, 0, 0, 0, 0, 1}, .ext = {1}, .base = {0, 0, 1}});
  });
  sends(2061, Payload(112).put(4, 2).put(8, 200).put(16, 6.0).doubles(96, {10, 11}),
        [&] { rpc_mot_jog_base_inc(client, 2, {6}, rpc_mot_path_type_enum::Base, 10, 11); });
  sends(2008, Payload(360).put(4, 112).put(8, 2.0).put(56, 3.0).put(80, 6.0).doubles(160, {10, 11}).put(176, 13),
        [&] { rpc_mot_move_coord(client, {2}, {3}, {6}, kHow); });
  sends(2015, Payload(360).put(4, 112).put(8, 6.0).doubles(88, {10, 11, 2}).put(152, 3.0).put(176, 13),
        [&] { rpc_mot_inc_coord(client, {2}, {3}, {6}, kHow); });
  sends(2069,
        Payload(352)
            .put(4, 112)
            .put(8, 1.0)
            .put(56, kIndexWords)
            .doubles(72, {10, 11, 2})
            .put(136, 3.0)
            .put(160, 13)
            .put(344, 12),
        [&] { rpc_mot_move_point2(client, kTarget, kIndexes, kHow); });
  sends(2012,
        Payload(632)
            .put(4, 112)
            .put(8, 14.0)
            .put(56, 1.0)
            .put(104, 4.0)
            .put(152, 5.0)
            .put(200, 6.0)
            .doubles(280, {10, 11})
            .put(368, 2.0)
            .put(416, 3.0)
            .put(440, 13)
            .put(624, 12),
        [&] { rpc_mot_move_circle(client, {14}, kTarget, kValues, kHow); });
  sends(2082,
        Payload(576)
            .put(8, 14.0)
            .put(32, 15.0)
            .put(56, 1.0)
            .put(104, 2.0)
            .put(152, 3.0)
            .put(176, 4.0)
            .put(224, 5.0)
            .put(272, 6.0)
            .doubles(352, {10, 11})
            .put(368, 13)
            .put(552, kWords)
            .put(568, 12),
        [&] { rpc_mot_move_circle_plus3(client, {14}, {15}, kTarget, kRecords, kHow); });
  sends(2083,
        Payload(384)
            .put(4, 112)
            .put(8, 14.0)
            .doubles(32, {15, 1})
            .put(88, 2.0)
            .put(136, 3.0)
            .put(160, kIndexWords)
            .doubles(176, {10, 11})
            .put(192, 13)
            .put(376, 12),
        [&] { rpc_mot_move_rot2(client, {14}, 15, kTarget, kIndexes, kHow); });
  sends(2085,
        Payload(352)
            .put(4, 3)
            .put(8, 112)
            .put(16, 1.0)
            .put(64, 2.0)
            .put(112, 3.0)
            .put(136, kIndexWords)
            .doubles(152, {10, 11})
            .put(168, 13),
        [&] { rpc_mot_inc_line2(client, kToolFrame, kTarget, kIndexes, kHow); });
  sends(2088,
        Payload(520)
            .put(4, 3)
            .put(8, 1.0)
            .put(56, 2.0)
            .put(104, 3.0)
            .put(128, 4.0)
            .put(176, 5.0)
            .put(224, 6.0)
            .doubles(304, {10, 11})
            .put(320, 13)
            .put(504, kWords),
        [&] { rpc_mot_inc_rot3(client, kToolFrame, kTarget, kRecords, kHow); });
  sends(2075, Payload(120).put(8, 4.0).put(56, 5.0).put(104, kWords),
        [&] { rpc_mot_get_cur_joint3(client, kRecords, position); });
  sends(2072, Payload(240).put(8, 1.0).put(56, 4.0).put(104, 5.0).put(152, 2.0).put(200, 3.0).put(224, kWords), [&] {
    rpc_mot_get_target_by_joint3(client, {{1}, {2}, {3}}, kRecords, pose);
  });
  sends(2073,
        Payload(288).put(8, 14.0).put(56, 1.0).put(104, 4.0).put(152, 5.0).put(200, 2.0).put(248, 3.0).put(272, kWords),
        [&] { rpc_mot_get_joint_by_target3(client, {14}, kTarget, kRecords, joints); });
  sends(2074,
        Payload(248).put(4, 12).put(16, 1.0).put(64, 4.0).put(112, 5.0).put(160, 2.0).put(208, 3.0).put(232, kWords),
        [&] { rpc_mot_inverse_kine3(client, 12, kTarget, kRecords, joints); });
}

TEST_F(RpcClient, AScrambledStreamReadsBackPlain) {
  SocketTcp sender, receiver;
  listener.SetEncKey(0x21);
  sender.SetEncKey(0x21);
  ASSERT_TRUE(sender.Creat() && sender.Connect("127.0.0.1", listener.GetLocalAddress().port) &&
              listener.Accept(receiver));
  EXPECT_EQ(sender.Encrypt(std::byte{0x13}), std::byte{0x23});

  std::vector<std::byte> bytes(2000, std::byte{0x13});
  EXPECT_EQ(sender.Send(bytes), 1024);
  bytes = {std::byte{}};
  EXPECT_EQ(receiver.Recv(bytes), 1);
  EXPECT_EQ(bytes[0], std::byte{0x13});
}

}  // namespace
