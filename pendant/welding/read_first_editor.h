// A numbered record editor that never saves a record it could not read: its editors would still hold another one.
#pragma once

#include "pendant/kit/forms/settings_page.h"

/// "Data set %1 could not be read from the controller, so it is not saved".
QString unreadSetRefusal(int number);

template <class Record>
class ReadFirstEditor : public RecordEditor<Record> {
 public:
  using RecordEditor<Record>::RecordEditor;

 protected:
  /// For `store.refusal`, which may add checks of its own.
  QString refusalUnlessRead() const { return read_ ? QString() : unreadSetRefusal(this->index() + 1); }

  bool load() override { return read_ = RecordEditor<Record>::load(); }

 private:
  bool read_ = false;  ///< The record now chosen has been read.
};
