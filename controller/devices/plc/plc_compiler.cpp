#include <algorithm>
#include <charconv>
#include <string>

#include "controller/core/line_values.h"
#include "controller/core/main_messages.h"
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
/// Of the warnings about blank lines, which change nothing; a file of nothing else would fill the log.
constexpr int kNamedBlankLines = 10;
constexpr std::string_view kBlanks = " \t";
/// A timer's or counter's set value is a 16-bit word.
constexpr yaml::Range kConstantRange{0, 65535};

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

/// With its line end. Only the start of the text is searched, so a file of one long line costs no more than others.
std::string_view next_line(std::string_view& source) {
  const std::string_view window = source.substr(0, kLongestLine);
  std::size_t length = std::min(window.find_first_of("\r\n"), window.size() - 1) + 1;
  // A CR alone ends a line as LF and CR LF do.
  if (source[length - 1] == '\r' && source.substr(length).starts_with('\n')) ++length;
  const std::string_view line = source.substr(0, length);
  source.remove_prefix(length);
  return line;
}

/// Any run of blanks and tabs separates. Empty at the end of the line.
std::string_view next_word(std::string_view& line) {
  line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
  const std::string_view word = line.substr(0, line.find_first_of(kBlanks));
  line.remove_prefix(word.size());
  return word;
}

/// An element's number: digits of its base and nothing else, a sign allowed; one beyond any limit when it is too long.
std::optional<long long> element_number(std::string_view digits, int base) {
  const std::string_view unsigned_digits = digits.substr(digits.starts_with('-') ? 1 : 0);
  const char highest = static_cast<char>('0' + base - 1);
  if (unsigned_digits.empty() || std::ranges::any_of(unsigned_digits, [&](char c) { return c < '0' || c > highest; })) {
    return std::nullopt;
  }
  long long number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
  if (error == std::errc::result_out_of_range) return digits.starts_with('-') ? -1 : kProgramLimit;
  return number;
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
  explicit Compiler(std::string_view file) : values_(file), file_(file) {}

  PlcCompilation compile(std::string_view source) {
    if (source.empty()) kMainMessages.warning(MainMessage::FileEmpty, file_);
    while (!source.empty() && !overflow_) {
      values_.set_line(++line_);
      compile_line(next_line(source));
    }
    if (overflow_) kPlcMessages.warning(TooLarge, line_);
    if (overflow_ || faulty_) return {std::nullopt, faulty_};
    // A set value read leniently ("K12.5" as 12) runs as read, but the file does not hold what runs.
    return {std::move(program_), !values_.whole()};
  }

 private:
  void compile_line(std::string_view line) {
    if (values_.damage_if_control(line, "the PLC program does not run")) {
      faulty_ = true;
      return;
    }
    const std::string_view word = next_word(line);
    const std::string_view mnemonic = trim(word, "\r\n");
    if (mnemonic.empty() && ++blank_lines_ > kNamedBlankLines) return;
    if (word.empty()) return kPlcMessages.log(LogLevel::Debug, BlankLine, line_);
    if (mnemonic.empty()) return kPlcMessages.warning(EmptyLine, line_);
    if (const auto control = look_up(kControls, mnemonic)) return emit({kPlcNoOperand, static_cast<int>(*control)});
    if (const auto operation = look_up(kOperations, mnemonic)) return compile_operands(*operation, mnemonic, line);
    fail(UnknownMnemonic, mnemonic);
  }

  void compile_operands(PlcOperation operation, std::string_view mnemonic, std::string_view rest) {
    const std::string_view element = trim(next_word(rest), "\r\n");
    if (element.empty()) return fail(NoOperand);
    const auto* kind =
        std::ranges::find_if(kElementKinds, [&](const ElementKind& each) { return element.starts_with(each.prefix); });
    if (kind == std::end(kElementKinds)) return fail(UnknownOperand);
    // Y8 is no output: its number is not octal.
    const std::optional<long long> number = element_number(element.substr(kind->prefix.size()), kind->base);
    if (!number) return refuse("the element of " + std::string(mnemonic), element);
    if (*number < 0 || *number >= kind->count) return fail(kind->out_of_range, kind->count - 1);
    if (const auto message = refusal(operation, kind->operand)) return fail(*message);

    const long long code = static_cast<int>(operation) + static_cast<int>(kind->operand) + (*number >> 8);
    if (!plc_takes_constant(operation, kind->operand)) return emit({code, *number});
    const std::string_view constant = trim(next_word(rest), "\r\n");
    if (constant.empty()) return fail(NoConstant);
    const std::size_t faults = values_.faults();
    // After the K, which the editor writes. A value outside the word is refused, not wrapped.
    const auto value = values_.integer<long long>("the set value of " + std::string(element), constant.substr(1), 0,
                                                  kConstantRange, constant);
    if (values_.faults() != faults) faulty_ = true;
    if (!faulty_) emit({code, *number, value, value >> 8});
  }

  void refuse(const std::string& key, std::string_view text) {
    values_.refuse(key, text);
    faulty_ = true;
  }

  /// Appends the low byte of each value.
  void emit(std::initializer_list<long long> values) {
    overflow_ = program_.size() >= kProgramLimit;
    if (overflow_) return;
    for (const long long value : values) program_.push_back(static_cast<std::uint8_t>(value));
  }

  void fail(PlcMessage message, const auto&... details) {
    if (values_.count_fault()) kPlcMessages.error(message, line_, details...);
    faulty_ = true;
  }

  LineValues values_;
  std::string file_;
  PlcProgram program_;
  int line_ = 0;
  int blank_lines_ = 0;
  bool faulty_ = false;
  bool overflow_ = false;
};

}  // namespace

PlcCompilation plc_compile(std::string_view source, std::string_view file) { return Compiler(file).compile(source); }

}  // namespace tesmar
