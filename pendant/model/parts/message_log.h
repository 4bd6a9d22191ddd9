// The part of `VSystem` that carries messages to the operator.
//
// While a connection stands a text goes into the controller's log and comes back from there, in order with the
// controller's own and with its time. Otherwise it is printed at once.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "rpc/system.h"

class VSystem;

class MessageLog {
 public:
  void log(rpc_sys_log_level_enum level, const QString& text);
  void debug(const QString& text) { log(rpc_sys_log_level_enum::Debug, text); }
  void info(const QString& text) { log(rpc_sys_log_level_enum::Info, text); }
  void error(const QString& text) { log(rpc_sys_log_level_enum::Error, text); }
  /// Logs `text` with `%1` filled by `names`, joined with ", ", in as many records as it takes for each to hold its
  /// names whole within a record's bound. A name too long to fit alone has a record of its own, cut at the bound.
  void log(rpc_sys_log_level_enum level, const QString& text, const QStringList& names);
  void error(const QString& text, const QStringList& names) { log(rpc_sys_log_level_enum::Error, text, names); }
  /// With `box` the text is also shown in a warning box.
  void warn(const QString& text, bool box = false);
  /// `warn` for a function that gives up: always false.
  bool fail(const QString& text, bool box = false);

  /// Fetches and prints the controller's records that have not been printed yet, oldest first.
  bool syncLog();

  /// Until this is called there is nothing to show records on, and they are kept.
  void startPrinting();

 protected:
  explicit MessageLog(VSystem& system) : system_(system) {}

  /// The next `syncLog` starts at the oldest record that the controller has.
  void rewindLog() { lastLogNumber_ = 0; }

 private:
  void printLog(const rpc_sys_log_info& record);

  VSystem& system_;
  std::uint32_t lastLogNumber_ = 0;
  rpc_sys_log_info lastLog_{};
  int lastLogRepeat_ = 0;
  bool printing_ = false;
  std::vector<rpc_sys_log_info> kept_;
};
