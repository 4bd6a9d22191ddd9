#include <algorithm>
#include <cstdlib>
#include <string>

#include "controller/core/text.h"
#include "controller/devices/plc/plc.h"
#include "controller/devices/plc/plc_messages.h"
#include "controller/devices/plc/plc_program.h"

namespace tesmar {
namespace {

using enum PlcMessage;

/// No instruction begins at or beyond this byte.
constexpr std::size_t kProgramLimit = 40'000;
/// The rest of a longer line counts as the next one.
constexpr std::size_t kLongestLine = 79;

template <typename Code>
struct Mnemonic {
  std::string_view name;
  Code code;
};

constexpr Mnemonic<PlcOperation> kOperations[] = {
    {"LD", PlcOperation::Load},         {"LDI", PlcOperation::LoadInverse}, {"LDP", PlcOperation::LoadRising},
    {"LDF", PlcOperation::LoadFalling}, {"AND", PlcOperation::And},         {"ANI", PlcOperation::AndInverse},
    {"ANDP", PlcOperation::AndRising},  {"ANDF", PlcOperation::AndFalling}, {"OR", PlcOperation::Or},
    {"ORI", PlcOperation::OrInverse},   {"ORP", PlcOperation::OrRising},    {"ORF", PlcOperation::OrFalling},
    {"OUT", PlcOperation::Out},         {"TMR", PlcOperation::Out},         {"CNT", PlcOperation::Out},
    {"SET", PlcOperation::Set},         {"RST", PlcOperation::Reset},
};

constexpr Mnemonic<PlcControl> kControls[] = {
    {"ANB", PlcControl::AndBlocks},  {"ORB", PlcControl::OrBlocks},  {"MPS", PlcControl::PushBranch},
    {"MRD", PlcControl::ReadBranch}, {"MPP", PlcControl::PopBranch}, {"INV", PlcControl::Invert},
    {"NOT", PlcControl::Invert},     {"NOP", PlcControl::Nop},       {"END", PlcControl::End},
};

struct ElementKind {
  std::string_view prefix;
  PlcOperand operand;
  int base;
  int count;
  PlcMessage out_of_range;
};

constexpr ElementKind kElementKinds[] = {
    {"SM", PlcOperand::Sm, 10, kPlcRelayCount, SmOutOfRange}, {"X", PlcOperand::X, 8, kPlcPointCount, XOutOfRange},
    {"Y", PlcOperand::Y, 8, kPlcPointCount, YOutOfRange},     {"T", PlcOperand::T, 10, kPlcTimerCount, TOutOfRange},
    {"C", PlcOperand::C, 10, kPlcCounterCount, COutOfRange},  {"M", PlcOperand::M, 10, kPlcRelayCount, MOutOfRange},
};

template <typename Code, std::size_t Count>
std::optional<Code> look_up(const Mnemonic<Code> (&table)[Count], std::string_view name) {
  const auto* row = std::ranges::find(table, name, &Mnemonic<Code>::name);
  return row != std::end(table) ? std::optional(row->code) : std::nullopt;
}

/// With its line end, and up to any NUL in it.
std::string_view next_line(std::string_view& source) {
  const std::size_t length = std::min({source.find('\n'), kLongestLine - 1, source.size() - 1}) + 1;
  const std::string_view line = source.substr(0, length);
  source.remove_prefix(length);
  return field_text(line);
}

/// Only the blank separates. Empty at the end of the line.
std::string_view next_word(std::string_view& line) {
  line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
  const std::string_view word = line.substr(0, line.find(' '));
  line.remove_prefix(word.size());
  return word;
}

/// Stops at the first character that does not belong to the number; 0 if that is the first.
long long leading_number(std::string_view text, int base) {
  return std::strtoll(std::string(text).c_str(), nullptr, base);
}

/// Why the operation cannot write to such an element, if it cannot.
std::optional<PlcMessage> refusal(PlcOperation operation, PlcOperand operand) {
  const bool read_only = operand == PlcOperand::X || operand == PlcOperand::Sm;
  if (operation == PlcOperation::Out && read_only) return BadOutOperand;
  if (operation == PlcOperation::Reset && read_only) return BadResetOperand;
  if (operation == PlcOperation::Set && operand != PlcOperand::Y && operand != PlcOperand::M) return BadSetOperand;
  return std::nullopt;
}

class Compiler {
 public:
  std::optional<PlcProgram> compile(std::string_view source) {
    while (!source.empty() && !overflow_) {
      ++line_;
      compile_line(next_line(source));
    }
    if (overflow_) kPlcMessages.warning(TooLarge, line_);
    if (overflow_ || faulty_) return std::nullopt;
    return std::move(program_);
  }

 private:
  void compile_line(std::string_view line) {
    const std::string_view word = next_word(line);
    const std::string_view mnemonic = trim(word, "\r\n");
    if (word.empty()) return kPlcMessages.log(LogLevel::Debug, BlankLine, line_);
    if (mnemonic.empty()) return kPlcMessages.warning(EmptyLine, line_);
    if (const auto control = look_up(kControls, mnemonic)) return emit({kPlcNoOperand, static_cast<int>(*control)});
    if (const auto operation = look_up(kOperations, mnemonic)) return compile_operands(*operation, line);
    fail(UnknownMnemonic, mnemonic);
  }

  void compile_operands(PlcOperation operation, std::string_view rest) {
    const std::string_view element = next_word(rest);
    if (element.empty()) return fail(NoOperand);
    const auto* kind =
        std::ranges::find_if(kElementKinds, [&](const ElementKind& each) { return element.starts_with(each.prefix); });
    if (kind == std::end(kElementKinds)) return fail(UnknownOperand);
    const long long number = leading_number(element.substr(kind->prefix.size()), kind->base);
    if (number < 0 || number >= kind->count) return fail(kind->out_of_range, kind->count - 1);
    if (const auto message = refusal(operation, kind->operand)) return fail(*message);

    const long long code = static_cast<int>(operation) + static_cast<int>(kind->operand) + (number >> 8);
    if (!plc_takes_constant(operation, kind->operand)) return emit({code, number});
    const std::string_view constant = next_word(rest);
    if (constant.empty()) return fail(NoConstant);
    const long long value = leading_number(constant.substr(1), 10);  // After the K.
    emit({code, number, value, value >> 8});
  }

  /// Appends the low byte of each value.
  void emit(std::initializer_list<long long> values) {
    overflow_ = program_.size() >= kProgramLimit;
    if (overflow_) return;
    for (const long long value : values) program_.push_back(static_cast<std::uint8_t>(value));
  }

  void fail(PlcMessage message, const auto&... details) {
    kPlcMessages.error(message, line_, details...);
    faulty_ = true;
  }

  PlcProgram program_;
  int line_ = 0;
  bool faulty_ = false;
  bool overflow_ = false;
};

}  // namespace

std::optional<PlcProgram> plc_compile(std::string_view source) { return Compiler().compile(source); }

}  // namespace tesmar
