/// A parsed YAML document and a forgiving, checked view of its nodes, over libyaml.
///
/// It lives this low because the simulator reads its own settings with it. Configuration files are loaded through
/// `core/yaml.h`, which also reports what is refused here. A document belongs to the thread that parsed it, and its
/// nodes are valid while it lives.
///
/// Every number is read by one rule, whether through the field descriptions of `core/yaml_fields.h`, by hand, or in
/// the line formats (`core/line_values.h`): docs/file-formats.md gives it to the operator.
/// - a number is written in decimal, as the controller writes it: an optional sign, digits with an optional point and
///   fraction, an optional exponent ("-12", "0.5", ".5", "1e+308"); a whole number also in hexadecimal after "0x",
///   as codes and masks are ("0x99998888"); YAML's and C's words for an infinity (".inf", "-inf") stand for one where
///   a key holds one. A text is the same number wherever it is read; where an integer belongs, one with a point or
///   an exponent is read leniently and cut towards zero ("12.5" is 12, "1e3" is 1000);
/// - a hexadecimal real ("0x1p4"), octal and binary ("0o17", "0b11") are no numbers, and neither is NaN nor a number
///   beyond the largest double ("1e400"). One below the smallest ("1e-400") is 0, the nearest double;
/// - a value that is not what its key holds (a word where a number belongs, NaN, an infinity where none is meant, a
///   value outside the key's range) is refused: the reader gets its fallback, the key's default. So is a scalar that
///   YAML makes a text whatever it spells, where a number belongs: one tagged as a text (`!!str -127.2345`) and a
///   block text (`|` or `>`);
/// - a lenient reading that had to bend the text ("12.5" read as an integer, a number followed by a word, a count too
///   large for its type) keeps what it has always produced, but the file was not read as written (`refused`), and
///   its loader keeps it before a save writes the reading over its text;
/// - either way the value is reported once, naming the document's file, the key's path and the text as written, and
///   the document remembers it, so that a loader can tell whether a part of its file was sound:
///
///   const yaml::Document document = yaml::load("../config/motion.yml");
///   const yaml::Node robot = document["robot"];
///   joint.pos_max = robot["joints"].items()[4]["pos_max"].to_double(joint.pos_max, {.min = -10, .max = 10});
///   if (robot.refused()) ...  // some value at or below "robot" was refused or bent
///
/// A file that must be used exactly as written (one that describes a machine) asks for it with `demand_exact`: there
/// what would be read leniently is refused instead.
///
/// The shape is read by the same rule. A key written twice in one mapping, at any level, is refused where the
/// document is parsed: neither value is used. So is a file of more than one document, a second one before or after
/// the real one: the whole file is malformed, named by the line where the second document begins. A node of another
/// kind than its reader expects (`Node::expect`), a null where a value belongs, and a key that a mapping with fixed
/// keys does not know (`Node::refuse`) are refused and reported with their key path too. A node refused for its shape
/// reads as missing, and it and every node that holds it count as unused. The field descriptions of
/// `core/yaml_fields.h` expect their shapes themselves.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controller/platform/kept_file.h"

