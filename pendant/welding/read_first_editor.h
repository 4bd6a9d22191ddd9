// A numbered record editor that never saves a record it could not read: its editors would still hold another one.
#pragma once

#include <utility>

#include "pendant/kit/forms/settings_page.h"

/// "Data set %1 could not be read from the controller, so it is not saved".
QString unreadSetRefusal(int number);

template <class Record>
class ReadFirstEditor : public RecordEditor<Record> {
 public:
  using RecordEditor<Record>::RecordEditor;

 protected:
  /// Sets `store`. The record is saved whole from the editors, and refused while the one chosen is unread; the
  /// refusal given, if any, checks the rest.
  void setStore(RecordStore<Record> where) {
    where.savesFromBlank = true;
    where.refusal = [this, check = std::move(where.refusal)](const Record& record) {
      if (!read_) return unreadSetRefusal(this->index() + 1);
      return check ? check(record) : QString();
    };
    this->store = std::move(where);
  }

  bool load() override { return read_ = RecordEditor<Record>::load(); }

 private:
  bool read_ = false;  ///< The record now chosen has been read.
};
