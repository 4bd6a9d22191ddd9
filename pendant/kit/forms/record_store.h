// The one way in which the pendant changes a record of the controller: check the rights, read the record afresh, change
// a part, check it, write it back and report. Reading afresh keeps what was changed elsewhere in the meantime.
#pragma once

#include <QCoreApplication>
#include <functional>

#include "pendant/kit/hooks.h"
#include "pendant/kit/vutils.h"

/// What a save says. An empty text is not said. In a RecordEditor, "%1" stands for the record's number.
struct SaveTexts {
  QString question{};    ///< Asked first, in a box titled "Warning"; only Yes goes on.
  QString readFailed{};  ///< Logged as a warning, and shown in a box too when it stops a save.
  QString saved{};       ///< Logged.
  QString saveFailed{};  ///< Logged as a warning and shown in a box.

  SaveTexts withNumber(int number) const {
    const auto fill = [number](QString text) { return text.replace("%1", QString::number(number)); };
    return {fill(question), fill(readFailed), fill(saved), fill(saveFailed)};
  }
};

/// Where a record lives and who may change it.
template <class Record>
struct RecordStore {
  std::function<bool(Record&)> read{};
  std::function<bool(const Record&)> write{};
  /// Why the record must not be saved, which is then shown as a warning; empty when it is sound.
  std::function<QString(const Record&)> refusal{};
  Right right = Right::Edit;
  /// The save starts from a cleared record instead of reading it.
  bool savesFromBlank = false;
  SaveTexts texts{};
};

/// Saves the record with `change(Record&)` applied to it. False when nothing was written; the operator knows why.
template <class Record, class Change>
bool readChangeWrite(const RecordStore<Record>& store, Change change) {
  const auto fail = [](const QString& text) {
    if (!text.isEmpty()) Kit::warn(text, true);
    return false;
  };
  const SaveTexts& texts = store.texts;
  if (!texts.question.isEmpty() &&
      !VUtils::confirm(nullptr, QCoreApplication::translate("VUtils", "Warning"), texts.question)) {
    return false;
  }
  // After the question, because the mode can change while it is open.
  if (!Kit::allowed(store.right)) {
    Kit::warnNotAuthorized();
    return false;
  }

  Record record{};
  if (!store.savesFromBlank && !store.read(record)) return fail(texts.readFailed);
  change(record);
  if (const QString refusal = store.refusal ? store.refusal(record) : QString(); !refusal.isEmpty()) {
    return fail(refusal);
  }
  if (!store.write(record)) return fail(texts.saveFailed);
  if (!texts.saved.isEmpty()) Kit::info(texts.saved);
  return true;
}
