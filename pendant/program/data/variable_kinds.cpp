#include "pendant/program/data/variable_kinds.h"

#include <cmath>
#include <limits>

#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/script_variables.h"

namespace {

using Input = VariableKind::Input;

constexpr int kDecimals = 6;
constexpr int kClockDigits = 10;

VSystem& model() { return VSystem::instance(); }

QString show(int value) { return QString::number(value); }
QString show(double value) { return VUtils::populateDouble(value, kDecimals); }
QString show(const QString& text) { return text; }

QString show(const rpc_se_point& point) {
  const int axes = model().motionInfo.rob_axis_num;
  const int shown = !point.is_joint ? 3 : axes == 3 || axes == 4 ? axes : 6;
  QStringList values;
  for (const double value : std::span(point.robot_values).first(shown)) values << VUtils::number(value);
  const QString text = '[' + values.join(',') + ']';
  return point.is_joint ? text
                        : text + QString(" T%1 U%2 C%3").arg(point.tool_index).arg(point.user_index).arg(point.config);
}

/// The table has taken only a number of the kind's `number`.
template <class Value>
Value typed(const QString& text) {
  if constexpr (std::is_same_v<Value, QString>) {
    return text;
  } else if constexpr (std::is_integral_v<Value>) {
    return UINumEdit::cut<Value>(text);
  } else {
    return static_cast<Value>(text.toDouble());
  }
}

void store(QString& cached, const std::string& read) { cached = QString::fromStdString(read); }
template <class Value>
void store(Value& cached, Value read) {
  cached = read;
}

template <class Value, std::size_t Count, class Block, class Argument>
VariableKind values(VarType type, const char* title, Input input, std::array<Value, Count> VariableCache::*cache,
                    RpcResult (*read)(Client*, int, int, Block&), bool (VariableCache::*write)(int, Argument)) {
  const auto fetch = [=](int first, int count) {
    Block block;
    if (!read(model().rpc, first, count, block)) return false;
    for (int i = 0; i < count; ++i) store((model().*cache)[first + i], block[i]);
    return true;
  };
  return {
      type,
      title,
      input,
      Count,
      std::tuple_size_v<Block>,
      fetch,
      [=](int n) { return show((model().*cache)[n]); },
      [=](int n, const QString& text) { (model().*write)(n, typed<Value>(text)); },
      // A whole number typed with decimals loses them toward zero; beyond the value's range it is brought to its
      // nearest one.
      std::is_integral_v<Value> ? UINumEdit::Kind::Cut : UINumEdit::Kind::Decimal,
  };
}

VariableKind points(VarType type, const char* title, VariableCache::Points VariableCache::*cache,
                    bool (VariableCache::*read)(int, int)) {
  return {type,
          title,
          Input::Point,
          kRpcPoints,
          std::tuple_size_v<rpc_se_point_block>,
          [=](int first, int count) { return (model().*read)(first, count); },
          [=](int n) { return show((model().*cache)[n]); }};
}

VariableKind clocks(const char* title) {
  return {VarType::CLOCK,
          title,
          Input::Number,
          kRpcClocks,
          kRpcClocks,
          [](int, int) { return rpc_se_data_get_all_clock(model().rpc, model().gclockValues); },
          [](int n) { return QString::number(model().gclockValues[n], 'g', kClockDigits); },
          [](int n, const QString& text) { model().setGclock(n, typed<double>(text)); }};
}

}  // namespace

const VariableKind& variableKind(VarType type) {
  using enum VarType;
  using Cache = VariableCache;
  static const VariableKind kKinds[] = {
      values(B, QT_TRANSLATE_NOOP("VariablePage", "Global Booleans"), Input::Switch, &Cache::gbValues,
             rpc_se_data_get_multi_gb, &Cache::setGb),
      values(I, QT_TRANSLATE_NOOP("VariablePage", "Global Integers"), Input::Number, &Cache::giValues,
             rpc_se_data_get_multi_gi, &Cache::setGi),
      values(D, QT_TRANSLATE_NOOP("VariablePage", "Global Decimals"), Input::Number, &Cache::gdValues,
             rpc_se_data_get_multi_gd, &Cache::setGd),
      values(S, QT_TRANSLATE_NOOP("VariablePage", "Global Strings"), Input::Text, &Cache::gsValues,
             rpc_se_data_get_multi_gs, &Cache::setGs),
      points(P, QT_TRANSLATE_NOOP("VariablePage", "Global Points"), &Cache::gpValues, &Cache::getMultiGp),
      values(LB, QT_TRANSLATE_NOOP("VariablePage", "Local Booleans"), Input::Switch, &Cache::lbValues,
             rpc_se_data_get_multi_lb, &Cache::setLb),
      values(LI, QT_TRANSLATE_NOOP("VariablePage", "Local Integers"), Input::Number, &Cache::liValues,
             rpc_se_data_get_multi_li, &Cache::setLi),
      values(LD, QT_TRANSLATE_NOOP("VariablePage", "Local Decimals"), Input::Number, &Cache::ldValues,
             rpc_se_data_get_multi_ld, &Cache::setLd),
      values(LS, QT_TRANSLATE_NOOP("VariablePage", "Local Strings"), Input::Text, &Cache::lsValues,
             rpc_se_data_get_multi_ls, &Cache::setLs),
      points(LP, QT_TRANSLATE_NOOP("VariablePage", "Local Points"), &Cache::lpValues, &Cache::getMultiLp),
      clocks(QT_TRANSLATE_NOOP("VariablePage", "Clocks")),
  };
  return *std::ranges::find(kKinds, type, &VariableKind::type);
}
