#include "controller/script/engine/instruction.h"

#include <cmath>

#include "controller/script/engine/expression.h"

namespace tesmar {
namespace {

template <typename Value>
Value value_or_reject(const std::optional<Value>& value, const Argument& argument) {
  if (!value) argument.reject();
  return *value;
}

}  // namespace

Argument Argument::after(std::string_view keyword) const {
  if (!starts_with(keyword)) reject();
  return {scope_, text_.substr(keyword.size()), position_};
}

std::int32_t Argument::integer() const { return value_or_reject(se_query_ins_int(scope_, text_), *this); }

std::int32_t Argument::integer(std::int32_t lowest, std::int32_t highest) const {
  const std::int32_t value = integer();
  if (value < lowest || value > highest) reject();
  return value;
}

double Argument::real() const { return value_or_reject(se_query_ins_float(scope_, text_), *this); }

double Argument::finite_real() const {
  const double value = real();
  if (!std::isfinite(value)) reject();
  return value;
}

rpc_se_point Argument::point() const { return value_or_reject(se_query_ins_point(scope_, text_), *this); }

std::string_view Argument::string() const { return value_or_reject(se_query_ins_string(scope_, text_), *this); }

bool Argument::condition() const { return value_or_reject(se_query_ins_logic_result(scope_, text_), *this); }

Operand Argument::operand() const {
  const Operand operand = value_or_reject(se_query_ins_index(scope_, text_), *this);
  if (!operand.in_range()) reject();
  return operand;
}

int Argument::index_of(se_data_type_enum wanted) const {
  if (type() != wanted) reject();
  return operand().index;
}

Variable Argument::variable(Accept accepted, SeMsg wrong_kind) const {
  if (!accepts_type(accepted, type())) reject(wrong_kind);
  return value_or_reject(Variable::find(scope_, text_, accepted), *this);
}

}  // namespace tesmar
