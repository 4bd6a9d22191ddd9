#include "pendant/maintenance/jobs/job.h"

#include "pendant/kit/dialogs/progress_dialog.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/system.h"

bool runJob(const Job& job, QWidget* parent) {
  SteppedProgressDialog dialog(job.title, parent);
  dialog.setSuccessText(job.successText);
  dialog.setFailureText(job.failureText);
  for (const JobStep& step : job.steps) dialog.addStep(step.text, step.work);
  const bool done = dialog.exec() == QDialog::Accepted;
  if (!done && job.cleanUp) job.cleanUp();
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
