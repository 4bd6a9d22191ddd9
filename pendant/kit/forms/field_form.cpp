#include "pendant/kit/forms/field_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QStackedWidget>

#include "pendant/kit/dialogs/combo.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/item_delegates.h"
#include "pendant/kit/widgets/row_label.h"
#include "pendant/kit/widgets/scroll_area.h"

namespace {

constexpr int kLabelCell = 0;
constexpr int kFirstEditorCell = 1;
constexpr int kAllCells = -1;
constexpr int kColumnGap = 20;
constexpr int kSectionListPadding = 28;
/// A list of more sections than this gets lower rows, so that ten fit without scrolling.
constexpr int kMostFullSections = 8;
constexpr int kLowSectionHeight = 34;

}  // namespace

FieldForm::FieldForm(QWidget* parent) : QWidget(parent), sectionList_(new QListWidget), sections_(new QStackedWidget) {
  sectionList_->setObjectName("sectionList");
  sectionList_->setItemDelegate(new UIComboPopupItemDelegate(this));
  sectionList_->setFocusPolicy(Qt::NoFocus);
  sectionList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sectionList_->setFixedWidth(100);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins({});
  layout->setSpacing(0);
  layout->addWidget(sectionList_);
  layout->addWidget(sections_, 1);
  sectionList_->hide();
  connect(sectionList_, &QListWidget::currentRowChanged, sections_, &QStackedWidget::setCurrentIndex);
  connect(sectionList_, &QListWidget::currentRowChanged, this, &FieldForm::currentSectionChanged);
}

Rule& FieldForm::section(const QString& title) {
  startPage();
  return listSection(title);
}

Rule& FieldForm::section(const QString& title, QWidget* page) {
  QList<FieldForm*> forms = page->findChildren<FieldForm*>();
  if (auto* form = qobject_cast<FieldForm*>(page)) forms << form;
  sections_->addWidget(page);
  sectionRules_.push_back(&allFields_);
  Rule& rule = listSection(title);
  for (FieldForm* form : forms) form->allFields().enabledWhen([&rule] { return rule.enabled(); });
  innerForms_ += forms;
  return rule;
}

Rule& FieldForm::listSection(const QString& title) {
  sectionList_->addItem(title);
  if (sectionList_->count() > kMostFullSections) {
    static_cast<UIComboPopupItemDelegate*>(sectionList_->itemDelegate())->setHeight(kLowSectionHeight);
  }
  const int wanted = sectionList_->fontMetrics().horizontalAdvance(title) + kSectionListPadding;
  sectionList_->setFixedWidth(std::max(sectionList_->minimumWidth(), wanted));
  sectionList_->show();
  if (sectionList_->count() == 1) setCurrentSection(0);

  Rule& rule = rules_.emplace_back(&allFields_);
  sectionRules_.back() = &rule;
  return rule;
}

int FieldForm::currentSection() const { return sections_->currentIndex(); }

void FieldForm::setCurrentSection(int index) { sectionList_->setCurrentRow(index); }

void FieldForm::startPage() {
  auto* page = new QWidget;
  auto* rows = new QVBoxLayout(page);
  rows->setContentsMargins(12, 8, 8, 4);
  columns_ = new QHBoxLayout;
  columns_->setSpacing(kColumnGap);
  columns_->addStretch(1);
  rows->addLayout(columns_);
  rows->addStretch(1);

  sections_->addWidget(new UIScrollArea(page));
  sectionRules_.push_back(&allFields_);
  grid_ = nullptr;
}

void FieldForm::column() {
  if (!columns_) startPage();
  grid_ = new QGridLayout;
  grid_->setHorizontalSpacing(10);
  grid_->setVerticalSpacing(4);
  grid_->setAlignment(Qt::AlignTop);
  columns_->insertLayout(columns_->count() - 1, grid_);
  row_ = -1;
  rowRule_ = nullptr;
}

QGridLayout& FieldForm::grid() {
  if (!grid_) column();
  return *grid_;
}

void FieldForm::startRow() {
  grid();
  ++row_;
  nextCell_ = kFirstEditorCell;
  rowRule_ = nullptr;
}

