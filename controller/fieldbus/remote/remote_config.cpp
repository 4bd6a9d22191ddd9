#include "controller/fieldbus/remote/remote_config.h"

#include "controller/core/main_messages.h"
#include "controller/core/yaml_fields.h"

namespace tesmar {
namespace {

using Cfg = Arc_RemoteAppCfg;
using yaml::field;

constexpr auto kInputFields =
    yaml::fields(field("clear", &RemoteInputs::clear), field("enable", &RemoteInputs::enable),
                 field("start", &RemoteInputs::start), field("pause", &RemoteInputs::pause),
                 field("close", &RemoteInputs::close), field("pptomain", &RemoteInputs::pptomain));

constexpr auto kOutputFields =
    yaml::fields(field("error", &RemoteOutputs::error), field("enabled", &RemoteOutputs::enabled),
                 field("loaded", &RemoteOutputs::loaded), field("running", &RemoteOutputs::running));

constexpr auto kTaskFields = yaml::fields(
    field("enable", &RemoteTask::enable), field("program", &RemoteTask::program), field("di", &RemoteTask::di),
    field("do", &RemoteTask::dout), field("ext_enable", &RemoteTask::ext_enable),
    field("ext_cnt", &RemoteTask::ext_cnt), field("ext_prog", &RemoteTask::ext_prog));

constexpr auto kFields =
    yaml::fields(field("enable", &Cfg::enable), field("mode", &Cfg::mode), field("presstime", &Cfg::presstime),
                 field("speed", &Cfg::speed), field("program", &Cfg::program),
                 yaml::record("di", &Cfg::di, kInputFields, yaml::Style::Flow),
                 yaml::record("do", &Cfg::dout, kOutputFields, yaml::Style::Flow),
                 yaml::numbered("tasks", &Cfg::tasks, kTaskFields));

}  // namespace

namespace {

/// Reads the file as the start does; false when it gives nothing or was not used whole, which it says.
bool read_cfg(std::string_view path, Cfg& cfg) {
  const yaml::Document document = yaml::load(path);
  yaml::read_document(document, cfg, kFields);
  return !yaml::keep_unless_whole(document) && document;
}

}  // namespace

Arc_RemoteAppCfg app_remote_load_cfg() {
  Cfg cfg;
  static_cast<void>(read_cfg(kRemoteConfigPath, cfg));
  return cfg;
}

bool app_remote_cfg_reads_whole(std::string_view path) {
  Cfg cfg;
  return read_cfg(path, cfg);
}

bool app_remote_save_cfg(const Arc_RemoteAppCfg& cfg) {
  if (yaml::save(kRemoteConfigPath, cfg, kFields)) return true;
  kMainMessages.error(MainMessage::RemoteConfigNotSaved);
  return false;
}

}  // namespace tesmar
