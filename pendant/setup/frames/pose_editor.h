// The editor that tools and user frames share.
#pragma once

#include "pendant/kit/forms/record_store.h"
#include "pendant/setup/common/pose_fields.h"
#include "pendant/setup/common/record_page.h"

/// The subclass declares what the record has besides its pose, and then calls addPose().
template <class Entry>
class PoseEditor : public RecordPage<Entry> {
  Q_DECLARE_TR_FUNCTIONS(PoseEditor)

 protected:
  using Setter = bool (VariableCache::*)(int, const Entry&);

  /// In the title and the texts, "%1" stands for the record's number.
  PoseEditor(const QString& title, int index, Setter set, const SaveTexts& texts, QWidget* parent)
      : RecordPage<Entry>(title.arg(index + 1), Right::Edit, parent),
        store_{.write = [this, index, set](const Entry& record) { return (this->system_.*set)(index, record); },
               .savesFromBlank = true,
               .texts = texts.withNumber(index + 1)} {
    this->addCommand(tr("Reset"), [this] { this->blankOut(); });
    this->addCommand(tr("Ok"), [this] { save(); });
    this->addCancel();
  }

  void addPose() { PoseFields::add(this->form, &Entry::pose); }

 private:
  void save() {
    if (readChangeWrite(store_, [this](Entry& record) { this->form.readInto(record); })) this->pop();
  }

  RecordStore<Entry> store_;
};