Rule& FieldForm::heading(const QString& text) {
  QLabel* title = VUtils::createLabel(text, 30);
  title->setFont(Look::headingFont());
  return wide(title);
}

void FieldForm::columnTitles(const QStringList& titles) {
  startRow();
  for (const QString& title : titles) {
    QLabel* cell = VUtils::createLabel(title, 26, Qt::AlignCenter);
    cell->setFont(Look::headingFont());
    grid_->addWidget(cell, row_, nextCell_++);
  }
  startRow();
}

Rule& FieldForm::label(const QString& text) {
  startRow();
  rowLabel_ = new UIRowLabel(text, rowHeight_ > 0 ? rowHeight_ : Look::kFieldHeight);
  grid_->addWidget(rowLabel_, row_, kLabelCell);
  Rule& rule = rules_.emplace_back().govern(rowLabel_);
  rowRule_ = &rule;
  return rule;
}

Field<QLabel> FieldForm::readOut(const QString& label, std::function<QString()> text) {
  QLabel* value = VUtils::createLabel({});
  value->setTextFormat(Qt::PlainText);
  readOuts_.emplace_back(value, std::move(text));
  return add(label, value);
}

Field<QPushButton> FieldForm::button(const QString& label, const QString& text, std::function<void()> run) {
  QPushButton* command = VUtils::createButton(text);
  connect(command, &QPushButton::clicked, this, std::move(run));
  return add(label, command);
}

Rule& FieldForm::wide(QWidget* widget) {
  if (auto* text = qobject_cast<QLabel*>(widget); text && text->wordWrap()) text->installEventFilter(this);
  startRow();
  grid_->addWidget(widget, row_, kLabelCell, 1, kAllCells);
  startRow();
  return rules_.emplace_back().govern(widget);
}

Rule& FieldForm::place(const QString& label, QWidget* editor) {
  if (label.isEmpty() && (!grid_ || row_ < 0)) startRow();
  Rule& rule = label.isEmpty() ? rules_.emplace_back(rowRule_) : this->label(label);
  if (rowHeight_ > 0) editor->setFixedHeight(rowHeight_);
  grid_->addWidget(editor, row_, nextCell_++);
  watch(editor, [this] {
    if (isVisible()) refresh();
  });
  return rule.govern(editor);
}

/// The grid gives a row no more height than its widgets ask for, whatever their width: a text that wraps asks anew
/// for the height of the lines that its width gives it.
bool FieldForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    auto* text = static_cast<QLabel*>(watched);
    text->setMinimumHeight(text->heightForWidth(text->width()));
  }
  return QWidget::eventFilter(watched, event);
}

void FieldForm::placeUnit(const QString& text, Rule& rule) {
  QLabel* unit = VUtils::createLabel(text);
  grid_->addWidget(unit, row_, nextCell_++);
  rule.govern(unit);
}

void FieldForm::watch(QWidget* editor, std::function<void()> reaction) {
  if (auto* combo = qobject_cast<UICombo*>(editor)) {
    connect(combo, &UICombo::currentIndexChanged, this, std::move(reaction));
  } else if (auto* toggle = qobject_cast<QAbstractButton*>(editor)) {
    connect(toggle, &QAbstractButton::toggled, this, std::move(reaction));
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    connect(edit, &QLineEdit::textChanged, this, std::move(reaction));
  }
}

void FieldForm::refresh() {
  for (const auto& [value, text] : readOuts_) value->setText(text());
  for (const Rule& rule : rules_) rule.apply();
  for (int index = 0; index < sections_->count(); ++index) {
    // The scroll area stays enabled: fields that the operator may not change can still be read.
    const Rule& rule = *sectionRules_[std::size_t(index)];
    auto* scroller = qobject_cast<QScrollArea*>(sections_->widget(index));
    if (scroller) scroller->widget()->setEnabled(rule.enabled());
    sectionList_->setRowHidden(index, !rule.visible());
    if (index == currentSection() && !rule.visible()) setCurrentSection(0);
  }
  for (FieldForm* form : innerForms_) form->refresh();
}
