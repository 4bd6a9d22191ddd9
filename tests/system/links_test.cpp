// Links planted in a cell beforehand, as a USB stick or a careless copy of a cell brings them, under the real program:
// whatever a function does by name, nothing outside the cell is read, written, changed or removed, a link inside the
// cell to another of its folders stays usable, and each refusal is said once.
#include <gmock/gmock.h>
#include <filesystem>
#include <functional>

#include "pendant/rpc/files.h"
#include "pendant/rpc/script_programs.h"
#include "pendant/rpc/system.h"
#include "tests/support/outside_folder.h"
#include "tests/system/running_cell.h"

namespace tesmar::test {
namespace {

namespace fs = std::filesystem;
using enum rpc_sys_folder_enum;

constexpr std::string_view kRefusal = " 201146 ";

/// A link planted in the cell: to the outside folder, by its absolute path or climbing out of the cell, or to a path
/// of its own.
struct Link {
  const char* name;
  const char* target = nullptr;  ///< Relative to the link's folder; none: the outside folder.
  bool climbing = false;         ///< To the outside folder, by ".." steps.
};

struct Case {
  std::string what;
  std::vector<Link> links;
  std::function<bool(Client*, const OutsideFolder&)> act;
  bool answer;
  int refusals;  ///< 201146 records that the act is to log.
};

bool download(Client* client, rpc_sys_folder_enum folder, const std::string& name) {
  return rpc_sys_download_file(client, folder, name, "new\r\n");
}

bool upload(Client* client, rpc_sys_folder_enum folder, const std::string& name) {
  std::string data;
  return rpc_sys_upload_file(client, folder, name, 1000, data) && !data.empty();
}

bool command(Client* client, const std::string& text) {
  int status = -1;
  return rpc_sys_system_call(client, text, status) && status == 0;
}

/// The functions that act by name, on one folder that leads out.
std::vector<Case> through(const char* link, rpc_sys_folder_enum folder, const std::string& at) {
  const std::string sub = at + "sub/";
  return {
      {"13 to a new file",
       {{link}},
       [=](Client* c, const OutsideFolder&) { return download(c, folder, sub + "new"); },
       false,
       1},
      {"13 over a program",
       {{link}},
       [=](Client* c, const OutsideFolder&) { return download(c, folder, sub + "V2.prog"); },
       false,
       1},
      {"14", {{link}}, [=](Client* c, const OutsideFolder&) { return upload(c, folder, sub + "x"); }, false, 1},
      {"15",
       {{link}},
       [=](Client* c, const OutsideFolder&) { return rpc_sys_remove_file(c, folder, sub + "v1"); },
       false,
       1},
  };
}

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const auto& [link, folder] : {std::pair{"prog/sub", Prog}, {"config/sub", Config}, {"plc/sub", Plc}}) {
    for (Case& each : through(link, folder, "")) all.push_back(std::move(each));
    all.push_back(
        {"43", {{link}}, [](Client* c, const OutsideFolder&) { return rpc_sys_backup_all_files(c); }, false, 1});
    all.push_back(
        {"44", {{link}}, [](Client* c, const OutsideFolder&) { return rpc_sys_restore_all_files(c); }, true, 0});
  }
  for (Case& each : through("root/mnt/udisk/usb/sub", Root, "mnt/udisk/usb/")) all.push_back(std::move(each));

  const auto chmod = [](const std::string& path) {
    return [path](Client* c, const OutsideFolder& outside) {
      return command(c, "chmod 600 " + (path.empty() ? (outside.path() / "x").string() : path));
    };
  };
  const Link usb{"root/mnt/udisk/usb/sub"};
  // A path of the simulated host counts from its root, where its ".." steps end: root/outside/x and root/tmp/... do not
  // exist, so those fail without a refusal.
  all.insert(
      all.end(),
      {
          {"0 chmod on the stick", {usb}, chmod("/mnt/udisk/usb/sub/x"), false, 1},
          {"0 chmod, relative, on the stick", {usb}, chmod("mnt/udisk/usb/sub/x"), false, 1},
          {"0 chmod, relative, climbing out", {}, chmod("../../outside/x"), false, 0},
          {"0 chmod of a path of the workstation", {}, chmod(""), false, 0},
          {"0 sync", {usb}, [](Client* c, const OutsideFolder&) { return command(c, "sync"); }, true, 0},
          {"0 shell",
           {usb},
           [](Client* c, const OutsideFolder& outside) { return command(c, "rm -rf " + outside.path().string()); },
           true,
           0},
      });

  all.push_back({"13 through a link that climbs out",
                 {{.name = "prog/sub", .climbing = true}},
                 [](Client* c, const OutsideFolder&) { return download(c, Prog, "sub/new"); },
                 false,
                 1});
  all.push_back({"14 through a link that climbs out",
                 {{.name = "config/sub", .climbing = true}},
                 [](Client* c, const OutsideFolder&) { return upload(c, Config, "sub/x"); },
                 false,
                 1});

