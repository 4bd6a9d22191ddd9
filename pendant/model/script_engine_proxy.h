// The pendant's side of the controller's script engine: the list of programs, the lines of the open one, the state of
// the foreground task, and the commands that open, start and pause its program. GUI thread only.
#pragma once

#include <QCoreApplication>
#include <memory>

#include "pendant/model/program_list.h"
#include "pendant/model/types.h"

class ProgramInfo;
class VSystem;

class ScriptEngineProxy : public ProgramList {
  Q_DECLARE_TR_FUNCTIONS(ScriptEngineProxy)

 public:
  explicit ScriptEngineProxy(VSystem& system);
  ~ScriptEngineProxy();

  /// After each connection.
  void reload();

  /// The program in the editor. It goes out of date when the connection is renewed or another program becomes active.
  ProgramInfo& editingProgram() const { return *editingProgram_; }

  // Status

  /// Reads the status, and the memos of the local variables when another program has become active.
  bool sync();
  const rpc_se_info& status() const { return status_; }

  RunState state() const { return status_.state; }
  bool isClosed() const { return state() == RunState::Closed; }
  bool isStopped() const { return state() == RunState::Stopped; }
  /// Running, stepping or resuming; not while it replays an interrupted motion.
  bool isRunning() const { return state() >= RunState::Running && state() <= RunState::Resuming; }

  QString activeProgram() const { return toQString(status_.name); }
  bool hasActiveProgram() const { return !status_.name.view().empty(); }
  /// The line that runs next, and the line whose motion the robot is executing. Both from 0.
  int programPointer() const { return status_.pp_ins; }
  int robotPointer() const { return status_.rob_pp; }
  unsigned runTimeMs() const { return static_cast<unsigned>(status_.run_ms); }

  RunMode runMode() const { return status_.run_mode; }
  /// Shows in `runMode()` after the next `sync`.
  bool setRunMode(RunMode mode);

  // Running

  /// A refusal is the caller's to report.
  bool openProgram(const QString& name);
  bool closeProgram();
  /// Starts or resumes. Asks first when the robot is no longer where the program paused.
  void start();
  /// Pauses.
  void stop();
  bool setPC(int line);
  bool pptomain();

  /// True when the motion state lets a program run; otherwise says what is wrong in a box.
  bool ensureMotionAllowsRun() const;

 private:
  bool confirmStart() const;
  void onActiveProgramChanged(const QString& previous);

  const std::unique_ptr<ProgramInfo> editingProgram_;
  rpc_se_info status_{};
  rpc_se_name lastActiveProgram_{};
};
