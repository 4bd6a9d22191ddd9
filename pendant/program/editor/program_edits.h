// What the operator can do to the open program, at the editor's cursor or on its selection.
//
// Every edit tests the operator's rights, stops at the controller's first refusal, logs it, and leaves the editor
// showing what the controller then holds. The clipboard and the memory of earlier lines outlive the open program.
#pragma once

#include <QCoreApplication>
#include <map>

#include "pendant/model/instruction/instruction.h"
#include "pendant/program/editor/program_editor.h"

class ProgramInfo;
class VSystem;
struct MultiEdit;

class ProgramEdits {
  Q_DECLARE_TR_FUNCTIONS(ProgramEdits)

 public:
  enum class Paste { Below, Above, Reversed };

  ProgramEdits(ProgramInfo& program, ProgramEditor& editor);

  // Inserting, below the cursor. (new_lines.cpp)

  /// The new line takes after the last one of its type that was edited. A move gets the next free point, and a local
  /// point is taught at once. A line that opens a block brings the line that closes it.
  void insertInstruction(InsType type);
  void insertLines(const std::vector<InstructionInfo>& lines);

  // Changing lines

  void updateLine(int index, const InstructionInfo& line);
  /// The same, and new lines of that type will take after this one.
  void instructionModified(int index, const InstructionInfo& line);
  void applyMultiEdit(const MultiEdit& edit);
  /// Switches each selected line off, or on again.
  void commentSelectedLines();
  void moveLinesUp();
  void moveLinesDown();
  /// Asks first.
  void deleteSelectedLines();

  // The clipboard. It carries the values of the lines' local points, and a paste writes them back under their numbers.

  void copyLines();
  void cutLines();
  /// Lines that were cut can be pasted once.
  void pasteLines(Paste where);
  bool isClipboardEmpty() const { return clipboard_.lines.empty(); }

  // Teaching (teaching.cpp)

  static bool canTeach(const InstructionInfo& line);
  /// Asks, then sets the point of the current line to where the robot is.
  void teachPoint();

 private:
  struct Clipboard {
    std::vector<InstructionInfo> lines{};
    std::map<int, rpc_se_point> localPoints{};  ///< By their number, from 1.
    bool cut = false;
  };

  /// Which point of a line a teach sets, and what kind it becomes; without `joint` it keeps its kind.
  struct TeachTarget {
    int parameter;
    std::optional<bool> joint{};
  };

  int indexBelowCursor() const;
  /// Nothing, with a message, on the end marker.
  std::optional<LineRange> selection();
  std::vector<InstructionInfo> linesOf(LineRange range) const;
  /// For after a question: the program may have been exchanged, or the rights lost, while it was open.
  bool mayEditStill(int generation);
  /// All or nothing, as far as the controller lets a half-done change be taken back.
  bool replaceLines(int first, const std::vector<InstructionInfo>& lines);
  void moveLines(int step);
  void deleteLines(LineRange range);
  bool restoreLocalPoints(const InstructionInfo& line);

  bool prepareNewLine(InstructionInfo& line);
  bool assignTarget(InstructionInfo& line);
  int nextPointNumber(ParamType kind) const;
  std::optional<int> nextSearchNumber() const;

  std::optional<TeachTarget> askWhatToTeach(const InstructionInfo& line);
  std::optional<TeachTarget> choosePoint(int first, int count);
  bool storePoint(int index, int parameter, const rpc_se_point& point);
  void updateCtp(int index);

  VSystem& system_;
  ProgramInfo& program_;
  ProgramEditor& editor_;
  Clipboard clipboard_;
  std::map<InsType, InstructionInfo> lastEdited_;
};
