// The part of `ScriptEngineProxy` that lists and manages the controller's programs. Every change is made on the
// controller, and the list is then read again. A refusal is the caller's to report. GUI thread only.
#pragma once

#include <QCoreApplication>
#include <vector>

#include "pendant/model/types.h"

class VSystem;

/// One entry of the list. The lines are read when the program is shown: see `ProgramInfo`.
struct ProgramData {
  QString name;
  QString description{};
  rpc_sys_date_time modified{};
};

class ProgramList {
  Q_DECLARE_TR_FUNCTIONS(ProgramList)

 public:
  static constexpr int kMaxPrograms = 100;
  static constexpr int kMaxNameBytes = rpc_se_name::kMaxLength;

  bool loadPrograms();
  const std::vector<ProgramData>& programs() const { return programs_; }
  QStringList getProgramNames() const;
  /// The file of exactly this name. Case counts here; see validateProgramName().
  bool programExists(const QString& name) const { return getProgramNames().contains(name); }
  /// Whether a new or renamed program may take the name: it is not empty, and no program has it in any case, since the
  /// controller's names ignore case. Its characters and length are the forms' to check.
  bool validateProgramName(const QString& name) const {
    return !name.isEmpty() && !getProgramNames().contains(name, Qt::CaseInsensitive);
  }
  bool isFull() const { return std::ssize(programs_) >= kMaxPrograms; }

  /// What a new program can start from. Empty for a robot role that has no templates.
  Choices getTemplates() const;

  // The controller does these only while no program is open.
  bool newProgram(const QString& name, const QString& description, int templateId);
  bool saveAsProgram(const QString& source, const QString& target);
  /// Loads a file that has just been put into the controller's program folder.
  bool importProgram(const QString& name);
  bool removeProgram(const QString& name);
  bool setProgramName(const QString& name, const QString& newName);

  /// Cut to 47 bytes.
  bool setProgramDescription(const QString& name, const QString& description);

 protected:
  explicit ProgramList(VSystem& system) : system_(system) {}

  /// Reads the description and the time of a listed program again.
  void refreshProgram(const QString& name);

  VSystem& system_;

 private:
  std::vector<ProgramData> programs_;
};
