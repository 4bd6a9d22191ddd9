// Backup, restore, factory reset and software update, each a list of steps apart from any widget. A page builds the job
// from what the operator chose and runs it in the stepped progress dialog, one step every 200 ms.
//
// GUI thread only: each step blocks it while it talks to the controller or copies files. A step that fails has logged
// why as a warning (never in a box), and the job ends with its failure text.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;
class VSystem;

struct JobStep {
  QString text;                ///< Shown while the step is due; an empty one keeps the text before it.
  std::function<bool()> work;  ///< False ends the job.
};

struct Job {
  QString title;
  QString successText;
  QString failureText;
  std::vector<JobStep> steps;
  /// Runs once a step has failed, before the failure is shown, to take away or name what the job had begun.
  std::function<void()> cleanUp;

  void add(const QString& text, std::function<bool()> work) { steps.push_back({text, std::move(work)}); }
};

/// Runs the job over `parent` and waits for the operator's Ok at its end. True when every step succeeded.
bool runJob(const Job& job, QWidget* parent);

/// The same with the automatic error dialog held back, for jobs that take the controller's files away under it.
bool runJobUndisturbed(VSystem& system, const Job& job, QWidget* parent);

/// Runs the shell command on the controller. True when it ran and exited with 0.
bool runOnController(VSystem& system, const QString& command);

/// Whether `name` is a single component of a path: not empty, not "." or "..", without a slash.
bool isPathComponent(const QString& name);
