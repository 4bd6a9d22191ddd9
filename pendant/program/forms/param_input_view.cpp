#include "pendant/program/forms/param_input_view.h"

#include <QGridLayout>
#include <QScrollArea>

#include "pendant/kit/keyboard/numpad.h"
#include "pendant/kit/widgets/button.h"
#include "pendant/kit/widgets/line.h"
#include "pendant/model/program_info.h"
#include "pendant/model/vsystem.h"
#include "pendant/program/forms/param_edit.h"

using namespace Instruction;

namespace {

constexpr int kTypeColumns = 5;
constexpr int kTypePointSize = 10;
constexpr QSize kExprSize(40, 40);
constexpr int kMargin = 5;
constexpr int kSpacing = 6;

constexpr struct {
  const char* name;
  const char* icon;
  ExpressionEdit edit;
} kExprKeys[] = {
    {"<+>", ":/assets/icons/expr-add.svg", insertOperator},
    {"<->", ":/assets/icons/expr-remove.svg", removeOperator},
    {"()", ":/assets/icons/expr-add-paren.svg", insertParen},
    {"(x)", ":/assets/icons/expr-remove-paren.svg", removeParen},
};

UINumpad::Type padFor(const UIParamEdit& field) {
  const ParamType type = field.param().type;
  if (!field.takesKeys()) return UINumpad::Disabled;
  if (type == ParamType::Double || type == ParamType::String || hasElements(type)) return UINumpad::Real;
  return type == ParamType::Int ? UINumpad::Integer : UINumpad::Unsigned;
}

}  // namespace

UIParamInputView::UIParamInputView(QWidget* parent)
    : UIParamPanel(parent), numpad_(new UINumpad), exprWidget_(createExprWidget()) {
  auto* scroller = new QScrollArea;
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setFocusPolicy(Qt::NoFocus);
  scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroller->setWidgetResizable(true);
  scroller->setWidget(createTypeWidget());

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins({});
  layout->setSpacing(0);
  layout->addWidget(scroller, 1);
  layout->addWidget(new UILine(UILine::Vertical));
  layout->addWidget(numpad_);
  layout->addWidget(exprWidget_);
  connect(numpad_, &UINumpad::keyClicked, this, &UIParamInputView::onNumKeyClicked);
}

QWidget* UIParamInputView::createTypeWidget() {
  auto* types = new QWidget;
  types->setObjectName("types");
  typeGrid_ = new QGridLayout(types);
  typeGrid_->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  typeGrid_->setSpacing(kSpacing);
  typeGrid_->setAlignment(Qt::AlignTop);
  for (int column = 0; column < kTypeColumns; ++column) typeGrid_->setColumnStretch(column, 1);
  return types;
}

QWidget* UIParamInputView::createExprWidget() {
  auto* keys = new QWidget;
  auto* layout = new QVBoxLayout(keys);
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  layout->setSpacing(kSpacing);
  for (const auto& key : kExprKeys) {
    auto* button = new QPushButton(QIcon(key.icon), {});
    button->setObjectName(key.name);
    button->setFixedSize(kExprSize);
    button->setIconSize(kExprSize - QSize(kSpacing, kSpacing));
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, &key] { emit exprButtonClicked(key.edit); });
    layout->addWidget(button);
  }
  return keys;
}

QPushButton* UIParamInputView::createTypeButton() {
  const int position = typeButtons_.size();
  auto* button = new UIButton;
  button->setCheckable(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setFont(Look::font(kTypePointSize));
  button->setFixedHeight(Look::kRowHeight);
  button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  connect(button, &QPushButton::clicked, this, [this, position] { onTypeClicked(items_.value(position)); });
  typeGrid_->addWidget(button, position / kTypeColumns, position % kTypeColumns);
  return button;
}

bool UIParamInputView::bindField(QWidget* field) {
  field_ = qobject_cast<UIParamEdit*>(field);
  if (!field_) return false;
  firstKey_ = true;
  items_ = getOptionalItems();
  updateTypeWidget();
  updateNumpad();
  exprWidget_->setVisible(field_->extras() == UIParamEdit::Extras::ExpressionKeys);
  return true;
}

bool UIParamInputView::fieldTakesText() const {
  if (!field_) return false;
  const Parameter& param = field_->param();
  return param.type == ParamType::Label || matchType(param.expected, ParamType::String) ||
         matchType(ParamType::Text, param.type);
}

QString UIParamInputView::rangeMessage() const { return field_ ? field_->msg() : QString(); }

bool UIParamInputView::typeKey(const QString& key) {
  // A text takes a keyboard's keys as it takes the letter keys. A number takes them as the pad's, so that the first
  // replaces the value here too; a key that the pad leaves out for this parameter is typed all the same, and the end
  // of the edit refuses what is no number of its kind.
  if (!field_ || field_->holdsText()) return false;
  onNumKeyClicked(key);
  return true;
}

QStringList UIParamInputView::getOptionalItems() const {
  const ScriptEngineProxy& engine = *VSystem::instance().scriptEngineProxy;
  if (field_->extras() == UIParamEdit::Extras::Labels) return engine.editingProgram().labels();
  if (field_->param().type == ParamType::Job) return engine.getProgramNames();
  return getAvailableTypeNames(field_->param().expected);
}

void UIParamInputView::updateTypeWidget() {
  while (typeButtons_.size() < items_.size()) typeButtons_ << createTypeButton();
  const Parameter& param = field_->param();
  const QString chosen = isName(param.type) ? param.text : getParameterNameByType(param.type);
  for (int position = 0; position < typeButtons_.size(); ++position) {
    QPushButton* button = typeButtons_[position];
    button->setText(items_.value(position).replace('&', "&&"));
    button->setChecked(items_.value(position) == chosen);
    button->setVisible(position < items_.size());
  }
}

void UIParamInputView::updateNumpad() { numpad_->setType(padFor(*field_)); }

void UIParamInputView::onTypeClicked(const QString& item) {
  if (!field_) return;
  if (isName(field_->param().expected)) {
    field_->setString(item);
  } else {
    field_->setType(getParameterTypeByName(item));
  }
  updateTypeWidget();
  updateNumpad();
}

void UIParamInputView::onNumKeyClicked(const QString& key) {
  if (std::exchange(firstKey_, false) && key != "enter") emit keyClicked("Delete");
  emit keyClicked(key);
}
