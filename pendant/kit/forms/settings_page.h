// Pages that edit a record: the subclass's constructor fills `store`, declares the fields on `form` and adds its
// commands. Loading, units, rights and saving happen here.
#pragma once

#include "pendant/kit/forms/action_page.h"
#include "pendant/kit/forms/bound_form.h"
#include "pendant/kit/forms/record_store.h"

/// What follows a successful save.
enum class AfterSave { Stay, Leave };

/// Shows the stored record each time it appears, so input that was not saved is dropped.
template <class Record>
class SettingsPage : public ActionPage {
 public:
  explicit SettingsPage(const QString& title, QWidget* parent = nullptr)
      : ActionPage(title, parent), form(*new BoundForm<Record>) {
    setBody(&form);
  }

  void viewWillAppear() override {
    load();
    ActionPage::viewWillAppear();
  }

  void refreshView() override {
    if (!loaded_) load();
  }

 protected:
  /// A command that saves, enabled for those who have the store's right.
  Command& addSave(const QString& text = ActionPage::tr("Save"), AfterSave after = AfterSave::Stay) {
    Command& command = addCommand(text, [this, after] {
      const QPointer<QWidget> alive(this);
      if (save() && alive && after == AfterSave::Leave) pop();
    });
    command.enabledWhen([this] { return Kit::allowed(store.right); });
    return command;
  }

  void addOkCancel(AfterSave after = AfterSave::Leave) {
    addSave(ActionPage::tr("Ok"), after);
    addCancel();
  }

  /// Reads the record into the form. After a failure the form keeps what it showed: at first, a cleared record.
  virtual bool load() {
    Record record{};
    loaded_ = store.read(record);
    if (loaded_ || !filled_) form.setRecord(loaded_ ? record : Record{});
    filled_ = true;
    if (!loaded_ && !texts().readFailed.isEmpty()) Kit::warn(texts().readFailed);
    return loaded_;
  }

  virtual bool save() {
    RecordStore<Record> worded = store;
    worded.texts = texts();
    return readChangeWrite(worded, [this](Record& record) { form.readInto(record); });
  }

  virtual SaveTexts texts() const { return store.texts; }

  void applyRules() override {
    form.refresh();
    ActionPage::applyRules();
  }

  BoundForm<Record>& form;
  RecordStore<Record> store;

 private:
  bool loaded_ = false;  ///< The last read succeeded.
  bool filled_ = false;
};

/// Edits one of several numbered records at a time. The store's functions ask index() which one.
template <class Record>
class RecordEditor : public SettingsPage<Record> {
 public:
  using SettingsPage<Record>::SettingsPage;

 protected:
  /// The combo that chooses the record, 1 to `count`. Another choice loads that record at once.
  Field<UICombo> addNumberField(const QString& label, int count) {
    QStringList numbers;
    for (int number = 1; number <= count; ++number) numbers << QString::number(number);
    number_ = VUtils::createCombo(numbers);
    return this->form.add(label, number_).onChange([this] { this->load(); });
  }

  /// From 0.
  int index() const { return number_->currentIndex(); }
  void setIndex(int index) { number_->setCurrentIndex(index); }

  SaveTexts texts() const override { return this->store.texts.withNumber(index() + 1); }

 private:
  UICombo* number_ = nullptr;
};
