#include "pendant/maintenance/jobs/job.h"

#include "pendant/kit/dialogs/progress_dialog.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/system.h"

bool runJob(const Job& job, QWidget* parent) {
  SteppedProgressDialog dialog(job.title, parent);
  dialog.setSuccessText(job.successText);
  dialog.setFailureText(job.failureText);
  // The clean-up runs as soon as a step fails, before the dialog shows the failure: what it logs is then in the log
  // that the failure text sends the operator to.
  bool cleaned = false;
  const auto cleanUp = [&job, &cleaned] {
    if (job.cleanUp && !cleaned) job.cleanUp();
    cleaned = true;
  };
  for (const JobStep& step : job.steps) {
    dialog.addStep(step.text, [&cleanUp, work = step.work] {
      if (work()) return true;
      cleanUp();
      return false;
    });
  }
  const bool done = dialog.exec() == QDialog::Accepted;
  if (!done) cleanUp();
  return done;
}

bool runJobUndisturbed(VSystem& system, const Job& job, QWidget* parent) {
  system.setInhibitErrInfoDialog(true);
  const bool done = runJob(job, parent);
  system.setInhibitErrInfoDialog(false);
  return done;
}

bool runOnController(VSystem& system, const QString& command) {
  int status = 0;
  return rpc_sys_system_call(system.rpc, command.toStdString(), status) && status == 0;
}

bool isPathComponent(const QString& name) {
  return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\');
}
