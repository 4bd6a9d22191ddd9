// The base of the set-up pages that edit one record.
//
// Unlike a SettingsPage, it does not reload when it comes back into view: setting a robot up means leaving for the
// jogging page in the middle of a form, and what was typed or taught so far has to be there on return.
#pragma once

#include "pendant/kit/forms/action_page.h"
#include "pendant/kit/forms/bound_form.h"
#include "pendant/model/vsystem.h"

template <class Record>
class RecordPage : public ActionPage {
 public:
  /// Shows the record and keeps a copy of it.
  void setConfig(const Record& record) {
    given_ = record;
    form.setRecord(record);
  }

  /// `rest` with the fields that the page shows overwritten.
  Record obtainConfig(Record rest) const {
    form.readInto(rest);
    return rest;
  }

  /// The same for the record last given to setConfig().
  Record obtainConfig() const { return obtainConfig(given_); }

 protected:
  /// Every field and every command needs `right`.
  RecordPage(const QString& title, Right right, QWidget* parent)
      : ActionPage(title, parent), form(*new BoundForm<Record>) {
    setBody(&form);
    form.allFields().needs(right);
    allCommands().needs(right);
  }

  void applyRules() override {
    form.refresh();
    ActionPage::applyRules();
  }

  /// Shows a cleared record with its numbers left blank, ready for typing. A blank reads as 0.
  void blankOut() {
    form.setRecord({});
    for (UINumEdit* edit : form.template findChildren<UINumEdit*>()) edit->clear();
  }

  VSystem& system_ = VSystem::instance();
  BoundForm<Record>& form;

 private:
  Record given_{};
};
