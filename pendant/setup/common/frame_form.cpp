#include "pendant/setup/common/frame_form.h"

#include "pendant/setup/common/pose_fields.h"

FrameForm::FrameForm(const rpc_se_frame& frame, QWidget* parent) : RecordPage(tr("Frame"), Right::Edit, parent) {
  PoseFields::add(form, std::identity{});
  addCommand(tr("Clear"), [this] { blankOut(); });
  addCommand(tr("Ok"), [this] { accept(); });
  addCancel();
  setConfig(frame);
}

void FrameForm::accept() {
  if (!prompt_.isEmpty() && !VUtils::confirm(this, tr("Warning"), prompt_)) return;
  emit editingFinished(obtainConfig());
  pop();
}
