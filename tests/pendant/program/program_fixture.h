// The pendant with its program pages, against the real controller, with a programmer logged in.
#pragma once

#include <gmock/gmock.h>

#include "pendant/program/editor/program_editor.h"
#include "pendant/program/program_pages.h"
#include "tests/support/pendant_cell/pendant_cell.h"

class ProgramFixture : public testing::Test {
 protected:
  ProgramFixture();

  /// Makes the program "T" on the controller and opens it from the list.
  void openProgram(const QStringList& lines);
  void createProgram(const QString& name, const QStringList& lines);

  void tap(const QString& text) { ui::tap(cell.screen(), text); }
  void tap(std::initializer_list<QString> texts);
  /// Lines count from 0.
  void tapLine(int line);
  /// Taps the parameter field that shows this text.
  void tapField(const QString& text);
  /// Presses keys of the on-screen keyboard or its parameter panel.
  void tapKeys(const QStringList& keys);
  /// Opens the panel of a foldable action, unless it is open.
  void unfold(const QString& action);
  void selectLines(int first, int last);
  /// Picks an instruction from the menu.
  void add(const QString& category, const QString& instruction);
  /// Taps, and answers the question that follows with Yes.
  void tapAndConfirm(const QString& text);

  ProgramEditor& editor() { return *cell.screen()->findChild<ProgramEditor*>(); }
  /// What the editor shows, without indentation and end marker.
  QStringList shownLines();
  /// What the controller holds of the active program.
  QStringList storedLines();
  /// Passes when both are these lines.
  testing::AssertionResult hasLines(const QStringList& lines);
  rpc_se_point localPoint(int number);
  bool shows(const QString& text) { return ui::texts(cell.screen()).contains(text); }

  PendantCell cell{registerProgramPages};
  VSystem& system = cell.system();
  ScriptEngineProxy& engine = *system.scriptEngineProxy;
};
