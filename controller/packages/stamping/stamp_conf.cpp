#include "controller/packages/stamping/stamp_conf.h"

#include "controller/core/yaml_fields.h"
#include "controller/packages/stamping/stamp_messages.h"

namespace tesmar {
namespace {

using yaml::field;
using yaml::fields;
using yaml::line;
using Cfg = rpc_stamp_cfg_t;

/// The robot numbers, one byte each: one that does not fit is refused with its range and keeps what it held.
struct RobotIds {
  void read(yaml::Node parent, Cfg& cfg) const {
    const yaml::Node list = parent["robot_ids"];
    if (!list.expect(yaml::Kind::List)) return;
    const std::vector<yaml::Node> numbers = list.items();
    for (std::size_t i = 0; i < numbers.size() && i < cfg.robot_ids.size(); ++i) {
      cfg.robot_ids[i] = static_cast<std::uint8_t>(numbers[i].to_int(cfg.robot_ids[i], {.min = 0, .max = 255}));
    }
  }
  void write(yaml::Writer& writer, const Cfg& cfg) const {
    writer.list("robot_ids", yaml::Style::Flow, [&] {
      for (const std::uint8_t id : cfg.robot_ids) writer.value(yaml::kItem, int{id});
    });
  }
  bool knows(std::string_view name) const { return name == "robot_ids"; }
};

constexpr auto kFields =
    fields(field("work_mode", &Cfg::work_mode), RobotIds{},
           line("di_pin", field("object_attached", &Cfg::object_attached),
                field("prev_press_tdc", &Cfg::prev_press_tdc), field("press_tdc", &Cfg::press_tdc),
                field("press_single_mode", &Cfg::press_single_mode), field("press_estop", &Cfg::di_press_estop),
                field("prev_robot_estop", &Cfg::di_prev_robot_estop), field("press2_tdc", &Cfg::press2_tdc),
                field("press2_single_mode", &Cfg::press2_single_mode), field("press2_estop", &Cfg::di_press2_estop)),
           line("do_pin", field("pick_valve", &Cfg::pick_valve), field("press_stamp", &Cfg::press_stamp),
                field("press_estop", &Cfg::do_press_estop), field("robot_estop", &Cfg::do_robot_estop),
                field("press2_stamp", &Cfg::press2_stamp), field("press2_estop", &Cfg::do_press2_estop)),
           line("comm", field("enabled", &Cfg::comm_enabled), field("role", &Cfg::comm_role),
                field("comm_type", &Cfg::comm_type), field("host", &Cfg::host), field("prev_id", &Cfg::prev_id),
                field("id", &Cfg::comm_id), field("next_id", &Cfg::next_id)),
           line("spd", field("lift_acc", &Cfg::lift_acc), field("fst_model", &Cfg::fst_model),
                field("max_lin", &Cfg::max_lin), field("max_rot", &Cfg::max_rot)),
           line("time", field("stamp_resp", &Cfg::stamp_resp), field("stamp_cycle", &Cfg::stamp_cycle),
                field("restamp_check", &Cfg::restamp_check), field("stamp_resp2", &Cfg::stamp_resp2),
                field("stamp_cycle2", &Cfg::stamp_cycle2), field("restamp_check2", &Cfg::restamp_check2),
                field("pick", &Cfg::pick), field("place", &Cfg::place)),
           line("output", field("sched", &Cfg::sched)));

}  // namespace

rpc_stamp_cfg_t stamp_default_config() { return {.work_mode = 2}; }

std::optional<rpc_stamp_cfg_t> stamp_load_config(std::string_view path) {
  const yaml::Document document = yaml::load(path);
  if (document.damaged()) kStampMessages.error(StampMsg::LoadFailed);
  if (!document) return std::nullopt;
  rpc_stamp_cfg_t cfg = stamp_default_config();
  yaml::read_document(document, cfg, kFields);
  static_cast<void>(yaml::keep_unless_whole(document));
  kStampMessages.info(StampMsg::Loaded);
  return cfg;
}

bool stamp_save_config(std::string_view path, const rpc_stamp_cfg_t& cfg) {
  if (!yaml::print(path, cfg, kFields)) {
    kStampMessages.error(StampMsg::NotSaved);
    return false;
  }
  kStampMessages.info(StampMsg::Saved);
  return true;
}

}  // namespace tesmar
