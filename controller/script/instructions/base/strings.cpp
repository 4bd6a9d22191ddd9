// Texts. Positions and lengths count bytes.

#include <algorithm>
#include <cstdlib>

#include "controller/core/numbers.h"
#include "controller/script/instructions/base/families.h"

namespace tesmar {
namespace {

using Type = se_data_type_enum;

Variable text_destination(const InsCall& call) { return call.arg(1).variable(Accept::String, SeMsg::TypeMismatch); }

InsResult SETS_Handler(InsCall& call) {
  call.require_arguments(2);
  const std::string_view text = call.arg(2).string();
  if (call.arg(1).type() == Type::StringLiteral) fail_line(SeMsg::StringTooLong);
  call.arg(1).variable(Accept::String).store(text);
  return InsResult::Done;
}

/// STRCMP destination a b [length]: -1, 0 or 1, so a boolean says "different". A length below 0 compares nothing, so
/// the texts are equal; one of 1024 or more compares them whole.
InsResult STRCMP_Handler(InsCall& call) {
  constexpr auto kWhole = static_cast<std::int32_t>(kMaxStringLength + 1);
  call.require_arguments(3);
  const std::string_view a = call.arg(2).string();
  const std::string_view b = call.arg(3).string();
  const auto length = static_cast<std::size_t>(call.has_arg(4) ? std::clamp(call.arg(4).integer(), 0, kWhole) : kWhole);
  const int order = a.substr(0, length).compare(b.substr(0, length));
  call.arg(1).variable(kWholeNumber, SeMsg::TypeMismatch).store(std::clamp(order, -1, 1));
  return InsResult::Done;
}

InsResult STRLEN_Handler(InsCall& call) {
  call.require_arguments(2);
  const std::string_view text = call.arg(2).string();
  call.arg(1).variable(kWholeNumber).store(static_cast<double>(text.size()));
  return InsResult::Done;
}

se_string as_text(const InsCall& call, const Argument& value) {
  const auto print = format_text<sizeof(se_string), double>;
  const std::optional<double> real = se_query_ins_float(call, value.text());
  const Type type = value.type();
  if (type == Type::D || type == Type::LD || type == Type::P || type == Type::LP) return real ? print("%f", *real) : "";

  // The foreground takes the whole part of a literal such as 2.7; the background tasks take all of it.
  const bool keeps_fraction =
      !call.in_foreground() && type == Type::None && value.text().find('.') != std::string::npos;
  const std::optional<std::int32_t> integer = se_query_ins_int(call, value.text());
  if (integer && !keeps_fraction) return print("%.0f", *integer);
  return real ? print("%f", *real) : se_string(value.string());
}

InsResult STRADD_Handler(InsCall& call) {
  call.require_arguments(2);
  const se_string addition = as_text(call, call.arg(2));
  const Variable target = text_destination(call);
  se_string joined = target.string();
  if (!joined.append(addition)) fail_line(SeMsg::StraddTooLong);
  target.store(joined.view());
  return InsResult::Done;
}

/// STRSUB destination STR=text POS=n [LEN=n]: a position below 1 is refused, a length of 0 or less gives nothing.
InsResult STRSUB_Handler(InsCall& call) {
  call.require_arguments(3);
  const std::string_view text = call.arg(2).after("STR=").string();
  const std::size_t start = call.arg(3).after("POS=").ordinal() - 1;
  const auto length =
      call.has_arg(4) ? static_cast<std::size_t>(std::max(call.arg(4).after("LEN=").integer(), 0)) : text.size();
  text_destination(call).store(text.substr(std::min(start, text.size()), length));
  return InsResult::Done;
}

/// Takes the next run of characters that are no delimiters off `text`.
std::string_view take_field(std::string_view& text, std::string_view delimiters) {
  text.remove_prefix(std::min(text.find_first_not_of(delimiters), text.size()));
  const std::string_view field = text.substr(0, text.find_first_of(delimiters));
  text.remove_prefix(field.size());
  return field;
}

/// STRSPLIT destination STR=text DELIM=characters POS=n: a field number of 1 or less gives the first field.
InsResult STRSPLIT_Handler(InsCall& call) {
  call.require_arguments(4);
  std::string_view rest = call.arg(2).after("STR=").string();
  const se_string delimiters = handle_str_ESC(call.arg(3).after("DELIM=").string());
  const std::int32_t position = call.arg(4).after("POS=").integer();
  std::string_view field = take_field(rest, delimiters);
  for (std::int32_t wanted = position; wanted > 1 && !field.empty(); --wanted) {
    field = take_field(rest, delimiters);
  }
  text_destination(call).store(field);
  return InsResult::Done;
}

InsResult STR2NUM_Handler(InsCall& call) {
  call.require_arguments(2);
  const se_string text = call.arg(2).string();
  const Variable target = call.arg(1).variable(kAnyNumber);
  target.store(target.holds_real() ? std::strtod(text.c_str(), nullptr)
                                   : saturate<std::int32_t>(std::strtoll(text.c_str(), nullptr, 10)));
  return InsResult::Done;
}

constexpr NamedInstruction kRows[] = {
    {"SETS", SETS_Handler},       {"STRCMP", STRCMP_Handler},     {"STRADD", STRADD_Handler},
    {"STRSUB", STRSUB_Handler},   {"STRSPLIT", STRSPLIT_Handler}, {"STRLEN", STRLEN_Handler},
    {"STR2NUM", STR2NUM_Handler},
};

}  // namespace

constinit const InstructionFamily kStringInstructions = kRows;

se_string handle_str_ESC(std::string_view text) {
  constexpr std::string_view kLetters = "abfnrtv";
  constexpr std::string_view kMeanings = "\a\b\f\n\r\t\v";
  std::array<char, kMaxStringLength> translated;
  std::size_t length = 0;
  for (std::size_t at = 0; at < text.size() && length < translated.size(); ++at) {
    char character = text[at];
    if (character == '\\') {
      if (++at == text.size()) break;
      const std::size_t letter = kLetters.find(text[at]);
      character = letter != std::string_view::npos ? kMeanings[letter] : text[at];
    }
    translated[length++] = character;
  }
  return std::string_view(translated.data(), length);
}

}  // namespace tesmar
