#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <deque>
#include <memory>

#include "pendant/kit/dialogs/message_box.h"
#include "pendant/kit/dialogs/progress_dialog.h"
#include "tests/support/pendant/operator.h"

namespace ui {
namespace {

constexpr int kPollMs = 2;

/// Watches for dialogs during one test and gives each the next answer.
class DialogWatcher : public QObject {
 public:
  DialogWatcher() {
    connect(&poll_, &QTimer::timeout, this, &DialogWatcher::look);
    poll_.start(kPollMs);
  }

  std::deque<std::function<void(UIDialog&)>> answers;
  std::function<void(UIDialog&)> standing;  ///< For a dialog when `answers` is empty.
  QStringList messages;

 private:
  void look() {
    QWidget* popup = QApplication::activePopupWidget();
    auto* dialog = qobject_cast<UIDialog*>(popup ? popup : QApplication::activeModalWidget());
    const auto* progress = qobject_cast<UIProgressDialog*>(dialog);
    if (!dialog || answering_.contains(dialog) || (progress && !progress->hasResult())) return waiting_.invalidate();

    if (!answers.empty() || standing) {
      if (progress) messages << progress->text();
      if (const auto* box = qobject_cast<UIMessageBox*>(dialog)) messages << box->text();
      if (answers.empty()) return give(dialog, standing);
      give(dialog, std::move(answers.front()));
      answers.pop_front();
    } else if (!waiting_.isValid()) {
      waiting_.start();
    } else if (waiting_.hasExpired(kPatienceMs)) {
      ADD_FAILURE() << "No answer for the dialog " << testing::PrintToString(texts(dialog));
      dialog->reject();
    }
  }

  /// Outside the poll timer's own signal, so that the polling goes on when the answer opens a further dialog.
  void give(const QPointer<UIDialog>& dialog, std::function<void(UIDialog&)> act) {
    waiting_.invalidate();
    answering_ << dialog;
    QTimer::singleShot(0, this, [this, dialog, act = std::move(act)] {
      if (dialog) act(*dialog);
      answering_.removeOne(dialog);
    });
  }

  QTimer poll_;
  QElapsedTimer waiting_;
  QList<QPointer<UIDialog>> answering_;
};

std::unique_ptr<DialogWatcher> watcher;

}  // namespace

void answer(const QString& text) {
  answer([text](UIDialog& dialog) { tap(&dialog, text); });
}

void answer(std::function<void(UIDialog&)> act) { watcher->answers.push_back(std::move(act)); }

void answerEvery(std::function<void(UIDialog&)> act) { watcher->standing = std::move(act); }

QStringList takeMessages() { return std::exchange(watcher->messages, {}); }

QStringList tapAndAnswer(const QWidget* root, const QString& text, const QStringList& answers) {
  for (const QString& answer : answers) ui::answer(answer);
  tap(root, text);
  return takeMessages();
}

void beginTest() { watcher = std::make_unique<DialogWatcher>(); }

void endTest() {
  EXPECT_EQ(watcher->answers.size(), 0U) << "An expected dialog never opened";
  watcher.reset();
}

}  // namespace ui
