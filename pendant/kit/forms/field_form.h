// The layout of a form: labelled editors in rows, rows in columns, columns in sections. BoundForm ties them to a
// record.
#pragma once

#include <QWidget>
#include <deque>

#include "pendant/kit/forms/rule.h"

class FieldForm;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

/// One editor of a form while it is being declared. It converts to a pointer to the editor.
template <class Editor>
class Field {
 public:
  Field(FieldForm& form, Editor* editor, Rule& rule) : form_(form), editor_(editor), rule_(rule) {}

  operator Editor*() const { return editor_; }
  Editor* operator->() const { return editor_; }

  Field& needs(Right right) { return rule_.needs(right), *this; }
  Field& enabledWhen(Condition condition) { return rule_.enabledWhen(std::move(condition)), *this; }
  /// Hides the label and the unit with the editor. A hidden editor keeps its value and is saved with the rest.
  Field& visibleWhen(Condition condition) { return rule_.visibleWhen(std::move(condition)), *this; }
  Field& width(int pixels) { return editor_->setFixedWidth(pixels), *this; }
  /// A text after the editor.
  Field& unit(const QString& text);
  /// The label of the field's row is asked for anew on every refresh, as when its unit depends on another field.
  Field& labelledBy(std::function<QString()> text);
  /// Runs whenever the editor's value changes, also when a record is shown.
  Field& onChange(std::function<void()> reaction);

  /// For numbers: limits what can be typed.
  Field& range(double bottom, double top, int decimals = 0) { return editor_->setRange(bottom, top, decimals), *this; }
  /// For whole numbers.
  Field& hexadecimal() { return editor_->setNumberBase(16), *this; }
  /// For whole numbers that may be typed with decimals, which are cut off.
  Field& cutsFraction() { return editor_->holdNumbers(Editor::Kind::Cut), *this; }
  /// For decimals shown with all three decimals, trailing zeros too.
  Field& threeDecimals() { return editor_->showThreeDecimals(), *this; }

 private:
  FieldForm& form_;
  Editor* editor_;
  Rule& rule_;
};

/// A field with a label starts a row. One with an empty label stands beside the field before it and shares the
/// conditions of the row's start. The form scrolls when it is larger than its page.
class FieldForm : public QWidget {
  Q_OBJECT

 public:
  explicit FieldForm(QWidget* parent = nullptr);

  /// Starts a section, which the operator chooses from a list at the left. The rule covers all its fields.
  Rule& section(const QString& title);
  /// A section that is a finished widget. The forms in it follow the section's rule and are refreshed with this one.
  Rule& section(const QString& title, QWidget* page);
  int currentSection() const;
  void setCurrentSection(int index);
  /// Continues at the top of a new column of labels and editors.
  void column();
  /// A line of bold text across the column.
  Rule& heading(const QString& text);
  /// Titles above the editors of rows that have several.
  void columnTitles(const QStringList& titles);
  /// Starts a row with only its label. The rule covers the fields that follow with empty labels.
  Rule& label(const QString& text);

  /// Any widget as a field.
  template <class Editor>
  Field<Editor> add(const QString& label, Editor* editor) {
    return {*this, editor, place(label, editor)};
  }
  /// A text that is asked for anew on every refresh.
  Field<QLabel> readOut(const QString& label, std::function<QString()> text);
  Field<QPushButton> button(const QString& label, const QString& text, std::function<void()> run);
  /// A widget across the column, such as a note or a picture.
  Rule& wide(QWidget* widget);
  /// Gives the rows declared from now on, their labels and editors, this height in pixels instead of the usual one,
  /// for a panel that shows many rows in little room beside something else.
  void setRowHeight(int pixels) { rowHeight_ = pixels; }

  /// Conditions that hold for every field of the form.
  Rule& allFields() { return allFields_; }
  /// Tests all rules and renews the read-outs. The form does this itself after every edit.
  void refresh();

 signals:
  void currentSectionChanged(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  template <class Editor>
  friend class Field;

  void startPage();
  Rule& listSection(const QString& title);
  QGridLayout& grid();
  void startRow();
  Rule& place(const QString& label, QWidget* editor);
  void placeUnit(const QString& text, Rule& rule);
  void watch(QWidget* editor, std::function<void()> reaction);

  QListWidget* sectionList_;
  QStackedWidget* sections_;
  Rule allFields_;
  std::deque<Rule> rules_;
  std::vector<const Rule*> sectionRules_;
  std::vector<std::pair<QLabel*, std::function<QString()>>> readOuts_;
  QList<FieldForm*> innerForms_;

  // Where the next field goes.
  QHBoxLayout* columns_ = nullptr;
  QGridLayout* grid_ = nullptr;
  QLabel* rowLabel_ = nullptr;
  const Rule* rowRule_ = nullptr;
  int row_ = -1;
  int nextCell_ = 0;
  int rowHeight_ = 0;  ///< 0: the labels' and editors' own.
};

template <class Editor>
Field<Editor>& Field<Editor>::unit(const QString& text) {
  form_.placeUnit(text, rule_);
  return *this;
}

template <class Editor>
Field<Editor>& Field<Editor>::labelledBy(std::function<QString()> text) {
  form_.readOuts_.emplace_back(form_.rowLabel_, std::move(text));
  return *this;
}

// The check reads the call on the editor, whose type is not known yet, as a use of the reaction alone.
template <class Editor>
// NOLINTNEXTLINE(performance-unnecessary-value-param)
Field<Editor>& Field<Editor>::onChange(std::function<void()> reaction) {
  form_.watch(editor_, std::move(reaction));
  return *this;
}
