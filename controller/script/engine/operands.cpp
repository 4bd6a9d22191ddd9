#include "controller/script/engine/operands.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "controller/core/format.h"
#include "controller/core/line_values.h"
#include "controller/core/numbers.h"
#include "controller/core/registers.h"
#include "controller/devices/io/io.h"
#include "controller/devices/io/retained_outputs.h"
#include "controller/devices/plc/plc.h"
#include "controller/script/engine/instruction.h"
#include "controller/script/engine/records.h"
#include "controller/script/engine/text_scanner.h"

namespace tesmar {
namespace {

using enum se_data_type_enum;

constexpr int kRegisterBits = 16;
constexpr Accept kNever{};

struct OperandKind {
  std::string_view name;
  int first_index = 0;
  int last_index = -1;
  int elements = 0;
  Accept as_whole = kNever;  ///< What it is as a destination.
  Accept as_element = kNever;
};

/// By se_data_type_enum.
constexpr OperandKind Kinds[] = {
    {},
    {"B", 1, kGlobalCount, 0, Accept::Boolean},
    {"I", 1, kGlobalCount, 0, Accept::Integer},
    {"D", 1, kGlobalCount, 0, Accept::Real},
    {"P", 1, kPointCount, kPointElements, Accept::Point, Accept::PointElement},
    {"S", 1, kStringCount, 0, Accept::String},
    {"CLOCK", 1, kClockCount},
    {"LB", 1, kLocalCount, 0, Accept::Boolean},
    {"LI", 1, kLocalCount, 0, Accept::Integer},
    {"LD", 1, kLocalCount, 0, Accept::Real},
    {"LP", 1, kPointCount, kPointElements, Accept::Point, Accept::PointElement},
    {"LS", 1, kStringCount, 0, Accept::String},
    {"DI", 1, kIoDigitalCount},
    {"DO", 1, kIoDigitalCount, 0, Accept::DigitalOutput},
    {"GI", 1, kIoGroupCount},
    {"GO", 1, kIoGroupCount, 0, Accept::GroupOutput},
    {"AI", 1, kIoAnalogCount},
    {"AO", 1, kIoAnalogCount, 0, Accept::AnalogOutput},
    {"SR", 0, kSystemRegisters - 1, kRegisterBits},
    {"R", 0, kUserRegisters - 1, kRegisterBits, Accept::Register, Accept::RegisterBit},
    {"SM", 0, kPlcRelayCount - 1},
    {"M", 0, kPlcRelayCount - 1, 0, Accept::Relay},
    {"TOOL", 0, kFrameCount, kFrameElements, kNever, Accept::FrameElement},
    {"USER", 0, kFrameCount, kFrameElements, kNever, Accept::FrameElement},
    {"LOAD", 0, kFrameCount, kFrameElements},
    {},
};
static_assert(std::size(Kinds) == static_cast<std::size_t>(StringLiteral) + 1);

constexpr const OperandKind& kind_of(se_data_type_enum type) { return Kinds[static_cast<std::size_t>(type)]; }
constexpr bool is_register(se_data_type_enum type) { return type == SR || type == R; }
constexpr bool is_frame_or_load(se_data_type_enum type) { return type == TOOL || type == USER || type == LOAD; }
constexpr bool overlap(Accept a, Accept b) { return (static_cast<unsigned>(a) & static_cast<unsigned>(b)) != 0; }

// The functions that take an Operand expect it to be in range.

rpc_se_point& point_of(const Scope& scope, const Operand& operand) {
  return (operand.type == P ? scope.globals.P : scope.frame.LP)[operand.index - 1];
}

se_string& string_of(const Scope& scope, const Operand& operand) {
  return (operand.type == S ? scope.globals.S : scope.frame.LS)[operand.index - 1];
}

/// The storage of an operand that holds a real number, else null.
double* real_of(const Scope& scope, const Operand& operand) {
  const int i = operand.index - 1;
  const int e = operand.element.value_or(0) - 1;
  switch (operand.type) {
    case D: return &scope.globals.D[i];
    case LD: return &scope.frame.LD[i];
    case CLOCK: return &scope.globals.CLOCK[i].value;
    case P:
    case LP: return e >= 0 && e < PointCoordinates ? &point_coordinate(point_of(scope, operand), e) : nullptr;
    case TOOL: return e >= 0 ? fields_of(scope.globals.TOOL[i].pose)[e] : nullptr;
    case USER: return e >= 0 ? fields_of(scope.globals.USER[i].pose)[e] : nullptr;
    case LOAD: return e >= 0 ? fields_of(scope.globals.LOAD[i])[e] : nullptr;
    default: return nullptr;
  }
}

/// The same for a 32-bit integer.
std::int32_t* integer_of(const Scope& scope, const Operand& operand) {
  const int field = operand.element.value_or(0) - 1 - PointCoordinates;
  switch (operand.type) {
    case I: return &scope.globals.I[operand.index - 1];
    case LI: return &scope.frame.LI[operand.index - 1];
    case P:
    case LP: return field >= 0 ? point_integers(point_of(scope, operand))[field] : nullptr;
    default: return nullptr;
  }
}

std::uint8_t& byte_of(const Scope& scope, const Operand& operand) {
  return operand.type == B ? scope.globals.B[operand.index - 1] : scope.frame.LB[operand.index - 1];
}

/// Whether the operand is kept in a data file, whose reader takes back finite numbers only: a global real, a coordinate
/// of a global point, an element of a tool or user frame. The local ones hold NaN and infinity as they come.
bool keeps_only_finite(se_data_type_enum type) { return type == D || type == P || type == TOOL || type == USER; }

/// "D[5]", "TOOL[3.2]", as a program names it.
std::string name_of(const Operand& operand) {
  std::string name = std::string(se_data_type_name(operand.type)) + "[" + std::to_string(operand.index);
  if (operand.element) name += "." + std::to_string(*operand.element);
  return name + "]";
}

int register_value(const Operand& operand) {
  const std::uint16_t word = *(operand.type == SR ? sys_reg_read_sys(operand.index) : sys_reg_read_user(operand.index));
  return operand.element ? (word >> (*operand.element - 1)) & 1 : static_cast<std::int16_t>(word);
}

/// Nothing for strings and whole records.
std::optional<double> numeric_value(const Scope& scope, const Operand& operand) {
  if (const std::int32_t* integer = integer_of(scope, operand)) return *integer;
  if (const double* real = real_of(scope, operand)) return *real;
  switch (operand.type) {
    case B:
    case LB: return byte_of(scope, operand) != 0;
    case DI: return io_read_ext_di(operand.index - 1);
    case DO: return io_read_ext_do(operand.index - 1);
    case GI: return io_read_ext_gi(operand.index - 1);
    case GO: return io_read_ext_go(operand.index - 1);
    case AI: return io_read_ext_ai(operand.index - 1);
    case AO: return io_read_ext_ao(operand.index - 1);
    case SR:
    case R: return register_value(operand);
    case SM: return plc_get_sm(operand.index);
    case M: return plc_get_m(operand.index);
    default: return std::nullopt;
  }
}

/// What stands in the place of an index: a number, or I[m], LI[m] or R[m].
struct IndexPart {
  std::optional<int> value;  ///< Nothing when m is out of range.
  bool from_register = false;
};

std::optional<IndexPart> read_index_part(const Scope& scope, TextScanner& scanner) {
  std::int32_t number = 0;
  if (scanner.read(number)) return IndexPart{number};

  const se_data_type_enum type = se_query_ins_data_type(scanner.rest());
  if (type != I && type != LI && type != R) return std::nullopt;
  scanner.skip(kind_of(type).name);
  if (!scanner.skip("[") || !scanner.read(number)) return std::nullopt;
  scanner.skip("]");
  const Operand source{type, number, {}};
  if (!source.in_range()) return IndexPart{};
  return IndexPart{type == R ? register_value(source) : *integer_of(scope, source), type == R};
}

/// The operand of a whole record: an element after its index is not looked at.
std::optional<Operand> whole_record(const Scope& scope, std::string_view text, se_data_type_enum global,
                                    se_data_type_enum local) {
  std::optional<Operand> operand = se_query_ins_index(scope, text);
  if (!operand || (operand->type != global && operand->type != local)) return std::nullopt;
  operand->element.reset();
  return operand->in_range() ? operand : std::nullopt;
}

template <typename Record, std::size_t N>
std::optional<Record> frame_record(const Scope& scope, std::string_view text, se_data_type_enum type,
                                   const std::array<Record, N>& table) {
  const std::optional<Operand> operand = whole_record(scope, text, type, type);
  if (!operand) return std::nullopt;
  return operand->index == 0 ? Record{} : table[operand->index - 1];
}

std::optional<double> named_value(const Scope& scope, std::string_view text) {
  const std::optional<Operand> operand = se_query_ins_index(scope, text);
  return operand && operand->in_range() ? numeric_value(scope, *operand) : std::nullopt;
}

template <typename Number>
std::optional<Number> literal(std::string_view text) {
  if (text == "ON") return 1;
  if (text == "OFF") return 0;
  Number number = 0;
  return TextScanner(text).read(number) ? std::optional(number) : std::nullopt;
}

}  // namespace

bool Operand::in_range() const {
  const OperandKind& kind = kind_of(type);
  if (index < kind.first_index || index > kind.last_index) return false;
  if (!element) return true;
  return *element >= 1 && *element <= kind.elements && (index > 0 || is_register(type));
}

se_data_type_enum se_query_ins_data_type(std::string_view text) {
  if (text.starts_with('"')) return StringLiteral;
  const std::size_t bracket = text.find('[');
  if (bracket == 0 || bracket == std::string_view::npos) return None;
  const std::string_view name = text.substr(0, bracket);
  for (std::size_t type = 0; type < std::size(Kinds); ++type) {
    if (Kinds[type].name == name) return static_cast<se_data_type_enum>(type);
  }
  return None;
}

std::string_view se_data_type_name(se_data_type_enum type) { return kind_of(type).name; }

std::optional<Operand> se_query_ins_index(const Scope& scope, std::string_view text) {
  const se_data_type_enum type = se_query_ins_data_type(text);
  if (type == None || type == StringLiteral) return std::nullopt;
  TextScanner scanner(text.substr(kind_of(type).name.size() + 1));
  const std::optional<IndexPart> index = read_index_part(scope, scanner);
  if (!index || !index->value) return std::nullopt;

  Operand operand{type, *index->value, {}};
  if (kind_of(type).elements == 0) return operand;
  // A register's bit has only the dot form, and neither part of it may come from a register.
  if (!scanner.skip(".") && (is_register(type) || !scanner.skip("]["))) return operand;
  const std::optional<IndexPart> element = read_index_part(scope, scanner);
  if (!element || (is_register(type) && (index->from_register || element->from_register))) return operand;
  if (!element->value) return std::nullopt;
  operand.element = element->value;
  return operand;
}

std::optional<std::int32_t> se_query_ins_int(const Scope& scope, std::string_view text) {
  const se_data_type_enum type = se_query_ins_data_type(text);
  if (type == None) return literal<std::int32_t>(text);
  if (is_frame_or_load(type)) return std::nullopt;
  const std::optional<double> value = named_value(scope, text);
  return value ? std::optional(saturate<std::int32_t>(*value)) : std::nullopt;
}

std::optional<double> se_query_ins_float(const Scope& scope, std::string_view text) {
  if (se_query_ins_data_type(text) != None) return named_value(scope, text);
  if (text.find('.') != std::string_view::npos) return literal<double>(text);
  const std::optional<std::int64_t> integer = literal<std::int64_t>(text);
  return integer ? std::optional(static_cast<double>(*integer)) : std::nullopt;
}

std::optional<rpc_se_point> se_query_ins_point(const Scope& scope, std::string_view text) {
  if (const std::optional<Operand> operand = whole_record(scope, text, P, LP)) return point_of(scope, *operand);
  return parse_point_literal(text);
}

std::optional<std::string_view> se_query_ins_string(const Scope& scope, std::string_view text) {
  if (const std::optional<Operand> operand = whole_record(scope, text, S, LS)) return string_of(scope, *operand).view();
  if (text.size() < 2 || !text.starts_with('"')) return std::nullopt;
  text.remove_prefix(1);
  if (text.ends_with('"')) text.remove_suffix(1);
  return text.size() <= kMaxStringLength ? std::optional(text) : std::nullopt;
}

std::optional<rpc_se_tool> se_query_ins_tool(const Scope& scope, std::string_view text) {
  return frame_record(scope, text, TOOL, scope.globals.TOOL);
}

std::optional<rpc_se_user> se_query_ins_user(const Scope& scope, std::string_view text) {
  return frame_record(scope, text, USER, scope.globals.USER);
}

std::optional<rpc_se_load> se_query_ins_load(const Scope& scope, std::string_view text) {
  return frame_record(scope, text, LOAD, scope.globals.LOAD);
}

bool accepts_type(Accept accepted, se_data_type_enum type) {
  return overlap(accepted, kind_of(type).as_whole | kind_of(type).as_element);
}

std::optional<Variable> Variable::find(const Scope& scope, std::string_view text, Accept accepted) {
  std::optional<Operand> operand = se_query_ins_index(scope, text);
  if (!operand) return std::nullopt;
  const OperandKind& kind = kind_of(operand->type);
  // Where only whole points are accepted P[1.2] names P[1]; a bit never stands for its register.
  if (!overlap(accepted, kind.as_element) && !is_register(operand->type)) operand->element.reset();
  const Accept form = operand->element ? kind.as_element : kind.as_whole;
  if (!overlap(accepted, form) || !operand->in_range()) return std::nullopt;
  return Variable(scope, *operand, form);
}

bool Variable::holds_real() const { return real_of(scope(), operand_) != nullptr; }

double Variable::value() const {
  return kind_ == Accept::Boolean ? byte_of(scope(), operand_) : numeric_value(scope(), operand_).value_or(0);
}

std::string_view Variable::string() const { return string_of(scope(), operand_).view(); }

const rpc_se_point& Variable::point() const { return point_of(scope(), operand_); }

void Variable::store(double value) const {
  const std::int32_t whole = saturate<std::int32_t>(value);
  switch (kind_) {
    case Accept::Register:
      if (!sys_reg_keep_user(operand_.index, whole)) throw LineFailure{};
      return;
    case Accept::RegisterBit:
      if (!sys_reg_keep_user_bit(operand_.index, *operand_.element, whole != 0)) throw LineFailure{};
      return;
    case Accept::DigitalOutput:
      if (!io_keep_ext_do(operand_.index - 1, static_cast<std::uint8_t>(whole) != 0)) throw LineFailure{};
      return;
    case Accept::GroupOutput:
      if (!io_keep_ext_go(operand_.index - 1, static_cast<std::uint8_t>(whole))) throw LineFailure{};
      return;
    default: store_unsaved(value); mark_modified();
  }
}

void Variable::store_unsaved(double value) const {
  if (double* real = real_of(scope(), operand_)) {
    require_finite_to_keep(operand_, std::array{value});
    *real = value;
    return;
  }
  const std::int32_t whole = saturate<std::int32_t>(value);
  const auto low_byte = static_cast<std::uint8_t>(whole);
  switch (kind_) {
    case Accept::Boolean: byte_of(scope(), operand_) = whole != 0; break;
    case Accept::Integer:
    case Accept::PointElement: *integer_of(scope(), operand_) = whole; break;
    case Accept::Register: sys_reg_write_user(operand_.index, whole); break;
    case Accept::RegisterBit: sys_reg_write_user_bit(operand_.index, *operand_.element, whole != 0); break;
    case Accept::Relay: plc_set_m(operand_.index, low_byte != 0); break;
    case Accept::DigitalOutput: io_write_ext_do(operand_.index - 1, low_byte != 0); break;
    case Accept::GroupOutput: io_write_ext_go(operand_.index - 1, low_byte); break;
    case Accept::AnalogOutput: io_write_ext_ao(operand_.index - 1, whole); break;
    default: break;
  }
}

void Variable::store(std::string_view text) const {
  const se_string stored(text);  // Through a copy: the text may be part of this variable.
  // The file keeps a text as a line of its own, which a line break would end and a control character spoil.
  const std::string_view kept = stored.view();
  const auto control =
      std::ranges::find_if(kept, [](char c) { return c == '\r' || c == '\n' || is_control_character(c); });
  if (operand_.type == S && control != kept.end()) {
    fail_line(SeMsg::StoreNotText, name_of(operand_).c_str(), static_cast<unsigned char>(*control));
  }
  string_of(scope(), operand_) = stored;
  mark_modified();
}

void Variable::store(const rpc_se_point& point) const {
  store_unsaved(point);
  mark_modified();
}

void Variable::store_unsaved(const rpc_se_point& point) const {
  rpc_se_point stored = point;
  std::array<double, PointCoordinates> coordinates{};
  for (int i = 0; i < PointCoordinates; ++i) coordinates[static_cast<std::size_t>(i)] = point_coordinate(stored, i);
  require_finite_to_keep(operand_, coordinates);
  point_of(scope(), operand_) = stored;
}

void require_finite_to_keep(const Operand& operand, std::span<const double> values) {
  if (!keeps_only_finite(operand.type)) return;
  const auto found = std::ranges::find_if(values, [](double value) { return !std::isfinite(value); });
  if (found != values.end()) {
    fail_line(SeMsg::StoreNotFinite, name_of(operand).c_str(), format_text<16>("%g", *found).c_str());
  }
}

void Variable::mark_modified() const {
  switch (operand_.type) {
    case B: return se_set_global_B_modified();
    case I: return se_set_global_I_modified();
    case D: return se_set_global_D_modified();
    case P: return se_set_global_P_modified();
    case S: return se_set_global_S_modified();
    case TOOL:
    case USER: return se_set_TUL_modified();
    default: return;
  }
}

}  // namespace tesmar
