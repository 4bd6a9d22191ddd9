// The tables of signals on the I/O pages: a header, then one numbered row per signal, with the signal's name and
// whatever the page puts after it.
#pragma once

#include <QLabel>

#include "pendant/kit/forms/field_form.h"
#include "pendant/kit/vutils.h"

class NumberedRows {
 public:
  static constexpr int kHeight = 30;

  explicit NumberedRows(FieldForm& form) : form_(form) {}

  /// A section of its own, whose rows count from 1 under "#" and `titles`.
  void table(const QString& section, const QStringList& titles) {
    form_.section(section);
    form_.columnTitles(QStringList{"#"} + titles);
    number_ = 0;
  }
  /// The next row, with labels of the given widths after its number. A row without them parts groups of signals.
  void row(std::initializer_list<std::pair<QString, int>> cells = {}) {
    form_.label({});
    cell(QString::number(++number_), 40);
    for (const auto& [text, width] : cells) cell(text, width);
  }

 private:
  void cell(const QString& text, int width) {
    form_.add({}, VUtils::createLabel(text, kHeight, Qt::AlignCenter)).width(width);
  }

  FieldForm& form_;
  int number_ = 0;
};
