// Dialogs that show the progress of a long job and then its result.
#pragma once

#include <QTimer>
#include <functional>
#include <vector>

#include "pendant/kit/dialogs/dialog.h"

class QtMaterialProgress;

/// Cannot be dismissed while the job runs: a stray tap must not leave a restore or an update half done.
class UIProgressDialog : public UIDialog {
  Q_OBJECT

 public:
  explicit UIProgressDialog(QWidget* parent = nullptr);

  QString text() const;
  void setText(const QString& text);
  /// Per cent.
  void setProgressValue(int value);
  /// Ends the progress display and offers Ok. `result` is what exec() will return: Accepted for a success.
  void setResultText(int result, const QString& text);
  bool hasResult() const { return hasResult_; }

  QLabel* iconLabel() const { return iconLabel_; }
  QPushButton* okButton() const { return okButton_; }

  void reject() override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QtMaterialProgress* progress_;
  QLabel* iconLabel_;
  QLabel* textLabel_;
  QPushButton* okButton_;
  bool hasResult_ = false;
  int result_ = Rejected;
};

/// Runs a job as a list of steps, one every 200 ms so that the screen stays alive, and stops at the first that fails.
class SteppedProgressDialog : public UIProgressDialog {
  Q_OBJECT

 public:
  explicit SteppedProgressDialog(const QString& title, QWidget* parent = nullptr);

  /// `text` is shown while the step is due; an empty one keeps the text before it. When `work` returns false,
  /// `warning` is logged, if there is one.
  void addStep(const QString& text, std::function<bool()> work, const QString& warning = {});
  /// What the dialog says at the end. A step may still change them.
  void setSuccessText(const QString& text) { successText_ = text; }
  void setFailureText(const QString& text) { failureText_ = text; }
  /// Called by a step that is still waiting for something: it runs again on the next tick.
  void repeatStep() { repeat_ = true; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct Step {
    QString text;
    std::function<bool()> work;
    QString warning;
  };

  void announceStep();
  void runStep();

  std::vector<Step> steps_;
  std::size_t current_ = 0;
  bool repeat_ = false;
  QString successText_;
  QString failureText_;
  QTimer timer_;
};
