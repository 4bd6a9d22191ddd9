// Edits one frame and hands it back to the page that opened it. It stores nothing itself.
#pragma once

#include "pendant/setup/common/record_page.h"

class FrameForm : public RecordPage<rpc_se_frame> {
  Q_OBJECT

 public:
  /// Millimetres and degrees.
  explicit FrameForm(const rpc_se_frame& frame, QWidget* parent = nullptr);

  /// A question that "Ok" asks first.
  void setPrompt(const QString& prompt) { prompt_ = prompt; }

 signals:
  /// The operator has accepted, and the page is about to close.
  void editingFinished(const rpc_se_frame& frame);

 private:
  void accept();

  QString prompt_;
};
