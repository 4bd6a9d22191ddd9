// The lines of the program in the editor: the pendant's copy of what the controller holds. An edit goes to the
// controller first and reaches the copy only when it was accepted, so the two never differ. Lines count from 0.
// GUI thread only.
#pragma once

#include <QCoreApplication>

#include "pendant/model/instruction/instruction.h"

class VSystem;

class ProgramInfo {
  Q_DECLARE_TR_FUNCTIONS(ProgramInfo)

 public:
  static constexpr int kMaxLines = 1000;

  explicit ProgramInfo(VSystem& system) : system_(system) {}

  /// Reads and parses the whole program. After a failure there are no lines and `isCurrent()` is false.
  bool load(const QString& name);
  /// The controller's program may have changed: no edit is taken until the next `load`.
  void invalidate();
  bool isCurrent() const { return current_; }
  /// Changes with every `load` and `invalidate`. A line number that was noted under another value means nothing.
  int generation() const { return generation_; }

  const QString& name() const { return name_; }
  const std::vector<InstructionInfo>& lines() const { return lines_; }
  int count() const { return static_cast<int>(lines_.size()); }
  bool hasLine(int index) const { return index >= 0 && index < count(); }
  /// The names of the labels, top down.
  QStringList labels() const;

  // A full program and a line that is too long are logged here; any other refusal is the caller's to report.
  bool insertInstruction(int index, InstructionInfo line);
  bool updateInstruction(int index, InstructionInfo line);
  bool removeInstruction(int index);

 private:
  bool readLines();
  bool prepareText(InstructionInfo& line);
  void updateProgramLevel();

  VSystem& system_;
  QString name_;
  std::vector<InstructionInfo> lines_;
  bool current_ = false;
  int generation_ = 0;
};
