#include "tests/system/kept_fields.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "pendant/rpc/autotune.h"
#include "pendant/rpc/conveyor.h"
#include "pendant/rpc/fieldbus.h"
#include "pendant/rpc/io.h"
#include "pendant/rpc/memos.h"
#include "pendant/rpc/motion_config.h"
#include "pendant/rpc/motion_status.h"
#include "pendant/rpc/pallet.h"
#include "pendant/rpc/recplay.h"
#include "pendant/rpc/remote.h"
#include "pendant/rpc/script_programs.h"
#include "pendant/rpc/script_run.h"
#include "pendant/rpc/script_variables.h"
#include "pendant/rpc/seam_tracking.h"
#include "pendant/rpc/search.h"
#include "pendant/rpc/stamping.h"
#include "pendant/rpc/system.h"
#include "pendant/rpc/vision.h"
#include "pendant/rpc/welding.h"

namespace tesmar::test {
namespace {

template <class Real>
Real real_of(Probe probe) {
  switch (probe) {
    case Probe::ManyFigures: return static_cast<Real>(0.12345678901234566);
    case Probe::Tiniest: return std::numeric_limits<Real>::denorm_min();
    default: return static_cast<Real>(-0.0);
  }
}

template <class Real>
std::string shown(Real value) {
  char digits[64];
  return {digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr};
}

std::string text_of(Probe probe, std::size_t capacity) {
  return probe == Probe::Longest ? std::string(capacity, 'w') : std::string("\xFF\xFE");
}

/// A field of a record that is read and set whole.
template <class Record>
KeptField record_field(int id, const char* file, const char* key, std::function<bool(Client*, Record&)> get,
                       std::function<bool(Client*, const Record&)> set, auto access) {
  using Field = std::remove_cvref_t<decltype(access(std::declval<Record&>()))>;
  constexpr bool kIsText = !std::is_floating_point_v<Field>;
  const auto value_of = [](Probe probe) {
    if constexpr (kIsText) {
      return Field::whole(text_of(probe, sizeof(Field)));
    } else {
      return real_of<Field>(probe);
    }
  };
  const auto show = [](const Field& field) {
    if constexpr (kIsText) {
      return std::string(field.view());
    } else {
      return shown(field);
    }
  };
  return {id,
          file,
          key,
          kIsText,
          [=](Client* c, Probe probe) {
            Record record{};
            if (!get(c, record)) return false;
            access(record) = value_of(probe);
            return set(c, record);
          },
          [=](Client* c) {
            Record record{};
            return get(c, record) ? show(access(record)) : std::string("no answer");
          },
          [=](Probe probe) { return show(value_of(probe)); }};
}

/// A real that is set and read alone. `bent` is what the setter makes of a value, by its own rule.
KeptField real_call(int id, const char* file, const char* key, const std::function<bool(Client*, double)>& set,
                    const std::function<std::optional<double>(Client*)>& get,
                    const std::function<double(double)>& bent = std::identity()) {
  return {id,
          file,
          key,
          false,
          [=](Client* c, Probe probe) { return set(c, real_of<double>(probe)); },
          [=](Client* c) {
            const std::optional<double> value = get(c);
            return value ? shown(*value) : std::string("no answer");
          },
          [=](Probe probe) { return shown(bent(real_of<double>(probe))); }};
}

/// A text that is set and read alone, in a field of `capacity` bytes.
KeptField text_call(int id, const char* file, const char* key, std::size_t capacity,
                    const std::function<bool(Client*, std::string_view)>& set,
                    const std::function<std::optional<std::string>(Client*)>& get) {
  return {id,
          file,
          key,
          true,
          [=](Client* c, Probe probe) { return set(c, text_of(probe, capacity)); },
          [=](Client* c) { return get(c).value_or("no answer"); },
          [=](Probe probe) { return text_of(probe, capacity); }};
}

template <class Table>
std::function<std::optional<double>(Client*)> global_real(bool (*get)(Client*, Table&), int index) {
  return [=](Client* c) -> std::optional<double> {
    Table table{};
    if (!get(c, table)) return std::nullopt;
    return table[index];
  };
}

/// Entry 4 of a table of frames, as the table travels.
template <class Frame>
auto frame_entry(bool (*get_all)(Client*, rpc_se_frames<Frame>&)) {
  return std::function<bool(Client*, Frame&)>([=](Client* c, Frame& frame) {
    rpc_se_frames<Frame> frames{};
    if (!get_all(c, frames)) return false;
    frame = frames[4];
    return true;
  });
}

template <class Record>
std::function<bool(Client*, const Record&)> set_by(auto set) {
  return [=](Client* c, const Record& record) { return static_cast<bool>(set(c, record)); };
}

/// Makes the rows of the fields of one record, which `get` reads and `set` sets whole.
template <class Record>
auto rows_of(auto get, auto set) {
  const std::function<bool(Client*, Record&)> read = [=](Client* c, Record& r) { return static_cast<bool>(get(c, r)); };
  const std::function<bool(Client*, const Record&)> write = set_by<Record>(set);
  return [=](int id, const char* file, const char* key, auto access) {
    return record_field<Record>(id, file, key, read, write, access);
  };
}

/// The same for the first entry of a numbered table.
template <class Record>
auto first_entry_rows(auto get, auto set) {
  return rows_of<Record>([=](Client* c, Record& r) { return get(c, 0, r); },
                         [=](Client* c, const Record& r) { return set(c, 0, r); });
}

/// Memo 5 of a table of memos, sent so that it may fill its field.
template <std::size_t Entries, class GetRequest>
KeptField memo_of(const RpcMemoTable<Entries, GetRequest>& functions, const char* file) {
  return text_call(
      functions.set.id, file, "\n|\n|\n|\n", sizeof(rpc_memo),
      [=](Client* c, std::string_view text) {
        return static_cast<bool>(rpc_verdict(c, functions.set, {.index = 4, .value = rpc_memo::whole(text)}));
      },
      [=](Client* c) -> std::optional<std::string> {
        typename RpcMemoTable<Entries, GetRequest>::Table table{};
        if (!rpc_call(c, functions.get, {}, table)) return std::nullopt;
        return std::string(table[4].view());
      });
}

/// Memo 5 of a kind of DEMO's local variables.
template <class Memos>
KeptField local_memo_of(const RpcFunction<rpc_se_local_memo_request, rpc_result>& set,
                        const RpcFunction<rpc_se_local_memos_request, Memos>& get, const char* key) {
  return text_call(
      set.id, "prog/DEMO.prog", key, sizeof(rpc_memo),
      [=](Client* c, std::string_view text) {
        return static_cast<bool>(
            rpc_verdict(c, set, {.index = 4, .name = rpc_se_name("DEMO"), .memo = rpc_memo::whole(text)}));
      },
      [=](Client* c) -> std::optional<std::string> {
        Memos memos{};
        if (!rpc_call(c, get, {.name = rpc_se_name("DEMO")}, memos)) return std::nullopt;
        return std::string(memos[4].view());
      });
}

/// A program line that is a comment, filling its field or with bytes that are not UTF-8.
std::string comment_of(Probe probe) { return "//" + text_of(probe, sizeof(rpc_se_prog_ins) - 2); }

/// The layer lists of the second pallet, as they travel.
struct PalletLayers {
  int count = 0;
  rpc_pallet_block<std::int32_t> styles{};
  rpc_pallet_block<double> heights{}, transits{};
};

/// The stacks of the second pallet's custom style, as they travel.
struct PalletStacks {
  int count = 0;
  rpc_pallet_block<rpc_Stack> stacks{};
};

/// A style of the second pallet, by the calls of its kind; pallet.yml is written by the save that follows.
KeptField pallet_style(int id, const char* key, int style, RpcResult (*get)(Client*, int, int, rpc_Style&),
                       RpcResult (*set)(Client*, int, int, const rpc_Style&), auto access) {
  return record_field<rpc_Style>(
      id, "config/pallet.yml", key, [=](Client* c, rpc_Style& out) { return static_cast<bool>(get(c, 1, style, out)); },
      [=](Client* c, const rpc_Style& in) { return set(c, 1, style, in) && rpc_pallet_save_conf(c, 1); }, access);
}

}  // namespace

const std::vector<KeptField>& kept_fields() {
  using enum rpc_param_category_enum;
  static const std::vector<KeptField> kFields = [] {
    const auto welddata = first_entry_rows<rpc_aw_welddata_t>(rpc_aw_get_welddata, rpc_aw_set_welddata);
    const auto weavedata = first_entry_rows<rpc_aw_weavedata_t>(rpc_aw_get_weavedata, rpc_aw_set_weavedata);
    const auto welders = rows_of<rpc_aw_welderdata_t>(
        [](Client* c, rpc_aw_welderdata_t& data) { return rpc_aw_get_welderdata(c, aw_welder_table::User, 0, data); },
        [](Client* c, const rpc_aw_welderdata_t& data) {
          return rpc_aw_set_welderdata(c, aw_welder_table::User, 0, data);
        });
    const auto sensordata = first_entry_rows<rpc_st_sensordata_t>(rpc_st_get_sensordata, rpc_st_set_sensordata);
    const auto trackdata = first_entry_rows<rpc_st_trackdata_t>(rpc_st_get_trackdata, rpc_st_set_trackdata);
    const auto searchdata = first_entry_rows<rpc_st_searchdata_t>(rpc_st_get_searchdata, rpc_st_set_searchdata);
    const auto stamp = rows_of<rpc_stamp_cfg_t>(rpc_stamp_get_cfg, rpc_stamp_set_cfg);
    const auto remote = rows_of<rpc_remote_cfg>(rpc_remote_get_cfg, rpc_remote_set_cfg);
    const auto io = rows_of<rpc_io_cfg>(rpc_io_get_cfg, rpc_io_set_cfg);
    const auto vision = rows_of<rpc_vision_system>(rpc_vision_get_cfg, rpc_vision_set_cfg);
    // A pallet's head is put in force alone; 7015 keeps it.
    const auto pallet_head =
        rows_of<rpc_PalletPara>([](Client* c, rpc_PalletPara& head) { return rpc_pallet_get_cfg_head(c, 0, head); },
                                [](Client* c, const rpc_PalletPara& head) {
                                  return rpc_pallet_set_cfg_head(c, 0, head) && rpc_pallet_save_conf(c, 0);
                                });
    std::vector<KeptField> fields = {
        real_call(
            3034, "prog/GD.data", "D[5]",
            [](Client* c, double v) { return static_cast<bool>(rpc_se_data_set_gd(c, 4, v)); },
            global_real(rpc_se_data_get_all_gd, 4)),
        real_call(
            3078, "prog/GClock.data", "CLOCK[5]",
            [](Client* c, double v) { return static_cast<bool>(rpc_se_data_set_clock(c, 4, v)); },
            global_real(rpc_se_data_get_all_clock, 4)),
        record_field<rpc_se_point>(
            3036, "prog/GP.data", "P[5]",
            [](Client* c, rpc_se_point& p) { return static_cast<bool>(rpc_se_data_get_gp(c, 4, p)); },
            set_by<rpc_se_point>([](Client* c, const rpc_se_point& p) { return rpc_se_data_set_gp(c, 4, p); }),
            [](rpc_se_point & p) -> auto& { return p.robot_values[0]; }),
        record_field<rpc_se_tool>(
            3043, "prog/GlobalTUL.data", "TOOL[5]", frame_entry(rpc_se_data_get_all_gtool),
            set_by<rpc_se_tool>([](Client* c, const rpc_se_tool& t) { return rpc_se_data_set_gtool(c, 4, t); }),
            [](rpc_se_tool & t) -> auto& { return t.pose.x; }),
        record_field<rpc_se_user>(
            3046, "prog/GlobalTUL.data", "USER[5]", frame_entry(rpc_se_data_get_all_guser),
            set_by<rpc_se_user>([](Client* c, const rpc_se_user& u) { return rpc_se_data_set_guser(c, 4, u); }),
            [](rpc_se_user & u) -> auto& { return u.pose.x; }),
        record_field<rpc_se_load>(
            3049, "prog/GlobalTUL.data", "LOAD[5]", frame_entry(rpc_se_data_get_all_gload),
            set_by<rpc_se_load>([](Client* c, const rpc_se_load& l) { return rpc_se_data_set_gload(c, 4, l); }),
            [](rpc_se_load & l) -> auto& { return l.mass; }),
        record_field<rpc_se_point>(
            3066, "prog/DEMO.prog", "$LP[5]",
            [](Client* c, rpc_se_point& p) {
              return static_cast<bool>(rpc_se_file_get_lp_init_value(c, "DEMO", 4, p));
            },
            set_by<rpc_se_point>(
                [](Client* c, const rpc_se_point& p) { return rpc_se_file_set_lp_init_value(c, "DEMO", 4, p); }),
            [](rpc_se_point & p) -> auto& { return p.robot_values[0]; }),
        record_field<rpc_mot_cfg>(
            2048, "config/motion.yml", "pos_max", rpc_mot_get_cfg, set_by<rpc_mot_cfg>(rpc_mot_set_cfg),
            [](rpc_mot_cfg & cfg) -> auto& { return cfg.robot.joint[0].pos_max; }),
        record_field<rpc_mot_motor_zero>(
            2050, "config/motor_zero.conf", "J1", rpc_mot_get_motor_zero,
            set_by<rpc_mot_motor_zero>(rpc_mot_set_motor_zero),
            [](rpc_mot_motor_zero & zero) -> auto& { return zero[0]; }),
        record_field<rpc_autotune_cfg>(
            4042, "config/autotune.yml", "max", rpc_autotune_get_cfg, set_by<rpc_autotune_cfg>(rpc_autotune_set_cfg),
            [](rpc_autotune_cfg & cfg) -> auto& { return cfg.max[0]; }),
        record_field<rpc_cnvtrack_cfg>(
            8001, "config/cnvtrack.yml", "cnv_len_per_pulse",
            [](Client* c, rpc_cnvtrack_cfg& cfg) { return rpc_cnvtrack_get_cfg(c, 0, cfg); },
            set_by<rpc_cnvtrack_cfg>(
                [](Client* c, const rpc_cnvtrack_cfg& cfg) { return rpc_cnvtrack_set_cfg(c, 0, cfg); }),
            [](rpc_cnvtrack_cfg & cfg) -> auto& { return cfg.cnv_len_per_pulse; }),
        record_field<rpc_sensor_search_cfg>(
            9001, "config/search_cfg.yml", "search_len",
            [](Client* c, rpc_sensor_search_cfg& cfg) { return rpc_sensor_search_get_cfg(c, 0, cfg); },
            set_by<rpc_sensor_search_cfg>(
                [](Client* c, const rpc_sensor_search_cfg& cfg) { return rpc_sensor_search_set_cfg(c, 0, cfg); }),
            [](rpc_sensor_search_cfg & cfg) -> auto& { return cfg.search_len; }),
        record_field<rpc_sensor_search_data_t>(
            9003, "config/search_data1.dat", "bx",
            [](Client* c, rpc_sensor_search_data_t& data) { return rpc_sensor_search_get_data(c, 0, 0, data); },
            set_by<rpc_sensor_search_data_t>([](Client* c, const rpc_sensor_search_data_t& data) {
              return rpc_sensor_search_set_data(c, 0, 0, data);
            }),
            [](rpc_sensor_search_data_t & data) -> auto& { return data.bx; }),
        vision(
            5001, "config/vision.yml", "getx", [](rpc_vision_system & system) -> auto& { return system[0].getx; }),
        vision(
            5001, "config/vision.yml", "host", [](rpc_vision_system & system) -> auto& { return system[0].host; }),
        welddata(
            6002, "config/welddata.yml", "ign:", [](rpc_aw_welddata_t & data) -> auto& { return data.time_ign; }),
        welddata(
            6002, "config/welddata.yml", "desc", [](rpc_aw_welddata_t & data) -> auto& { return data.desc; }),
        weavedata(
            6004, "config/weavedata.yml", "freq", [](rpc_aw_weavedata_t & data) -> auto& { return data.freq; }),
        welders(
            6006, "config/welderusr.yml", "ign_max", [](rpc_aw_welderdata_t & data) -> auto& { return data.ign_max; }),
        welders(
            6006, "config/welderusr.yml", "host", [](rpc_aw_welderdata_t & data) -> auto& { return data.host; }),
        sensordata(
            11001, "config/sensordata.yml", "mat", [](rpc_st_sensordata_t & data) -> auto& { return data.mat[0]; }),
        sensordata(
            11001, "config/sensordata.yml", "host", [](rpc_st_sensordata_t & data) -> auto& { return data.host; }),
        trackdata(
            11003, "config/sttrackdata.yml", "sensitivity",
            [](rpc_st_trackdata_t & data) -> auto& { return data.sensitivity; }),
        trackdata(
            11003, "config/sttrackdata.yml", "desc", [](rpc_st_trackdata_t & data) -> auto& { return data.desc; }),
        stamp(
            10001, "config/stamp.yml", "lift_acc", [](rpc_stamp_cfg_t & cfg) -> auto& { return cfg.lift_acc; }),
        stamp(
            10001, "config/stamp.yml", "host", [](rpc_stamp_cfg_t & cfg) -> auto& { return cfg.host; }),
        remote(
            4032, "config/remote.yml", "presstime", [](rpc_remote_cfg & cfg) -> auto& { return cfg.presstime; }),
        remote(
            4032, "config/remote.yml", "program", [](rpc_remote_cfg & cfg) -> auto& { return cfg.program; }),
        searchdata(
            11005, "config/stsearchdata.yml", "y_bias",
            [](rpc_st_searchdata_t & data) -> auto& { return data.y_bias; }),
        searchdata(
            11005, "config/stsearchdata.yml", "desc", [](rpc_st_searchdata_t & data) -> auto& { return data.desc; }),
        weavedata(
            6004, "config/weavedata.yml", "desc", [](rpc_aw_weavedata_t & data) -> auto& { return data.desc; }),
        record_field<rpc_aw_system_config_t>(
            6009, "config/aw.yml",
            "restart:", [](Client* c, rpc_aw_system_config_t& cfg) { return rpc_aw_get_system_config(c, cfg); },
            set_by<rpc_aw_system_config_t>(rpc_aw_set_system_config),
            [](rpc_aw_system_config_t & cfg) -> auto& { return cfg.restart_dis; }),
        io(
            1013, "config/io.yml", "name", [](rpc_io_cfg & cfg) -> auto& { return cfg.serial_ports[0].name; }),
        io(
            1013, "config/io.yml", "host", [](rpc_io_cfg & cfg) -> auto& { return cfg.boards[0].host; }),
        record_field<rpc_register_cfg_t>(
            4045, "config/reg.yml", "prog", rpc_register_get_cfg, set_by<rpc_register_cfg_t>(rpc_register_set_cfg),
            [](rpc_register_cfg_t & cfg) -> auto& { return cfg.progs[0].prog; }),
        pallet_head(
            7015, "config/pallet.yml", "plate", [](rpc_PalletPara & head) -> auto& { return head.plate[0]; }),
        pallet_head(
            7015, "config/pallet.yml", "memo", [](rpc_PalletPara & head) -> auto& { return head.memo; }),
        real_call(
            2024, "config/main.yml", "vel_scale", [](Client* c, double v) { return rpc_mot_set_vel_scale(c, v); },
            [](Client* c) -> std::optional<double> {
              rpc_mot_motion_info info{};
              return rpc_mot_get_info(c, info) ? std::optional(info.vel_scale) : std::nullopt;
            },
            // The call has no answer of its own, and the override is held to 0.01 to 1.
            [](double v) { return std::clamp(v, 0.01, 1.0); }),
        text_call(
            20, "config/main.yml", "pwd", sizeof(rpc_sys_password),
            [](Client* c, std::string_view text) {
              return static_cast<bool>(rpc_sys_set_user_pwd(c, rpc_sys_user_enum::Programmer, text));
            },
            [](Client* c) -> std::optional<std::string> {
              rpc_sys_password password{};
              if (!rpc_sys_get_user_pwd(c, rpc_sys_user_enum::Programmer, password)) return std::nullopt;
              return std::string(password.view());
            }),
        text_call(
            3038, "prog/GS.data", "S[5]", 1023,  // The longest string of the language.
            [](Client* c, std::string_view text) { return static_cast<bool>(rpc_se_data_set_gs(c, 4, text)); },
            [](Client* c) -> std::optional<std::string> {
              std::string text;
              return rpc_se_data_get_gs(c, 4, text) ? std::optional(text) : std::nullopt;
            }),
        text_call(
            3021, "prog/DEMO.prog", "@MEMO_FILE=", sizeof(rpc_memo),
            [](Client* c, std::string_view text) {
              return static_cast<bool>(rpc_verdict(c, kRpcSeFileSetMemo, {rpc_se_name("DEMO"), rpc_memo::whole(text)}));
            },
            [](Client* c) -> std::optional<std::string> {
              rpc_memo memo{};
              return rpc_se_file_get_memo(c, "DEMO", memo) ? std::optional(std::string(memo.view())) : std::nullopt;
            }),
        text_call(
            3073, "config/main.yml", "se_back_file4", sizeof(rpc_se_name),
            [](Client* c, std::string_view text) {
              return rpc_call(c, kRpcSeSetBackTaskEntryFile, {.index = 3, .value = {.name = rpc_se_name::whole(text)}});
            },
            [](Client* c) -> std::optional<std::string> {
              rpc_se_entry_file entry{};
              return rpc_se_get_back_task_entry_file(c, 3, entry) ? std::optional(std::string(entry.name.view()))
                                                                  : std::nullopt;
            }),
        // A comment, which any bytes may follow.
        {3016, "prog/DEMO.prog", "//", true,
         [](Client* c, Probe probe) {
           return static_cast<bool>(
               rpc_verdict(c, kRpcSeFileModifyIns,
                           {.entry = {rpc_se_name("DEMO"), 0}, .value = rpc_se_prog_ins::whole(comment_of(probe))}));
         },
         [](Client* c) {
           rpc_se_prog_ins line{};
           return rpc_se_file_get_ins(c, "DEMO", 0, line) ? std::string(line.view()) : std::string("no answer");
         },
         comment_of},
        text_call(
            4053, "prog/1.rec", "", sizeof(rpc_memo),
            [](Client* c, std::string_view text) { return rpc_recplay_set_memo(c, 1, rpc_memo::whole(text)); },
            [](Client* c) -> std::optional<std::string> {
              rpc_recplay_memos memos{};
              return rpc_recplay_get_all_memo(c, memos) ? std::optional(std::string(memos[0].view())) : std::nullopt;
            }),
        record_field<PalletLayers>(
            7003, "config/pallet.yml", "Unstacking|layerHeight:",
            [](Client* c, PalletLayers& l) {
              return static_cast<bool>(
                  rpc_pallet_get_conf_layer_info(c, 1, 0, l.count, l.styles, l.heights, l.transits));
            },
            [](Client* c, const PalletLayers& l) {
              return rpc_pallet_set_conf_layer_info(c, 1, 0, l.count, l.styles, l.heights, l.transits) &&
                     rpc_pallet_save_conf(c, 1);
            },
            [](PalletLayers & l) -> auto& { return l.heights[1]; }),
        pallet_style(
            7005, "Unstacking|objNum|objP", 1, rpc_pallet_get_conf_style, rpc_pallet_set_conf_style,
            [](rpc_Style & s) -> auto& { return s.paras[0].objP.X; }),
        pallet_style(
            7007, "Unstacking|colSpacing", 0, rpc_pallet_get_conf_col_row_style, rpc_pallet_set_conf_col_row_style,
            [](rpc_Style & s) -> auto& { return s.colSpacing; }),
        record_field<PalletStacks>(
            7010, "config/pallet.yml", "Unstacking|objNum|levP|preP",
            [](Client* c, PalletStacks& s) {
              return static_cast<bool>(rpc_pallet_get_conf_stack(c, 1, 1, 0, s.count, s.stacks));
            },
            [](Client* c, const PalletStacks& s) {
              return rpc_pallet_set_conf_stack(c, 1, 1, 0, s.count, s.stacks) && rpc_pallet_save_conf(c, 1);
            },
            [](PalletStacks & s) -> auto& { return s.stacks[1].preP.Z; }),
        pallet_style(
            7018, "Unstacking|point4|p2", 2, rpc_pallet_get_conf_p4_style, rpc_pallet_set_conf_p4_style,
            [](rpc_Style & s) -> auto& { return s.point4[1].RZ; }),
        text_call(
            51, "config/tpu.yml", "note", 4095,
            [](Client* c, std::string_view text) { return rpc_sys_set_text(c, Pendant, "note", text); },
            [](Client* c) -> std::optional<std::string> {
              std::string value;
              return rpc_sys_get_text(c, Pendant, "note", value) ? std::optional(value) : std::nullopt;
            }),
        text_call(
            49, "config/tpu.yml", "count", 255,
            [](Client* c, std::string_view text) { return rpc_sys_set_string(c, Pendant, "count", text); },
            [](Client* c) -> std::optional<std::string> {
              std::string value;
              return rpc_sys_get_string(c, Pendant, "count", value) ? std::optional(value) : std::nullopt;
            }),
    };
    for (const KeptField& memo : {memo_of(kRpcMemoGb, "prog/GB.memo"),
                                  memo_of(kRpcMemoGi, "prog/GI.memo"),
                                  memo_of(kRpcMemoGd, "prog/GD.memo"),
                                  memo_of(kRpcMemoGp, "prog/GP.memo"),
                                  memo_of(kRpcMemoGs, "prog/GS.memo"),
                                  memo_of(kRpcMemoGtool, "prog/GTOOL.memo"),
                                  memo_of(kRpcMemoGuser, "prog/GUSER.memo"),
                                  memo_of(kRpcMemoGload, "prog/GLOAD.memo"),
                                  memo_of(kRpcMemoGclock, "prog/GCLOCK.memo"),
                                  memo_of(kRpcMemoDi, "prog/DI.memo"),
                                  memo_of(kRpcMemoDo, "prog/DO.memo"),
                                  memo_of(kRpcMemoAi, "prog/AI.memo"),
                                  memo_of(kRpcMemoAo, "prog/AO.memo"),
                                  memo_of(kRpcMemoEncoder, "prog/ENC.memo"),
                                  memo_of(kRpcMemoInterference, "prog/INTERFERENCE.memo"),
                                  local_memo_of(kRpcSeMemoLbSet, kRpcSeMemoLbGetAll, "@MEMO_LB[5]="),
                                  local_memo_of(kRpcSeMemoLiSet, kRpcSeMemoLiGetAll, "@MEMO_LI[5]="),
                                  local_memo_of(kRpcSeMemoLdSet, kRpcSeMemoLdGetAll, "@MEMO_LD[5]="),
                                  local_memo_of(kRpcSeMemoLpSet, kRpcSeMemoLpGetAll, "@MEMO_LP[5]="),
                                  local_memo_of(kRpcSeMemoLsSet, kRpcSeMemoLsGetAll, "@MEMO_LS[5]=")}) {
      fields.push_back(memo);
    }
    return fields;
  }();
  return kFields;
}

}  // namespace tesmar::test