namespace tesmar::yaml {

struct DocumentState;

/// The values a number may hold, both ends included. An infinity passes only where it is meant, and inside the ends.
struct Range {
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
  bool infinite = false;  ///< ".inf" and "-.inf" are values of this key.
};

/// How a value was read when it was not read as written.
enum class Verdict {
  Refused,     ///< Not a value of its key: the fallback was used.
  OutOfRange,  ///< A number outside its key's range: the fallback was used.
  Bent,        ///< Read leniently, as `reading`.
  /// Once a document has named `kNamedRefusals` values, the next one only says that more follow; the rest are counted
  /// in silence, so that one file cannot push every other message out of the log.
  Unnamed,
  WrongShape,  ///< A node of another kind than `expected`: a map, a list or a value.
  Null,        ///< Nothing where `expected` belongs.
  Duplicate,   ///< A key written twice in its mapping; `reading` holds the lines of both.
  Unknown,     ///< A key that its mapping, whose keys are fixed, does not know.
  Unusable,    ///< A value that its reader cannot use, for the reason in `reading`; its text is not shown.
  Text,        ///< A text where a number belongs, whatever it spells; `reading` holds its mark ("!!str", "|").
  Foreign,     ///< A top whose keys are all unknown to its reader: the file holds another one's content.
};

inline constexpr std::size_t kNamedRefusals = 10;

/// What is reported of a value that was not read as written. The views live only for the call.
struct Refusal {
  std::string_view file;  ///< The document's file; empty for a text parsed without one.
  std::string_view key;   ///< Its path: "robot.joints[5].pos_max", a record counted by its "id" or from 1.
  std::string_view text;  ///< The value as written.
  Verdict verdict;
  std::string_view reading;  ///< What a bent reading produced.
  Range range;
  std::string_view expected;  ///< What belongs where a shape was refused: "a map", "a list" or "a value".
  std::string_view found;     ///< What stands there instead.
};

/// Called for every value refused or bent, once per value, on the reading thread. Without a hook nothing is said, but
/// the documents still remember. The layer that logs installs it before any file is read.
using RefusalHook = void (*)(const Refusal&);
void set_refusal_hook(RefusalHook hook);

/// What became of a file that was not used.
enum class Damage {
  Kept,        ///< It does not parse and has been kept as "<file>.bad".
  NotKept,     ///< It does not parse, and no copy of it could be kept.
  Unreadable,  ///< It cannot be read at all (`error` says why), so there is nothing to keep.
  SetAside,    ///< It cannot be read at all, and what stood at its name has been renamed "<file>.bad".
  LeadsOut,    ///< What stands at its name, or its folder, leads out of the cell, and is not followed.
  NotWritten,  ///< A log that the system does not let be written (`error` says why); it is tried again.
  NotRotated,  ///< A log past its bound that cannot be moved to its older name (`error` says why); it is begun anew.
};

/// Called for every file that `Document::load` finds damaged or cannot read, on the reading thread, and for a log of
/// `log_file.h` that is not one, on the writing thread.
using DamageHook = void (*)(std::string_view file, std::string_view error, Damage damage);
void set_damage_hook(DamageHook hook);
void report_damage(std::string_view file, std::string_view error, Damage damage);

/// What a reader expects at a node. A text is a value of which a null reads as the empty text.
enum class Kind { Map, List, Value, Text };

/// What a file of no bytes at all (a byte-order mark aside) is to its reader.
enum class Emptied {
  Damaged,  ///< Cut short: it holds no keys, so it does not parse.
  /// Emptied to clear it, where that is how a client clears the file: it loads, holds nothing and gives the reader's
  /// defaults, as a missing one does, but it stands there, written anew.
  Cleared,
};

/// Passes a refusal met outside any document, in a file of another format, to the hook.
void report_refusal(const Refusal& refusal);

/// One number written as text, read by the rule above: the value, and the verdict unless it was read as written.
template <class T>
struct Reading {
  T value;  ///< The fallback where the text was refused.
  std::optional<Verdict> verdict;
  std::string bent_to;  ///< What a bent reading produced.
};

/// The rule above, for a text outside any document: what a number of the line formats, or given to a setter as a text,
/// is read as.
Reading<double> read_real(std::string_view written, double fallback, Range range = {});
/// "12.5" reads as 12, "1e3" as 1000, and a value beyond `lowest` or `highest` saturates, all bent.
Reading<std::int64_t> read_integer(std::string_view written, std::int64_t fallback, Range range, std::int64_t lowest,
                                   std::int64_t highest);

/// A node that is missing, or of another kind than asked for, reads as empty: no chain of look-ups can fail.
class Node {
 public:
  Node() = default;

  /// False for a missing node and for one that has been refused.
  explicit operator bool() const;
  bool is_scalar() const;
  bool is_mapping() const;

  /// The value of a mapping's key. A key written twice gives the first, which is refused and reads as missing.
  Node operator[](std::string_view key) const;
  std::vector<std::pair<std::string_view, Node>> entries() const;
  std::vector<Node> items() const;

  std::string_view text() const;

  /// The number the text holds. A missing node gives the fallback without a word; a refused value gives it too.
  /// Integers saturate at the limits of their type, and "12.5" reads as 12 (reported as bent).
  double to_double(double fallback = 0, Range range = {}) const;
  std::int32_t to_int(std::int32_t fallback = 0, Range range = {}) const { return to<std::int32_t>(fallback, range); }
  std::int64_t to_int64(std::int64_t fallback = 0, Range range = {}) const { return to<std::int64_t>(fallback, range); }
  template <class T>
  T to(T fallback, Range range = {}) const {
    using Limits = std::numeric_limits<T>;
    constexpr auto kHighest = std::numeric_limits<std::int64_t>::max();
    const std::int64_t highest = std::cmp_greater(Limits::max(), kHighest) ? kHighest : Limits::max();
    return static_cast<T>(integer(static_cast<std::int64_t>(fallback), range, Limits::min(), highest));
  }

  /// Whether the node is of the kind its reader expects. A missing node is; a refused one is not. A node of another
  /// kind, or a null where a map, list or value belongs, is refused and reported. A text that is meant to be empty is
  /// written in quotes.
  bool expect(Kind kind) const;
  /// Refuses the node and reports it, so that it reads as missing: `Verdict::Unknown` for a key that its mapping does
  /// not know, `Verdict::Unusable` with the reason for a value that a reader checks by itself.
  void refuse(Verdict verdict, std::string_view reading = {}) const;

