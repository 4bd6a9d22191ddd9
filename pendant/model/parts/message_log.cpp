#include "pendant/model/parts/message_log.h"

#include <QDateTime>

#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/system.h"

namespace {

/// The controller keeps its last 200 records: so many fetched in one go catch up with any backlog.
constexpr int kControllerLogCapacity = 200;

}  // namespace

void MessageLog::log(rpc_sys_log_level_enum level, const QString& text) {
  rpc_sys_log_info record{.level = level, .text = toField<decltype(record.text)>(text)};
  // A record that the controller does not take, as when the link has just been lost, is shown here all the same.
  if (system_.rpc && rpc_sys_add_log(system_.rpc, record)) return;
  const QDateTime now = QDateTime::currentDateTime();
  record.time = {now.date().year(), now.date().month(),  now.date().day(),
                 now.time().hour(), now.time().minute(), now.time().second()};
  printLog(record);
}

void MessageLog::log(rpc_sys_log_level_enum level, const QString& text, const QStringList& names) {
  constexpr std::size_t kBound = decltype(rpc_sys_log_info::text)::kMaxLength;
  const auto filled = [&](const QStringList& run) { return text.arg(run.join(", ")); };
  QStringList run;
  for (const QString& name : names) {
    run << name;
    if (run.size() > 1 && std::size_t(filled(run).toUtf8().size()) > kBound) {
      run.removeLast();
      log(level, filled(run));
      run = QStringList{name};
    }
  }
  if (!run.isEmpty()) log(level, filled(run));
}

void MessageLog::warn(const QString& text, bool box) {
  log(rpc_sys_log_level_enum::Warning, text);
  if (box) VUtils::warningBox(nullptr, text);
}

bool MessageLog::fail(const QString& text, bool box) {
  warn(text, box);
  return false;
}

// One record a refresh would take 40 s to work through the history that a new connection replays, and would fall
// ever further behind a controller that reports faster than that.
bool MessageLog::syncLog() {
  for (int fetched = 0; fetched < kControllerLogCapacity; ++fetched) {
    std::optional<rpc_sys_log_info> record;
    if (!rpc_sys_get_log(system_.rpc, lastLogNumber_, record)) return false;
    if (!record) break;
    printLog(*record);
  }
  return true;
}

void MessageLog::startPrinting() {
  printing_ = true;
  for (const rpc_sys_log_info& record : std::exchange(kept_, {})) printLog(record);
}

void MessageLog::printLog(const rpc_sys_log_info& record) {
  if (!printing_) return kept_.push_back(record);
  const bool repeated = record.level == lastLog_.level && record.code == lastLog_.code && record.text == lastLog_.text;
  lastLogRepeat_ = repeated ? lastLogRepeat_ + 1 : 0;
  lastLog_ = record;
  emit system_.logPrinted(record, lastLogRepeat_);
}
