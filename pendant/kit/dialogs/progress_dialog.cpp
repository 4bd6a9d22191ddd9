#include "pendant/kit/dialogs/progress_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "pendant/kit/dialogs/message_box.h"
#include "pendant/kit/hooks.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/progress.h"

namespace {

constexpr QSize kDialogSize(400, 160);
constexpr int kIconSize = 32;
constexpr int kStepIntervalMs = 200;

}  // namespace

UIProgressDialog::UIProgressDialog(QWidget* parent)
    : UIDialog(parent),
      progress_(new QtMaterialProgress),
      iconLabel_(new QLabel),
      textLabel_(new QLabel),
      okButton_(VUtils::createButton(tr("Ok"))) {
  setFixedSize(kDialogSize);
  setAttribute(Qt::WA_NoMouseReplay);
  iconLabel_->setFixedWidth(40);
  textLabel_->setTextFormat(Qt::PlainText);
  textLabel_->setWordWrap(true);
  connect(okButton_, &QPushButton::clicked, this, [this] { done(result_); });

  auto* message = new QHBoxLayout;
  message->addWidget(iconLabel_);
  message->addWidget(textLabel_, 1);
  auto* content = new QVBoxLayout;
  content->setContentsMargins(15, 4, 15, 8);
  content->addLayout(message, 1);
  content->addWidget(progress_);
  column()->addLayout(content, 1);
  addButtonBar({okButton_});
  iconLabel_->hide();
  okButton_->hide();
}

QString UIProgressDialog::text() const { return textLabel_->text(); }

void UIProgressDialog::setText(const QString& text) { textLabel_->setText(text); }

void UIProgressDialog::setProgressValue(int value) { progress_->setValue(value); }

void UIProgressDialog::setResultText(int result, const QString& text) {
  hasResult_ = true;
  result_ = result;
  setResult(result);
  setText(text);
  iconLabel_->setPixmap(
      UIMessageBox::iconPixmap(result == Accepted ? QMessageBox::Information : QMessageBox::Warning, kIconSize));
  iconLabel_->show();
  progress_->hide();
  okButton_->show();
}

void UIProgressDialog::reject() {
  if (hasResult_) done(result_);
}

void UIProgressDialog::mousePressEvent(QMouseEvent* event) {
  if (hasResult_) UIDialog::mousePressEvent(event);
}

SteppedProgressDialog::SteppedProgressDialog(const QString& title, QWidget* parent) : UIProgressDialog(parent) {
  setTitle(title);
  // Armed anew after each step, so that a step which opens a box of its own is not entered twice.
  timer_.setSingleShot(true);
  timer_.setInterval(kStepIntervalMs);
  connect(&timer_, &QTimer::timeout, this, &SteppedProgressDialog::runStep);
}

void SteppedProgressDialog::addStep(const QString& text, std::function<bool()> work, const QString& warning) {
  steps_.push_back({text, std::move(work), warning});
}

void SteppedProgressDialog::showEvent(QShowEvent* event) {
  UIProgressDialog::showEvent(event);
  if (!hasResult()) announceStep();
}

void SteppedProgressDialog::announceStep() {
  if (current_ == steps_.size()) return setResultText(Accepted, successText_);
  if (!steps_[current_].text.isEmpty()) setText(steps_[current_].text);
  setProgressValue(int(100 * (current_ + 1) / (steps_.size() + 1)));
  timer_.start();
}

void SteppedProgressDialog::runStep() {
  const Step step = steps_[current_];  // A copy: the step may add further ones.
  repeat_ = false;
  if (!step.work()) {
    if (!step.warning.isEmpty()) Kit::warn(step.warning);
    return setResultText(Rejected, failureText_);
  }
  if (!repeat_) ++current_;
  if (!hasResult()) announceStep();
}
