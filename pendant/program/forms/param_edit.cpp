#include "pendant/program/forms/param_edit.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/num_edit.h"
#include "pendant/model/instruction/expression.h"
#include "pendant/model/vsystem.h"
#include "pendant/program/editing.h"

using namespace Instruction;

namespace {

constexpr int kPointSize = 15;
constexpr int kTextPadding = 8;
constexpr int kFormWidth = 100;

/// 0 for a text that is no whole number, the nearest int for one that is too large.
int toInteger(const QString& text) {
  using Limits = std::numeric_limits<int>;
  static const QRegularExpression kWhole(R"(^[-+]?\d+$)");
  return kWhole.match(text).hasMatch()
             ? static_cast<int>(std::clamp<double>(text.toDouble(), Limits::min(), Limits::max()))
             : 0;
}

}  // namespace

UIParamEdit::UIParamEdit(const Parameter& param, QWidget* parent) : QLineEdit(parent) {
  setFont(Look::monoFont(kPointSize));
  setReadOnly(true);
  setFocusPolicy(Qt::ClickFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setParam(param);
}

UIParamEdit* UIParamEdit::createForForm(const Parameter& param) {
  auto* field = new UIParamEdit(param);
  field->nameVisible_ = false;
  field->setFixedHeight(Look::kFieldHeight);
  field->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  field->setTextMargins(kTextPadding / 2, 0, 0, 0);
  field->updateText();
  return field;
}

void UIParamEdit::setParam(const Parameter& param) {
  param_ = param;
  updateText();
}

void UIParamEdit::setPlace(const InstructionInfo& line, int index) {
  const bool jumpTarget = line.type == InsType::Jump && param_.type == ParamType::Label;
  extras_ = jumpTarget ? Extras::Labels : isExpression(line, index) ? Extras::ExpressionKeys : Extras::None;
}

void UIParamEdit::setType(ParamType type) {
  if (!matchType(param_.expected, type)) {
    return VSystem::instance().error(
        tr("%1 is not matched with %2").arg(getParameterNameByType(type), getParameterNameByType(param_.expected)));
  }
  if (type == param_.type) return;
  const QString value = getParameterValue();
  param_.setPoint({});
  param_.type = type;
  setParameterValue(value);
  validate(true);
  updateText();
}

void UIParamEdit::setString(const QString& text) {
  param_.type = param_.expected;
  setParameterValue(text);
  updateText();
}

bool UIParamEdit::takesKeys() const {
  const ParamType type = param_.type;
  return type == ParamType::Int || type == ParamType::Double || isVariable(type) || type == ParamType::String ||
         type == ParamType::Label || type == ParamType::Job;
}

bool UIParamEdit::holdsText() const { return param_.type == ParamType::String || isName(param_.type); }

QString UIParamEdit::getParameterValue() const {
  if (param_.type == ParamType::Double) return populateParameter(param_);
  if (param_.type == ParamType::PointLiteral) return {};
  return holdsText() ? param_.text : QString::number(param_.integer);
}

void UIParamEdit::setParameterValue(const QString& text) {
  param_.indexKind = ParamType::None;
  param_.element.reset();
  if (param_.type == ParamType::Double) {
    param_.setNumber(std::isfinite(text.toDouble()) ? text.toDouble() : 0);
  } else if (holdsText()) {
    param_.text = text;
  } else if (hasElements(param_.type) && text.contains('.')) {
    param_.integer = toInteger(text.section('.', 0, 0));
    param_.element = std::max(toInteger(text.section('.', 1)), 0);
  } else {
    param_.integer = toInteger(text);
  }
}

bool UIParamEdit::validate(bool raise) {
  message_.clear();
  float low = param_.minimum, high = param_.maximum;
  if (isVariable(param_.type)) {
    const IndexRange range = indexRange(param_.indexKind == ParamType::None ? param_.type : param_.indexKind);
    low = static_cast<float>(range.lowest);
    high = static_cast<float>(range.highest);
  } else if ((param_.type != ParamType::Int && param_.type != ParamType::Double) || (low == 0 && high == 0)) {
    return false;
  }

  // The limits are floats, and 0.1 is in range although the float nearest to it is larger.
  const double exact = param_.type == ParamType::Double ? param_.number : param_.integer;
  const bool above = exact > high;
  if (!above && (exact >= low || (exact > 0 && static_cast<float>(exact) == low))) return false;
  message_ = tr("The current parameter ranges from %1 to %2").arg(low).arg(high);
  if (!above && !raise) return false;

  if (param_.type == ParamType::Double) {
    param_.setNumber(above ? high : low);
  } else {
    param_.integer = static_cast<int>(above ? high : low);
  }
  return true;
}

bool UIParamEdit::isModified() const { return populateParameter(param_) != valueAtFocus_; }

void UIParamEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return clearFocus();
  if (event->matches(QKeySequence::SelectAll)) return selectAll();
  QString key = event->key() == Qt::Key_Backspace ? "del" : event->text();
  if (key.isEmpty() || !key.front().isPrint() || !takesKeys()) return;

  // The field holds one value: a selection is typed over as a whole, and erasing it empties the field.
  if (hasSelectedText()) {
    deselect();
    typed_.clear();
    if (key == "del") key = "Delete";
  }
  type(key);
  setParameterValue(typed_);
  if (validate(false)) typed_ = getParameterValue();
  showText(populateParameterInEdit(param_, typed_, nameVisible_, displayStyle()));
}

