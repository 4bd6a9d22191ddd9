#include "controller/motion/interface/cfg_files.h"

#include <cmath>
#include <cstdlib>
#include <span>

#include "controller/core/files.h"
#include "controller/core/main_messages.h"
#include "controller/core/yaml_fields.h"
#include "controller/platform/kept_file.h"

namespace tesmar {
namespace {

using yaml::field;
using yaml::fields;
using yaml::group;
using yaml::incidental;
using yaml::numbered;
using yaml::record;
constexpr auto kFlow = yaml::Style::Flow;
constexpr auto kBlock = yaml::Style::Block;

/// The elements of an array, each under a key of its own and described by `describe(key)`.
template <typename Member, std::size_t N, typename Describe>
struct Keyed {
  Member member;
  std::array<const char*, N> keys;
  Describe describe;

  void read(yaml::Node parent, auto& owner) const {
    for (std::size_t i = 0; i < N; ++i) describe(keys[i]).read(parent, std::invoke(member, owner)[i]);
  }
  void write(yaml::Writer& writer, const auto& owner) const {
    for (std::size_t i = 0; i < N; ++i) describe(keys[i]).write(writer, std::invoke(member, owner)[i]);
  }
  bool knows(std::string_view name) const { return std::ranges::count(keys, name) != 0; }
  bool unused(yaml::Node parent) const {
    return std::ranges::any_of(keys, [&](const char* key) { return describe(key).unused(parent); });
  }
};

template <typename Member, std::size_t N, typename Describe>
Keyed(Member, std::array<const char*, N>, Describe) -> Keyed<Member, N, Describe>;

/// An element that is a value of its own.
constexpr auto kValue = [](const char* key) { return field(key, std::identity()); };

constexpr auto keyed_values(auto member, auto... keys) {
  return Keyed{member, std::array<const char*, sizeof...(keys)>{keys...}, kValue};
}

constexpr auto keyed_records(auto member, auto inner, auto... keys) {
  return Keyed{member, std::array<const char*, sizeof...(keys)>{keys...},
               [inner](const char* key) { return group(key, inner, kFlow); }};
}

constexpr auto kPose = fields(field("x", &mot_pose::x), field("y", &mot_pose::y), field("z", &mot_pose::z),
                              field("rx", &mot_pose::rx), field("ry", &mot_pose::ry), field("rz", &mot_pose::rz));

constexpr auto kDrive = fields(field("gear_ratio", &mot_cfg_joint::gear_ratio),
                               field("enc_res", &mot_cfg_joint::enc_res).within(0, kMostEncoderBits),
                               field("inverse", &mot_cfg_joint::inverse).within(0, 1),
                               field("node_id", &mot_cfg_joint::node_id).within(0, kHighestNode));
constexpr auto kLimits = fields(field("pos_min", &mot_cfg_joint::pos_min), field("pos_max", &mot_cfg_joint::pos_max),
                                field("vel_max", &mot_cfg_joint::vel_max),
                                field("acc_time", &mot_cfg_joint::acc_time).within(0, kLongestAccTime),
                                field("m_vel_max", &mot_cfg_joint::m_vel_max));
constexpr auto kHomes =
    keyed_values(&mot_cfg_joint::home, "home1", "home2", "home3", "home4", "home5", "home6", "home7", "home8");
constexpr auto kJoint =
    fields(kDrive, field("type", &mot_cfg_joint::type).within(0, 1), kLimits, group("home", kHomes, kFlow));

constexpr auto kDynJoint = fields(field("mass", &mot_cfg_dynamics::mass), field("mc_x", &mot_cfg_dynamics::mc_x),
                                  field("mc_y", &mot_cfg_dynamics::mc_y), field("mc_z", &mot_cfg_dynamics::mc_z),
                                  field("icx", &mot_cfg_dynamics::icx), field("icy", &mot_cfg_dynamics::icy),
                                  field("icz", &mot_cfg_dynamics::icz));
constexpr auto kDynMotor =
    fields(field("jm", &mot_cfg_dynamics::jm), field("jm_comp", &mot_cfg_dynamics::jm_comp),
           field("rate_trq", &mot_cfg_dynamics::rate_trq), field("rate_vel", &mot_cfg_dynamics::rate_vel),
           field("hs_trq", &mot_cfg_dynamics::hs_trq), field("hs_vel", &mot_cfg_dynamics::hs_vel),
           field("trq_ratio", &mot_cfg_dynamics::trq_ratio));
constexpr auto kDragGo =
    fields(field("fric_ratio", &mot_cfg_drag_go::fric_ratio), field("vel_ratio", &mot_cfg_drag_go::vel_ratio));
constexpr auto kColSup = fields(
    field("trigger_ratio", &mot_cfg_col_sup::trigger_ratio), field("trq_err_ratio", &mot_cfg_col_sup::trq_err_ratio),
    field("vel_err_ratio", &mot_cfg_col_sup::vel_err_ratio), field("trq_limit", &mot_cfg_col_sup::trq_limit),
    field("load_ratio_limit", &mot_cfg_col_sup::load_ratio_limit));
constexpr auto kSpring = fields(field("active", &mot_cfg_spring::active), field("fix_x", &mot_cfg_spring::fix_x),
                                field("fix_z", &mot_cfg_spring::fix_z), field("move_x", &mot_cfg_spring::move_x),
                                field("move_z", &mot_cfg_spring::move_z), field("spr_k", &mot_cfg_spring::spr_k),
                                field("spr_init_f", &mot_cfg_spring::spr_init_f));

constexpr auto kGeometry = fields(
    field("type", &mot_cfg_robot::type),
    group("length", keyed_values(&mot_cfg_robot::length, "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10"),
          kFlow));

// What is incidental says nothing of the robot's geometry, limits or transmission: a value of it that is not used
// leaves the robot. Any other leaves none (`describes_robot_unsoundly`).
constexpr auto kRobot = fields(
    incidental(field("name", &mot_cfg_robot::name)), field("dof", &mot_cfg_robot::dof), kGeometry,
    field("vmax", &mot_cfg_robot::vmax), field("couple32", &mot_cfg_robot::couple32),
    field("couple34", &mot_cfg_robot::couple34), field("couple54", &mot_cfg_robot::couple54),
    field("couple64", &mot_cfg_robot::couple64), field("couple65", &mot_cfg_robot::couple65),
    record("base", &mot_cfg_robot::base, kPose, kFlow), numbered("joints", &mot_cfg_robot::joints, kJoint, kBlock),
    incidental(numbered("dynamics", &mot_cfg_robot::dynamics,
                        fields(group("dyn_joint", kDynJoint, kFlow), group("dyn_motor", kDynMotor, kFlow)), kBlock)),
    incidental(numbered("drag_go", &mot_cfg_robot::drag_go, kDragGo)),
    incidental(numbered("col_sup", &mot_cfg_robot::col_sup, kColSup)),
    incidental(record("spring_J2", &mot_cfg_robot::spring_J2, kSpring, kFlow)),
    incidental(record("spring_J3", &mot_cfg_robot::spring_J3, kSpring, kFlow)));

constexpr auto kExt =
    fields(field("dof", &mot_cfg_ext::dof).within(0, kMaxExtAxes),
           field("mount_on_robot", &mot_cfg_ext::mount_on_robot).within(0, kMaxExtAxes),
           group("sync_with_rob_joint",
                 keyed_values(&mot_cfg_ext::sync, "sync1", "sync2", "sync3", "sync4", "sync5", "sync6"), kFlow),
           numbered("joints", &mot_cfg_ext::joints, kJoint, kBlock), numbered("coord", &mot_cfg_ext::coord, kPose));

constexpr auto base_axis(int xyz, const char* key, const char* home_key) {
  const auto axis = [xyz](auto& cfg) -> auto& { return cfg.base[xyz]; };
  return record(key, axis,
                fields(field("enable", &mot_cfg_base_axis::enable),
                       record("joint", &mot_cfg_base_axis::joint, fields(kDrive, kLimits), kFlow),
                       record(home_key, &mot_cfg_base_axis::joint, kHomes, kFlow)));
}

using Motion = mot_cfg_motion;
constexpr auto kMotion = fields(
    group("basic", fields(field("on_delay", &Motion::on_delay), field("off_delay", &Motion::off_delay),
                          field("jog_acc_time_max", &Motion::jog_acc_time_max),
                          field("move_dec_time_ratio", &Motion::move_dec_time_ratio),
                          field("vel_ratio_with_jerk", &Motion::vel_ratio_with_jerk),
                          field("servo_delay", &Motion::servo_delay).within(0, kLongestServoDelay),
                          field("filter_level", &Motion::filter_level))),
    group("error", fields(field("err_pos", &Motion::err_pos), field("err_vel", &Motion::err_vel),
                          field("err_trq", &Motion::err_trq), field("col_sup_jog", &Motion::col_sup_jog),
                          field("col_sup_path", &Motion::col_sup_path))),
    group("limit",
          fields(field("cart_vel_rot", &Motion::cart_vel_rot), field("cart_vel_linear", &Motion::cart_vel_linear),
                 field("joint_vel_rot", &Motion::joint_vel_rot), field("joint_vel_linear", &Motion::joint_vel_linear))),
    group("cnv_track", fields(field("com_max_error", &Motion::com_max_error),
                              field("com_joint_vel_ratio", &Motion::com_joint_vel_ratio))),
    group("fake_di", fields(field("mode", &Motion::fake_di_mode), field("enable", &Motion::fake_di_enable))),
    group("other",
          fields(field("ext_rdy_di", &Motion::ext_rdy_di), field("enable_prog_run_di", &Motion::enable_prog_run_di),
                 field("ref_vel", &Motion::ref_vel), field("ref_trq", &Motion::ref_trq),
                 field("check_dyn", &Motion::check_dyn), field("auto_adjust_rot_angle", &Motion::auto_adjust_rot_angle),
                 field("enable_motion_error", &Motion::enable_motion_error))));

constexpr auto kZoneSignals =
    fields(field("forbid_di", &mot_zone_signals::forbid_di), field("sync_do", &mot_zone_signals::sync_do),
           field("enable", &mot_zone_signals::enable));
constexpr auto kJointZone =
    fields(field("max", &mot_joint_zone::max), field("min", &mot_joint_zone::min), kZoneSignals);
constexpr auto kCartZone =
    fields(field("max_x", &mot_cart_zone::max_x), field("max_y", &mot_cart_zone::max_y),
           field("max_z", &mot_cart_zone::max_z), field("min_x", &mot_cart_zone::min_x),
           field("min_y", &mot_cart_zone::min_y), field("min_z", &mot_cart_zone::min_z), kZoneSignals);

constexpr auto joint_zones(int first_slot, int count) {
  return [=](auto& zones) { return std::span(zones.joint).subspan(first_slot, count); };
}

constexpr auto kZoneSettings = fields(numbered("rob_j_zone", joint_zones(0, kMaxRobotJoints), kJointZone),
                                      numbered("ext_j_zone", joint_zones(kFirstExtSlot, kMaxExtAxes), kJointZone),
                                      keyed_records(joint_zones(kFirstBaseSlot, kBaseAxes), kJointZone, "base_j_zone_x",
                                                    "base_j_zone_y", "base_j_zone_z"),
                                      numbered("cart_zone", &mot_cfg_zones::cart, kCartZone),
                                      group("general", field("signal_mode", &mot_cfg_zones::signal_mode), kFlow));

constexpr auto kCfg = fields(record("robot", &mot_cfg::robot, kRobot), record("ext_joint", &mot_cfg::ext, kExt),
                             base_axis(0, "base_x", "bx_home"), base_axis(1, "base_y", "by_home"),
                             base_axis(2, "base_z", "bz_home"), incidental(record("motion", &mot_cfg::motion, kMotion)),
                             incidental(record("interference_zone", &mot_cfg::zones, kZoneSettings)));

constexpr auto kMotorZero = yaml::closed(Keyed{std::identity(), kSlotNames, kValue});

constexpr auto kCompensationRow = fields(keyed_values(&mot_joint_compensation::friction, "v1", "v5", "v10", "v20",
                                                      "v30", "v40", "v50", "v60", "v70", "v80", "v90", "v100"),
                                         field("inertia", &mot_joint_compensation::inertia));
constexpr auto kCompensation = keyed_records(std::identity(), kCompensationRow, "J1", "J2", "J3", "J4", "J5", "J6");

/// Whether the file stood there but could not be used at all: it does not parse, cannot be read, or the process ends.
/// One that is missing while its ".bad" stands beside it was set aside, or taken away once it was found damaged: what
/// it said of the robot is unknown, so it counts as damaged until it is written anew.
bool gives_nothing(const yaml::Document& document, std::string_view path) {
  if (document.status() == yaml::Document::Status::Missing && sys_file_exists(platform::set_aside_name(path))) {
    kMainMessages.error(MainMessage::FileOnlyBad, path);
    return true;
  }
  return document.damaged() || document.status() == yaml::Document::Status::Ended;
}

/// How a file's values are read.
enum class Reading {
  Lenient,  ///< A value read leniently is used as read.
  Exact,    ///< The file describes the robot: what would be read leniently is refused.
};

/// Nothing for a file that gives nothing, or in which `is_damaged` finds damage.
template <typename Record>
LoadedFile<Record> load_record(std::string_view path, const auto& description, const auto& is_damaged,
                               Reading reading) {
  const yaml::Document document = yaml::load(path);
  if (gives_nothing(document, path)) return {};
  if (reading == Reading::Exact) document.demand_exact();
  Record loaded{};
  yaml::read_document(document, loaded, description);
  const bool reported = yaml::keep_unless_whole(document);
  return {is_damaged(document) ? std::nullopt : std::optional(loaded), reported};
}

/// A value that was not used, since it was not one of its key's or its shape was wrong, leaves no robot where it
/// describes one.
/// So does a file that holds none of its keys, another file's content.
bool describes_robot_unsoundly(const yaml::Document& document) {
  return document.root().unused_itself() || kCfg.unused(document.root());
}

bool holds_unused_value(const yaml::Document& document) { return document.unused(); }

/// The keys that lead from `node` to a number which is not finite.
std::optional<std::string> find_non_finite(yaml::Node node) {
  // The text as the writer made it ("nan", "-inf"): reading it by the rule for files would report it as refused.
  if (node.is_scalar()) {
    const bool finite = std::isfinite(std::strtod(std::string(node.text()).c_str(), nullptr));
    return finite ? std::nullopt : std::optional<std::string>("");
  }
  for (const auto& [key, child] : node.entries()) {
    if (key == "name") continue;
    if (const auto rest = find_non_finite(child)) return " " + std::string(key) + *rest;
  }
  for (const yaml::Node item : node.items()) {
    if (const auto rest = find_non_finite(item)) return " " + std::string(item["id"].text()) + *rest;
  }
  return std::nullopt;
}

}  // namespace

LoadedFile<mot_cfg> load_cfg_file(std::string_view path) {
  return sys_file_exists(path) ? load_record<mot_cfg>(path, kCfg, describes_robot_unsoundly, Reading::Exact)
                               : LoadedFile<mot_cfg>{};
}

bool save_cfg_file(std::string_view path, const mot_cfg& cfg) { return yaml::save(path, cfg, kCfg); }

bool cfg_reads_back(std::string_view path, std::string_view calibration_path, const mot_cfg& cfg) {
  return yaml::record_reads_back(path, cfg, kCfg) && yaml::record_reads_back(calibration_path, cfg.robot, kGeometry);
}

namespace {

/// Applies the calibration at `path` to `robot` where it is one of `type`; nothing: of the type that it names.
Calibration read_calibration_file(std::string_view path, mot_cfg_robot& robot, std::optional<int> type) {
  // A restore from a backup that had none empties the file to clear the calibration: an empty one is none, as a missing
  // one is, and the robot keeps the lengths of motion.yml.
  const yaml::Document document =
      yaml::load(path, yaml::Kind::Map, platform::kSettingsFileBound, yaml::Emptied::Cleared);
  // The file describes the robot: one that stands there but gives nothing leaves none, as a damaged value does.
  if (gives_nothing(document, path)) return Calibration::Damaged;
  document.demand_exact();
  // One with no key of a calibration is no calibration of another robot type, but another file: no robot.
  yaml::refuse_foreign(document, [](std::string_view key) { return kGeometry.knows(key); });
  const int named = document["type"].to_int();
  if (named == type.value_or(named)) kGeometry.read(document.root(), robot);
  return yaml::keep_unless_whole(document) ? Calibration::Refused : Calibration::Applied;
}

}  // namespace

Calibration apply_calibration_file(std::string_view path, mot_cfg_robot& robot) {
  return read_calibration_file(path, robot, robot.type);
}

Calibration check_calibration_file(std::string_view path) {
  mot_cfg_robot robot{};
  return read_calibration_file(path, robot, std::nullopt);
}

bool save_calibration_file(std::string_view path, const mot_cfg_robot& robot) {
  return yaml::save(path, robot, kGeometry);
}

LoadedFile<mot_motor_zero> load_motor_zero_file(std::string_view path) {
  return load_record<mot_motor_zero>(path, kMotorZero, holds_unused_value, Reading::Exact);
}

bool save_motor_zero_file(std::string_view path, const mot_motor_zero& zero) {
  return yaml::save(path, zero, kMotorZero);
}

bool motor_zero_reads_back(std::string_view path, const mot_motor_zero& zero) {
  return yaml::record_reads_back(path, zero, kMotorZero);
}

LoadedFile<mot_compensation> load_compensation_file(std::string_view path) {
  return load_record<mot_compensation>(
      path, kCompensation, [](const yaml::Document&) { return false; }, Reading::Lenient);
}

bool save_compensation_file(std::string_view path, const mot_compensation& table) {
  return yaml::save(path, table, kCompensation);
}

std::optional<std::string> find_non_finite_key(const mot_cfg& cfg) {
  // Going by way of the file's text covers every field, those added later too.
  yaml::Writer writer;
  kCfg.write(writer, cfg);
  const std::optional<std::string> keys = find_non_finite(yaml::Document::parse(writer.text()).root());
  return keys ? std::optional(keys->substr(1)) : std::nullopt;
}

}  // namespace tesmar
