#include "pendant/frame/menus/date_time_set_form.h"

#include <QDateTimeEdit>

#include "pendant/kit/look.h"
#include "pendant/kit/widgets/form_widget.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/system.h"

DateTimeSetForm::DateTimeSetForm(QWidget* parent)
    : ActionPage(tr("Set Date and Time"), parent), dateEdit_(new QDateEdit), timeEdit_(new QTimeEdit) {
  dateEdit_->setDisplayFormat("yyyy-MM-dd");
  timeEdit_->setDisplayFormat("HH:mm:ss");
  auto* form = new UIFormWidget;
  for (const auto& [label, edit] : {std::pair<QString, QWidget*>{tr("Date"), dateEdit_}, {tr("Time"), timeEdit_}}) {
    edit->setFixedSize(160, Look::kFieldHeight);
    form->addRow(label, edit);
    rule(edit).needs(Right::Edit);
  }
  setBody(form);
  addCommand(tr("Set"), [this] { setClock(); }).needs(Right::Edit);
  addCancel();
}

void DateTimeSetForm::viewWillAppear() {
  const rpc_sys_date_time& now = VSystem::instance().dateTime;
  if (const QDate date(now.year, now.month, now.day); date.isValid()) dateEdit_->setDate(date);
  if (const QTime time(now.hour, now.minute, now.second); time.isValid()) timeEdit_->setTime(time);
  ActionPage::viewWillAppear();
}

void DateTimeSetForm::setClock() {
  const QDate date = dateEdit_->date();
  const QTime time = timeEdit_->time();
  const rpc_sys_date_time moment{date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
  if (rpc_sys_set_time(VSystem::instance().rpc, moment)) pop();
}
