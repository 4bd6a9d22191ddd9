// The two pages that make a program under a new name. Each says so, before it closes, when the program is there.
#pragma once

#include "pendant/kit/forms/action_page.h"

/// Why a new program cannot have this name; empty when it can.
QString programNameFault(const QString& name);
/// The same for the length alone.
QString programNameLengthFault(const QString& name);

class ProgramNewForm : public ActionPage {
  Q_OBJECT

 public:
  explicit ProgramNewForm(QWidget* parent = nullptr);

 signals:
  void created(const QString& name);
};

class ProgramSaveAsForm : public ActionPage {
  Q_OBJECT

 public:
  explicit ProgramSaveAsForm(const QString& currentName, QWidget* parent = nullptr);

 signals:
  void created(const QString& name);
};
