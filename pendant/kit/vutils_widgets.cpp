#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QSpinBox>

#include "pendant/kit/dialogs/combo.h"
#include "pendant/kit/dialogs/file_dialog.h"
#include "pendant/kit/dialogs/message_box.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/button.h"
#include "pendant/kit/widgets/check_box.h"
#include "pendant/kit/widgets/num_edit.h"
#include "pendant/kit/widgets/toggle.h"

namespace VUtils {
namespace {

template <class Widget>
Widget* withHeight(Widget* widget, int height) {
  if (height > 0) widget->setFixedHeight(height);
  return widget;
}

QString browse(QWidget* parent, UIFileDialog::FileMode mode, const QString& title, const QString& startFolder,
               const QString& nameFilter) {
  UIFileDialog dialog(parent);
  dialog.setFileMode(mode);
  dialog.setNameFilter(nameFilter);
  dialog.setTitle(title);
  dialog.setDirectory(startFolder);
  dialog.build();
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFile() : QString();
}

}  // namespace

QLabel* createLabel(const QString& text, int height, Qt::Alignment alignment) {
  auto* label = new QLabel(text);
  label->setAlignment(alignment);
  return withHeight(label, height);
}

UICombo* createCombo(const QStringList& items) {
  constexpr int kMinimumWidth = 100;
  QList<int> values;
  for (int index = 0; index < items.size(); ++index) values << index;
  UICombo* combo = createCombo(items, values);
  combo->setMinimumWidth(kMinimumWidth);
  return combo;
}

UICombo* createCombo(const QStringList& items, const QList<int>& values) {
  auto* combo = new UICombo;
  combo->setItems(items, values);
  return withHeight(combo, Look::kFieldHeight);
}

QSpinBox* createSpin(int minimum, int maximum) {
  auto* spin = new QSpinBox;
  spin->setRange(minimum, maximum);
  spin->setFocusPolicy(Qt::ClickFocus);
  return withHeight(spin, Look::kFieldHeight);
}

UINumEdit* createNumEdit(int width, int height) {
  auto* edit = new UINumEdit;
  if (width > 0) edit->setFixedWidth(width);
  return withHeight(edit, height);
}

UINumEdit* createGNumEdit(int width, int height) {
  UINumEdit* edit = createNumEdit(width, height);
  edit->setFormat('g');
  return edit;
}

QLineEdit* createLineEdit(int height) {
  auto* edit = new QLineEdit;
  edit->setFocusPolicy(Qt::ClickFocus);  // Focus that Qt passes on by itself must not open the keyboard.
  return withHeight(edit, height);
}

QPushButton* createButton(const QString& text, int height) { return withHeight(new UIButton(text), height); }

QPushButton* createTile(const QString& text, int id) {
  auto* button = new QPushButton(text);
  button->setFont(Look::font(11));
  button->setFixedSize(120, 100);
  button->setObjectName(QString::number(id));
  return button;
}

QtMaterialToggle* createToggle(int height) { return withHeight(new QtMaterialToggle, height); }

QtMaterialCheckBox* createCheckBox(const QString& text, bool checked) {
  auto* box = new QtMaterialCheckBox;
  box->setText(text);
  box->setChecked(checked);
  return withHeight(box, Look::kFieldHeight);
}

QFrame* createHorizontalLine() {
  auto* line = new QFrame;
  line->setFrameStyle(QFrame::HLine | int{QFrame::Sunken});
  return line;
}

void removeChildWidgets(QWidget* container) {
  QLayout* layout = container->layout();
  if (!layout) return;
  qDeleteAll(container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
  while (layout->count() > 0) delete layout->takeAt(layout->count() - 1);
}

int infoBox(QWidget* parent, const QString& title, const QString& text) {
  return UIMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent).exec();
}

int warningBox(QWidget* parent, const QString& title, const QString& text, QMessageBox::StandardButtons buttons) {
  return UIMessageBox(QMessageBox::Warning, title, text, buttons, parent).exec();
}

int questionBox(QWidget* parent, const QString& title, const QString& text, QMessageBox::StandardButtons buttons) {
  return UIMessageBox(QMessageBox::Question, title, text, buttons, parent).exec();
}

void warningBox(QWidget* parent, const QString& text) {
  warningBox(parent, QCoreApplication::translate("VUtils", "Warning"), text);
}

bool confirm(QWidget* parent, const QString& title, const QString& text) {
  return questionBox(parent, title, text) == QMessageBox::Yes;
}

QString getExistingDirectory(QWidget* parent, const QString& title, const QString& startFolder) {
  return browse(parent, UIFileDialog::Directory, title, startFolder, {});
}

QString getOpenFileName(QWidget* parent, const QString& title, const QString& startFolder, const QString& nameFilter) {
  return browse(parent, UIFileDialog::ExistingFile, title, startFolder, nameFilter);
}

}  // namespace VUtils