void UIParamEdit::type(const QString& key) {
  if (key == "Delete") {
    typed_.clear();
  } else if (key == "del") {
    typed_.chop(1);
  } else if (key == "+/-") {
    typed_ = typed_.startsWith('-') ? typed_.mid(1) : '-' + typed_;
  } else if (key != "." || holdsText() || !typed_.contains('.')) {
    typed_ += key;
  }
}

bool UIParamEdit::holdsTypedNumber() const {
  using Kind = UINumEdit::Kind;
  if (param_.type == ParamType::Double) return UINumEdit::holdsNumber(typed_, Kind::Decimal);
  // Beyond an int, a number is brought to its nearest one, and then into the range.
  if (param_.type == ParamType::Int) return UINumEdit::holdsNumber(typed_, Kind::Long);
  if (!isVariable(param_.type)) return true;
  const QStringList parts = typed_.split('.');
  return (parts.size() == 1 || (parts.size() == 2 && hasElements(param_.type))) &&
         std::ranges::all_of(parts, [](const QString& part) { return UINumEdit::holdsNumber(part, Kind::Long); });
}

void UIParamEdit::focusInEvent(QFocusEvent* event) {
  atFocus_ = param_;
  valueAtFocus_ = populateParameter(param_);
  message_.clear();
  QLineEdit::focusInEvent(event);
}

void UIParamEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (!holdsTypedNumber()) {
    param_ = atFocus_;
    UINumEdit::warnIllegal();
  }
  emit finished();
  updateText();
}

void UIParamEdit::updateText() {
  // Read-only as a line edit, but a field that is typed into: the flag says so to whoever routes keys.
  setAttribute(Qt::WA_InputMethodEnabled, takesKeys());
  typed_ = getParameterValue();
  const DisplayStyle style = displayStyle();
  showText(nameVisible_ ? populateParameterWithName(param_, style) : populateParameter(param_, style));
}

void UIParamEdit::showText(const QString& text) {
  if (text == this->text()) return;
  setText(text);
  setCursorPosition(0);
  updateGeometry();
}

QSize UIParamEdit::sizeHint() const {
  const int width = fontMetrics().horizontalAdvance(text()) + kTextPadding + 2 * textMargins().left();
  return {nameVisible_ ? width : std::max(width, kFormWidth), fontMetrics().lineSpacing()};
}