  const auto backup = [](Client* c, const OutsideFolder&) { return rpc_sys_backup_all_files(c); };
  const auto restore = [](Client* c, const OutsideFolder&) { return rpc_sys_restore_all_files(c); };
  all.insert(all.end(), {
                            {"43 over a linked backup", {{"backup"}}, backup, true, 0},
                            {"44 from a linked backup", {{"backup"}}, restore, false, 1},
                            {"43 over a linked unfinished backup", {{"backup.tmp"}}, backup, true, 0},
                            {"program saves",
                             {{"prog/sub"}},
                             [](Client* c, const OutsideFolder&) {
                               return rpc_se_file_modify_ins(c, "DEMO", 0, "// saved") && rpc_se_save_file(c, "DEMO");
                             },
                             true,
                             0},
                        });

  // A link to another folder of the cell works as that folder.
  const Link shared{"prog/shared", "../plc/shared"};
  all.insert(
      all.end(),
      {
          {"13 inside",
           {shared},
           [](Client* c, const OutsideFolder&) { return download(c, Prog, "shared/in"); },
           true,
           0},
          {"14 inside", {shared}, [](Client* c, const OutsideFolder&) { return upload(c, Plc, "shared/in"); }, true, 0},
          {"14 inside, through the link",
           {shared},
           [](Client* c, const OutsideFolder&) { return upload(c, Prog, "shared/in"); },
           true,
           0},
          {"43 inside", {shared}, backup, true, 0},
          {"15 inside",
           {shared},
           [](Client* c, const OutsideFolder&) { return rpc_sys_remove_file(c, Prog, "shared/in"); },
           true,
           0},
      });
  // Last, as they empty the folders.
  all.insert(
      all.end(),
      {
          {"45",
           {{"config/sub"}},
           [](Client* c, const OutsideFolder&) { return rpc_sys_clear_config_folder(c); },
           true,
           0},
          {"46", {{"prog/sub"}}, [](Client* c, const OutsideFolder&) { return rpc_sys_clear_prog_folder(c); }, true, 0},
      });
  return all;
}

int refusals_in(std::string_view log) {
  int count = 0;
  for (std::size_t at = log.find(kRefusal); at != std::string_view::npos; at = log.find(kRefusal, at + 1)) ++count;
  return count;
}

void plant(const TempCell& cell, const OutsideFolder& outside, const std::vector<Link>& links) {
  for (const Link& link : links) {
    const fs::path where = cell.path(link.name);
    fs::remove_all(where);
    fs::create_directories(where.parent_path());
    std::string climb;
    for (const char c : std::string_view(link.name)) climb += c == '/' ? "../" : "";
    const fs::path target = link.target     ? fs::path(link.target)
                            : link.climbing ? fs::path(climb + "../") / outside.path().filename()
                                            : outside.path();
    fs::create_symlink(target, where);
  }
}

TEST(Links, NothingOutsideTheCellIsReachedByAnyFunctionAndEachRefusalIsSaidOnce) {
  RunningCell cell;
  const OutsideFolder outside(cell.files());
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  fs::create_directories(cell.files().path("plc/shared"));
  ASSERT_TRUE(rpc_sys_backup_all_files(cell.client()));
  const TreePicture tree = outside.picture();

  for (const Case& each : cases()) {
    SCOPED_TRACE(each.what + " with " + (each.links.empty() ? "no link" : each.links.front().name));
    plant(cell.files(), outside, each.links);
    const std::size_t logged = cell.process().log().size();
    EXPECT_EQ(each.act(cell.client(), outside), each.answer);
    ASSERT_TRUE(cell.await_logged());
    EXPECT_EQ(refusals_in(cell.process().log().substr(logged)), each.refusals) << cell.process().log().substr(logged);
    EXPECT_EQ(outside.picture(), tree);
    for (const Link& link : each.links) {
      if (fs::is_symlink(cell.files().path(link.name))) fs::remove(cell.files().path(link.name));
    }
  }
  EXPECT_FALSE(cell.files().exists("plc/shared/in")) << "the file inside was not removed through the link";
  ASSERT_TRUE(rpc_sys_restore_all_files(cell.client()));

  // The start, with every link at once: the unfinished backup goes as a link, and nothing else is touched.
  plant(cell.files(), outside, {{"prog/sub"}, {"config/sub"}, {"plc/sub"}, {"backup.tmp"}, {"root/mnt/udisk/usb/sub"}});
  ASSERT_EQ(cell.process().stop(), 0);
  cell.process().start();
  cell.reconnect();
  ASSERT_TRUE(cell.process().await_ready()) << cell.process().log();
  ASSERT_TRUE(cell.await_logged());
  EXPECT_EQ(refusals_in(cell.process().log()), 0) << cell.process().log();
  EXPECT_FALSE(fs::is_symlink(cell.files().path("backup.tmp")));
  EXPECT_EQ(outside.picture(), tree);
  EXPECT_EQ(cell.process().stop(), 0);
}

}  // namespace
}  // namespace tesmar::test
