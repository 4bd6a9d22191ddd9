// Operands: the tokens that name a variable, an I/O point, a register, a relay or a frame, and the
// literals. The readers here log nothing and answer nothing for text that they cannot read; a
// handler normally reaches them through Argument (instruction.h), which also reports the failure.
//
// For code that holds the engine lock.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "controller/script/engine/variables.h"

namespace tesmar {

enum class se_data_type_enum {
  None,  ///< A number, kON, OFF or any other word.
  B,
  I,
  D,
  P,
  S,
  CLOCK,
  LB,
  LI,
  LD,
  LP,
  LS,
  DI,
  DO,
  GI,
  GO,
  AI,
  AO,
  SR,
  R,
  SM,
  M,
  TOOL,
  USER,
  LOAD,
  StringLiteral,
};

/// A named operand with its indirect indexes resolved: `P[I[5].3]` is {P, value of I[5], 3}.
struct Operand {
  /// Whether the index, and the element if there is one, exist. TOOL[0], USER[0] and LOAD[0] (the
  /// all-zero records) exist only as a whole.
  bool in_range() const;

  se_data_type_enum type = se_data_type_enum::None;
  int index = 0;               ///< As in the program: from 0 for SR, R, SM and M, otherwise from 1.
  std::optional<int> element;  ///< Field of a point, frame or load, or bit of a register; from 1.
};

/// The kind of an operand, from its first characters alone.
se_data_type_enum se_query_ins_data_type(std::string_view text);

/// "B", "LP", "TOOL": how program text writes a kind.
std::string_view se_data_type_name(se_data_type_enum type);

/// Kind, index and element of any named operand. Their range is not checked.
std::optional<Operand> se_query_ins_index(const Scope& scope, std::string_view text);

/// A numeric operand truncated toward zero, ON, OFF, or the integer that the text begins with.
/// Elements of TOOL, USER and LOAD read only as reals.
std::optional<std::int32_t> se_query_ins_int(const Scope& scope, std::string_view text);

/// A numeric operand, ON, OFF or a literal. A literal without a "." reads as an integer.
std::optional<double> se_query_ins_float(const Scope& scope, std::string_view text);

/// P[n], LP[n] or a point literal.
std::optional<rpc_se_point> se_query_ins_point(const Scope& scope, std::string_view text);

/// S[n], LS[n] or a literal without its quotes. The view is of the variable or of `text` itself.
std::optional<std::string_view> se_query_ins_string(const Scope& scope, std::string_view text);

/// TOOL[n], USER[n], LOAD[n]; index 0 is the all-zero record.
std::optional<rpc_se_tool> se_query_ins_tool(const Scope& scope, std::string_view text);
std::optional<rpc_se_user> se_query_ins_user(const Scope& scope, std::string_view text);
std::optional<rpc_se_load> se_query_ins_load(const Scope& scope, std::string_view text);

/// The destinations that an instruction accepts; combine them with `|`.
enum class Accept : unsigned {
  Boolean = 1U << 0,       ///< B, LB
  Integer = 1U << 1,       ///< I, LI
  Real = 1U << 2,          ///< D, LD
  String = 1U << 3,        ///< S, LS
  Point = 1U << 4,         ///< P, LP as a whole
  PointElement = 1U << 5,  ///< P[n.e], LP[n.e]
  FrameElement = 1U << 6,  ///< TOOL[n.e], USER[n.e]
  Register = 1U << 7,      ///< R[n]
  RegisterBit = 1U << 8,   ///< R[n.b]
  Relay = 1U << 9,         ///< M
  DigitalOutput = 1U << 10,
  GroupOutput = 1U << 11,
  AnalogOutput = 1U << 12,
};

constexpr Accept operator|(Accept a, Accept b) {
  return static_cast<Accept>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// Whether some form of this kind of operand is among the accepted ones.
bool accepts_type(Accept accepted, se_data_type_enum type);

/// For a store into a variable that a data file keeps (D, the coordinates of P, the elements of TOOL and USER): fails
/// the line with a message that names the variable where a value is NaN or infinite, which the file cannot give back,
/// so that the variable keeps what it held. Nothing is checked for any other kind.
void require_finite_to_keep(const Operand& operand, std::span<const double> values);

/// A destination that is known to exist. Every store into a global table has that table saved.
/// It may be kept beyond its line (a pulse does), for as long as its frame lives.
class Variable {
 public:
  /// Nothing when the text names no accepted destination or one out of range.
  static std::optional<Variable> find(const Scope& scope, std::string_view text, Accept accepted);

  const Operand& operand() const { return operand_; }
  Accept kind() const { return kind_; }  ///< The one accepted form that it matched.
  /// D, LD and the coordinates of points and frames; all other numeric destinations hold integers.
  bool holds_real() const;

  /// The stored number: a boolean's byte as it is, a register signed. 0 for a string or whole point.
  double value() const;
  /// Only of Accept::String, and of Accept::Point or Accept::PointElement.
  std::string_view string() const;
  const rpc_se_point& point() const;

  /// A real destination takes the value. All others take it truncated toward zero (saturating, NaN
  /// as 0): a boolean or register bit as "not 0", a register its low 16 bits, a relay, DO or GO its
  /// low 8 bits.
  /// A register or output that is kept across restarts is written only once it is kept: one that cannot be kept stays
  /// as it was, and the line fails (`LineFailure`).
  void store(double value) const;
  /// The same, but a global table is not marked for saving, and a register or output is written at once and kept by
  /// its owner's next pass: for what is no line's own result, as a pulse's end.
  void store_unsaved(double value) const;
  /// Only into Accept::String (cut to 1023 characters), and into Accept::Point.
  void store(std::string_view text) const;
  void store(const rpc_se_point& point) const;
  void store_unsaved(const rpc_se_point& point) const;

 private:
  Variable(const Scope& scope, const Operand& operand, Accept kind)
      : globals_(&scope.globals), frame_(&scope.frame), operand_(operand), kind_(kind) {}
  Scope scope() const { return {*globals_, *frame_}; }
  void mark_modified() const;

  se_global_stack* globals_;
  se_local_stack* frame_;
  Operand operand_;
  Accept kind_;
};

}  // namespace tesmar
