#include "pendant/program/manager/name_forms.h"

#include <QLabel>
#include <QLineEdit>

#include "pendant/kit/dialogs/combo.h"
#include "pendant/kit/forms/field_form.h"
#include "pendant/kit/keyboard/keyboard.h"
#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"
#include "pendant/program/editing.h"

namespace {

constexpr int kFieldWidth = 360;

ProgramList& programList() { return *VSystem::instance().scriptEngineProxy; }

bool ensureFreeName(QWidget* page, const QString& name) {
  const QString fault = programNameFault(name);
  if (!fault.isEmpty()) VUtils::warningBox(page, fault);
  return fault.isEmpty() && ensureEditable();
}

QLineEdit* addTextField(FieldForm& form, const QString& label) {
  UIKeyboard::setKeyboardType(UIKeyboard::Letters);
  return form.add(label, VUtils::createLineEdit()).width(kFieldWidth);
}

}  // namespace

QString programNameLengthFault(const QString& name) {
  if (VUtils::charArrayLength(name) <= ProgramList::kMaxNameBytes) return {};
  return ProgramNewForm::tr(
      "The filename length must be less than 40 characters, with one Chinese character accounting for 3 characters");
}

QString programNameFault(const QString& name) {
  if (!VUtils::validateFilename(name))
    return ProgramNewForm::tr("File names can only contain numbers, letters and _-~()[]^$@");
  return programList().validateProgramName(name) ? programNameLengthFault(name)
                                                 : ProgramNewForm::tr("File name already exists");
}

ProgramNewForm::ProgramNewForm(QWidget* parent) : ActionPage(tr("New Program"), parent) {
  auto* form = new FieldForm;
  const Choices templates = programList().getTemplates();
  UICombo* choice = nullptr;
  if (templates.texts.size() > 1) {
    choice =
        form->add(tr("Program Template"), VUtils::createCombo(templates.texts, templates.values)).width(kFieldWidth);
  }
  QLineEdit* name = addTextField(*form, tr("Program Name"));
  QLineEdit* description = addTextField(*form, tr("Description"));
  if (choice) {
    connect(choice, &UICombo::currentIndexChanged, this,
            [=](int index) { description->setText(index == 0 ? QString() : choice->currentText()); });
  }
  setBody(form);

  addCommand(tr("OK"), [=, this] {
    if (!ensureFreeName(this, name->text())) return;
    // A refusal keeps the page, and what was typed on it.
    if (!reportFailure(
            programList().newProgram(name->text(), description->text(), choice ? choice->currentValue() : 0)))
      return;
    emit created(name->text());
    pop();
  });
  addCancel();
}

ProgramSaveAsForm::ProgramSaveAsForm(const QString& currentName, QWidget* parent)
    : ActionPage(tr("Save Program As"), parent) {
  auto* form = new FieldForm;
  form->add(tr("Current Name"), VUtils::createLabel(currentName));
  QLineEdit* name = addTextField(*form, tr("New Name"));
  name->setText(currentName);
  setBody(form);

  addCommand(tr("Save"), [=, this] {
    if (!ensureFreeName(this, name->text()) || !reportFailure(programList().saveAsProgram(currentName, name->text())))
      return;
    emit created(name->text());
    pop();
  });
  addCancel();
}