  /// Whether a value at or below this node has been refused or bent so far.
  bool refused() const;
  /// The same without the bent: whether a fallback stands in for a value at or below this node.
  bool unused() const;
  /// Whether this very node stands refused, not one below it: a duplicate, a wrong shape or a refused value.
  bool unused_itself() const;
  /// Where this node stands in its document, as a refusal names it; empty for the root.
  std::string path() const;

 private:
  friend class Document;
  friend struct DocumentState;
  Node(DocumentState* document, int id) : document_(document), id_(id) {}

  std::int64_t integer(std::int64_t fallback, Range range, std::int64_t lowest, std::int64_t highest) const;
  /// Whether YAML makes this scalar a text whatever it spells: tagged as one, or a block text.
  bool is_text() const;
  /// How a text is marked ("!!str", "|"), or nothing.
  std::string_view text_mark() const;
  /// Whether the node is a scalar that may spell a number; if not, it is reported as refused.
  bool holds_number_text(Range range) const;
  /// Reports a reading that was not as written, and gives the value to use.
  template <class T>
  T verdict_on(const Reading<T>& reading, T fallback, Range range) const;
  void report(Verdict verdict, std::string_view reading, Range range, std::string_view expected = {}) const;

  DocumentState* document_ = nullptr;
  int id_ = 0;
};

class Document {
 public:
  enum class Status {
    Loaded,
    Missing,
    Malformed,   ///< It does not parse, or its top is of another kind than its reader expects.
    Unreadable,  ///< It is not a regular file, or larger than its bound: `error` says which.
    Ended,       ///< The process was told to end while it was read.
  };

  /// Deeper nesting than this is damage, refused before it costs time: no file of the controller comes near it.
  static constexpr int kMaxDepth = 64;

  Document() = default;  ///< A missing one.
  /// Its one document; a text of more than one is malformed. `file` names it in reports.
  static Document parse(std::string_view text, std::string_view file = {});
  /// As `parse`, for a whole file, which holds a mapping, or a list where `top` says so: one that is emptied or cut
  /// short has no root, or a scalar, unless `emptied` clears it and it holds no bytes.
  static Document parse_file(std::string_view text, std::string_view file, Kind top = Kind::Map,
                             Emptied emptied = Emptied::Damaged);
  static Document malformed(std::string error);

  /// Reads and parses a file the controller keeps (`platform/kept_file.h`), and reports by the damage hook what
  /// cannot be read or does not parse; one that does not parse is kept as "<path>.bad" first. Missing, it is empty.
  static Document load(std::string_view path, Kind top = Kind::Map, std::size_t bound = platform::kSettingsFileBound,
                       Emptied emptied = Emptied::Damaged);

  Status status() const { return status_; }
  explicit operator bool() const { return status_ == Status::Loaded; }
  /// Malformed or unreadable: the file stood there but gave nothing.
  bool damaged() const { return status_ == Status::Malformed || status_ == Status::Unreadable; }
  /// Why it is malformed, with the line.
  const std::string& error() const { return error_; }

  Node root() const;
  Node operator[](std::string_view key) const { return root()[key]; }

  /// How many of its values have been refused or bent so far.
  std::size_t refusals() const;
  bool refused() const { return refusals() != 0; }
  /// Whether a fallback stands in for some value of it: the file was not used whole.
  bool unused() const { return root().unused(); }
  /// From here on a value that would be read leniently is refused, for a file of which every value must be read as
  /// written. Call it before reading.
  void demand_exact() const;

  /// Keeps the file as it was read as "<path>.bad" (`platform::keep_bad_copy`), for a loaded file that was not used
  /// whole; call it before anything can save over the file. False when nothing was kept: nobody may then say it was.
  bool keep_bad_copy() const;
  /// Whether this file, or the malformed one that `load` found, has been kept as "<path>.bad".
  bool bad_copy_kept() const { return *bad_kept_; }
  /// The file it was loaded from, as its reports name it.
  const std::string& path() const { return path_; }

 private:
  Status status_ = Status::Missing;
  std::string error_;
  std::shared_ptr<DocumentState> document_;
  std::shared_ptr<const platform::KeptFile> file_;  ///< A loaded file as it was read, for its ".bad" copy.
  std::string path_;
  std::shared_ptr<bool> bad_kept_ = std::make_shared<bool>(false);
};

/// A file whose top is a map holding keys, none of which `knows` accepts, is not this file but another one's content:
/// its root is refused as a whole and reported with its file, so that it reads as empty and counts as not used, and
/// its loader then keeps it as "<path>.bad". One that holds some key of its own loads as ever, unknown keys and all; an
/// empty one is empty. Call it before reading. True when the file was refused.
bool refuse_foreign(const Document& document, const std::function<bool(std::string_view)>& knows);
/// The same for a reader that knows these keys at the top.
bool refuse_foreign(const Document& document, std::initializer_list<std::string_view> keys);

}  // namespace tesmar::yaml
