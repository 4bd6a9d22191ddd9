// A form declared as a list of a record's fields. Showing the record and reading it back, with units, follow from that.
#pragma once

#include <QLineEdit>
#include <algorithm>
#include <limits>
#include <numbers>
#include <type_traits>

#include "pendant/kit/dialogs/combo.h"
#include "pendant/kit/forms/field_form.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/num_edit.h"
#include "pendant/kit/widgets/toggle.h"

/// Names a field that a pointer to member cannot reach, such as FIELD(limits.speed) or FIELD(axes[axis].ratio). Local
/// variables in the path are copied.
#define FIELD(path) ([=](auto& record) -> auto& { return record.path; })

/// Display factors: the operator sees the stored value times one of these.
namespace Unit {
inline constexpr double None = 1;
inline constexpr double Milli = 1000;  ///< Metres as millimetres, seconds as milliseconds.
inline constexpr double Percent = 100;
inline constexpr double Degree = 180 / std::numbers::pi;
}  // namespace Unit

/// Every `member` is a pointer to a member of Record or a FIELD().
template <class Record>
class BoundForm : public FieldForm {
 public:
  using FieldForm::FieldForm;

  /// A number. It is edited as a whole number when the field is one; what the field cannot hold is saved as its limit.
  template <class Member>
  Field<UINumEdit> number(const QString& label, Member member, double unit = Unit::None) {
    using Value = ValueOf<Member>;
    UINumEdit* edit = stretchable(VUtils::createNumEdit(0), kNarrowestNumber);
    edit->setRatio(unit);
    if constexpr (std::is_floating_point_v<Value>) {
      bindMember(
          member, [edit](Value value) { edit->setValue(double{value}); },
          [edit](Value& value) { value = Value(edit->doubleValue()); });
    } else {
      edit->holdNumbers(UINumEdit::Kind::Long);
      bindMember(
          member, [edit](Value value) { edit->setValue(qint64(value)); },
          [edit](Value& value) { value = saturated<Value>(edit->longValue()); });
    }
    return add(label, edit);
  }

  /// A switch that is on exactly when the field is 1, and writes 1 or 0.
  template <class Member>
  Field<QtMaterialToggle> toggle(const QString& label, Member member) {
    using Value = ValueOf<Member>;
    QtMaterialToggle* toggle = VUtils::createToggle();
    bindMember(
        member, [toggle](Value value) { toggle->setChecked(value == Value(1)); },
        [toggle](Value& value) { value = Value(toggle->isChecked()); });
    return add(label, toggle);
  }

  /// One of `items`, stored as the matching entry of `values`, or as its index when the combo has no values. A stored
  /// value that is not offered keeps the combo's selection.
  template <class Member>
  Field<UICombo> choice(const QString& label, Member member, const QStringList& items, const QList<int>& values = {}) {
    using Value = ValueOf<Member>;
    UICombo* combo = VUtils::createCombo(items, values);
    combo->setMinimumWidth(kNarrowestChoice);
    bindMember(
        member, [combo](Value value) { combo->setCurrentChoice(int(value)); },
        [combo](Value& value) {
          if (combo->count() > 0 && combo->currentIndex() >= 0) value = Value(combo->currentChoice());
        });
    return add(label, combo);
  }

  /// A QString, an array of char or a text field of the wire. The last two take as many whole characters as fit into
  /// them or into `maxBytes`.
  template <class Member>
  Field<QLineEdit> text(const QString& label, Member member, std::size_t maxBytes = kNoLimit) {
    using Value = ValueOf<Member>;
    QLineEdit* edit = stretchable(VUtils::createLineEdit(), kNarrowestText);
    if constexpr (std::is_same_v<Value, QString>) {
      bindMember(
          member, [edit](const QString& value) { edit->setText(value); },
          [edit](QString& value) { value = edit->text(); });
    } else {
      bindMember(
          member, [edit](const Value& value) { edit->setText(VUtils::charArrayText(bytesOf(value))); },
          [edit, maxBytes](Value& value) {
            const std::span<char> field = bytesOf(value);
            std::ranges::fill(field, '\0');
            VUtils::charArraySet(field.first(std::min(field.size() - 1, maxBytes) + 1), edit->text());
          });
    }
    return add(label, edit);
  }

  /// Ties anything else to the record, such as a widget placed with add() or one bit of a mask.
  void bind(std::function<void(const Record&)> show, std::function<void(Record&)> read) {
    bindings_.push_back({std::move(show), std::move(read)});
  }

  /// Puts the record into the editors, in the order of their declaration.
  void setRecord(const Record& record) {
    for (const Binding& binding : bindings_) binding.show(record);
    refresh();
  }

  /// Overwrites the fields that have an editor and leaves the others.
  void readInto(Record& record) const {
    for (const Binding& binding : bindings_) binding.read(record);
  }

 private:
  // Pixels. Editors shrink to these before the form scrolls sideways.
  static constexpr int kNarrowestNumber = 72;
  static constexpr int kNarrowestChoice = 100;
  static constexpr int kNarrowestText = 120;
  static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

  template <class Member>
  using ValueOf = std::remove_reference_t<std::invoke_result_t<Member, Record&>>;

  struct Binding {
    std::function<void(const Record&)> show;
    std::function<void(Record&)> read;
  };

  template <class Member, class Show, class Read>
  void bindMember(Member member, Show show, Read read) {
    bind([=](const Record& record) { show(std::invoke(member, record)); },
         [=](Record& record) { read(std::invoke(member, record)); });
  }

  static auto& bytesOf(auto& text) {
    if constexpr (requires { text.bytes; }) {
      return text.bytes;
    } else {
      return text;
    }
  }

  /// The editors of a column all take the width of the widest.
  template <class Edit>
  static Edit* stretchable(Edit* edit, int minimumWidth) {
    edit->setMinimumWidth(minimumWidth);
    edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return edit;
  }

  template <class Value>
  static Value saturated(qint64 value) {
    using Limits = std::numeric_limits<Value>;
    if (std::cmp_less(value, +Limits::min())) return Limits::min();
    return std::cmp_greater(value, +Limits::max()) ? Limits::max() : Value(value);
  }

  std::vector<Binding> bindings_;
};
