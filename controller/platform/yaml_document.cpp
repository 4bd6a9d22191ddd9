#include "controller/platform/yaml_document.h"

#include <yaml.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>

#include "controller/platform/trial_read.h"

namespace tesmar::yaml {

/// Where a node was met: its parent, and the key node or position (from 1) it holds there.
struct Origin {
  int parent = 0;
  int key = 0;
  int position = 0;
};

struct DocumentState {
  yaml_document_t document{};
  std::string file;
  std::vector<Origin> origins;      ///< By node id.
  std::vector<bool> is_refused;     ///< By node id.
  std::vector<bool> is_unused;      ///< By node id: refused, not bent.
  std::vector<bool> is_blocked;     ///< By node id: refused for its shape, so that it reads as missing.
  std::vector<bool> holds_refused;  ///< By node id: it or a node below it is refused or bent.
  std::vector<bool> holds_unused;   ///< By node id: it or a node below it is refused.
  /// Scalars that YAML makes texts whatever they spell: those tagged other than as numbers, and block texts, each with
  /// how it is marked ("!!str", "|").
  std::unordered_map<int, std::string> texts;
  std::size_t refusals = 0;
  bool exact = false;  ///< What would be read leniently is refused.

  DocumentState() = default;
  DocumentState(const DocumentState&) = delete;
  DocumentState& operator=(const DocumentState&) = delete;
  ~DocumentState() { yaml_document_delete(&document); }

  Node node(int id) { return Node(this, id); }

  /// False when the node was refused before. Marks it and every node that holds it, up to the root, once, so that
  /// asking costs nothing however many values are refused.
  bool note_refusal(int id, bool unused) {
    if (is_refused[id]) return false;
    is_refused[id] = true;
    const auto mark = [&](std::vector<bool>& holds) {
      for (int node = id; node != 0 && !holds[node]; node = origins[node].parent) holds[node] = true;
    };
    mark(holds_refused);
    if (unused) {
      mark(holds_unused);
      is_unused[id] = true;
    }
    return true;
  }
};

namespace {

RefusalHook g_hook = nullptr;
DamageHook g_damage_hook = nullptr;

const yaml_node_t* node_of_kind(DocumentState* state, int id, yaml_node_type_t kind) {
  if (!state || id == 0 || state->is_blocked[id]) return nullptr;
  const yaml_node_t* node = yaml_document_get_node(&state->document, id);
  return node && node->type == kind ? node : nullptr;
}

std::string_view name_of(Kind kind) {
  switch (kind) {
    case Kind::Map: return "a map";
    case Kind::List: return "a list";
    case Kind::Value:
    case Kind::Text: return "a value";
  }
  return "";
}

Kind kind_of(const yaml_node_t& node) {
  if (node.type == YAML_MAPPING_NODE) return Kind::Map;
  return node.type == YAML_SEQUENCE_NODE ? Kind::List : Kind::Value;
}

/// A plain scalar that YAML reads as null: nothing after the colon, "~" or "null".
bool is_null(const yaml_node_t& node) {
  if (node.type != YAML_SCALAR_NODE || node.data.scalar.style != YAML_PLAIN_SCALAR_STYLE) return false;
  const std::string_view text(reinterpret_cast<const char*>(node.data.scalar.value), node.data.scalar.length);
  return text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
}

enum class Special { None, NotANumber, Infinity, NegativeInfinity };

/// The words YAML and C give to NaN and the infinities.
Special special_of(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  if (text.starts_with('.')) text.remove_prefix(1);
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "nan") return Special::NotANumber;
  if (lower == "inf" || lower == "infinity") return negative ? Special::NegativeInfinity : Special::Infinity;
  return Special::None;
}

bool within(double value, const Range& range) {
  if (std::isinf(value) && !range.infinite) return false;
  return value >= range.min && value <= range.max;
}

/// How a scalar is marked as a text whatever it spells, or nothing: a tag other than a number's ("!!str" for YAML's
/// own), or the sign of a block text ("|" or ">").
std::string text_mark_of(const yaml_event_t& event) {
  const auto& scalar = event.data.scalar;
  if (scalar.tag) {
    constexpr std::string_view kOwn = "tag:yaml.org,2002:";
    std::string_view tag(reinterpret_cast<const char*>(scalar.tag));
    if (tag == "tag:yaml.org,2002:int" || tag == "tag:yaml.org,2002:float") return "";
    return tag.starts_with(kOwn) ? "!!" + std::string(tag.substr(kOwn.size())) : std::string(tag);
  }
  if (scalar.style == YAML_LITERAL_SCALAR_STYLE) return "|";
  return scalar.style == YAML_FOLDED_SCALAR_STYLE ? ">" : "";
}

std::string_view placeholder_of(const yaml_node_t* node) {
  if (!node) return "";
  if (node->type == YAML_SEQUENCE_NODE) return "[...]";
  return node->type == YAML_MAPPING_NODE ? "{...}" : "";
}

}  // namespace

void set_refusal_hook(RefusalHook hook) { g_hook = hook; }

void set_damage_hook(DamageHook hook) { g_damage_hook = hook; }

void report_damage(std::string_view file, std::string_view error, Damage damage) {
  // On trial nothing is kept or set aside: the file is only not used.
  const bool kept = damage == Damage::Kept || damage == Damage::NotKept || damage == Damage::SetAside;
  if (kept && platform::on_trial()) damage = Damage::Unreadable;
  if (g_damage_hook) g_damage_hook(file, error, damage);
}

void report_refusal(const Refusal& refusal) {
  if (g_hook) g_hook(refusal);
}

Node::operator bool() const { return id_ != 0 && !(document_ && document_->is_blocked[id_]); }

bool Node::is_scalar() const { return node_of_kind(document_, id_, YAML_SCALAR_NODE) != nullptr; }

bool Node::is_mapping() const { return node_of_kind(document_, id_, YAML_MAPPING_NODE) != nullptr; }

Node Node::operator[](std::string_view key) const {
  Node found;
  if (const yaml_node_t* node = node_of_kind(document_, id_, YAML_MAPPING_NODE)) {
    for (const auto* pair = node->data.mapping.pairs.start; pair != node->data.mapping.pairs.top; ++pair) {
      if (Node(document_, pair->key).text() == key) return Node(document_, pair->value);
    }
  }
  return found;
}

std::vector<std::pair<std::string_view, Node>> Node::entries() const {
  std::vector<std::pair<std::string_view, Node>> entries;
  if (const yaml_node_t* node = node_of_kind(document_, id_, YAML_MAPPING_NODE)) {
    for (const auto* pair = node->data.mapping.pairs.start; pair != node->data.mapping.pairs.top; ++pair) {
      entries.emplace_back(Node(document_, pair->key).text(), Node(document_, pair->value));
    }
  }
  return entries;
}

std::vector<Node> Node::items() const {
  std::vector<Node> items;
  if (const yaml_node_t* node = node_of_kind(document_, id_, YAML_SEQUENCE_NODE)) {
    for (const auto* item = node->data.sequence.items.start; item != node->data.sequence.items.top; ++item) {
      items.push_back(Node(document_, *item));
    }
  }
  return items;
}

bool Node::is_text() const { return document_ && document_->texts.contains(id_); }

std::string_view Node::text_mark() const {
  if (!document_) return "";
  const auto text = document_->texts.find(id_);
  return text == document_->texts.end() ? "" : std::string_view(text->second);
}

// libyaml terminates every scalar, which the conversions below rely on.
std::string_view Node::text() const {
  const yaml_node_t* node = node_of_kind(document_, id_, YAML_SCALAR_NODE);
  if (!node) return "";
  return {reinterpret_cast<const char*>(node->data.scalar.value), node->data.scalar.length};
}

namespace {

/// The number at the start of a text, as the controller writes one: an optional sign, digits with an optional point and
/// fraction, and an optional exponent; or a whole number in hexadecimal after "0x". None where the text begins
/// otherwise.
struct NumberText {
  std::size_t length = 0;   ///< Of the text up to the number's end, blanks before it included; 0 for none.
  std::string_view digits;  ///< The number alone.
  bool integral = false;    ///< Digits only, without a point or an exponent.
  bool hexadecimal = false;
};

constexpr std::size_t npos = std::string_view::npos;

NumberText spell_number(std::string_view text) {
  NumberText number;
  std::size_t at = std::min(text.find_first_not_of(" \t"), text.size());
  const std::size_t sign = at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const auto digits = [&] {
    const std::size_t first = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at - first;
  };
  const std::size_t whole = digits();
  if (whole == 1 && text[at - 1] == '0' && at < text.size() && std::string_view("xXoObB").find(text[at]) != npos) {
    // A code or a mask may be written in hexadecimal ("0x99998888"), as a whole number. A hexadecimal real ("0x1p4"),
    // octal and binary ("0o17", "0b11") are no numbers here: no reader may take them for the 0 before.
    const std::size_t first = ++at;
    if (text[first - 1] == 'x' || text[first - 1] == 'X') {
      while (at < text.size() && std::isxdigit(static_cast<unsigned char>(text[at]))) ++at;
    }
    if (at == first || (at < text.size() && std::string_view(".pP").find(text[at]) != npos)) return number;
    number = {at, text.substr(sign, at - sign), true, true};
    return number;
  }
  std::size_t fraction = 0;
  if (at < text.size() && text[at] == '.') {
    ++at;
    fraction = digits();
    if (whole == 0 && fraction == 0) return number;
  } else if (whole == 0) {
    return number;
  }
  number.integral = fraction == 0 && text[at - 1] != '.';
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    const std::size_t mark = at++;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (digits() == 0) {
      at = mark;  // "5e" is 5 followed by a word.
    } else {
      number.integral = false;
    }
  }
  number.length = at;
  number.digits = text.substr(sign, at - sign);
  return number;
}

}  // namespace

Reading<double> read_real(std::string_view written, double fallback, Range range) {
  double value = 0;
  const NumberText number = spell_number(written);
  switch (special_of(written)) {
    case Special::NotANumber: return {fallback, Verdict::Refused, {}};
    case Special::Infinity: value = HUGE_VAL; break;
    case Special::NegativeInfinity: value = -HUGE_VAL; break;
    case Special::None: {
      if (number.length == 0) return {fallback, Verdict::Refused, {}};
      const std::string digits(number.digits);  // strtod wants a terminated text.
      value = std::strtod(digits.c_str(), nullptr);
      // A finite number too large for a double is no infinity, even where one may stand.
      if (std::isinf(value)) return {fallback, Verdict::Refused, {}};
      if (number.length != written.size()) {
        if (!within(value, range)) break;
        return {value, Verdict::Bent, std::string(written.substr(0, number.length))};
      }
    }
  }
  if (within(value, range)) return {value, std::nullopt, {}};
  return {fallback, std::isinf(value) && !range.infinite ? Verdict::Refused : Verdict::OutOfRange, {}};
}

Reading<std::int64_t> read_integer(std::string_view written, std::int64_t fallback, Range range, std::int64_t lowest,
                                   std::int64_t highest) {
  const NumberText number = spell_number(written);
  if (special_of(written) != Special::None || number.length == 0) return {fallback, Verdict::Refused, {}};
  const std::string digits(number.digits);
  bool exact = number.length == written.size();
  long long parsed = 0;
  if (number.integral) {
    errno = 0;
    parsed = std::strtoll(digits.c_str(), nullptr, number.hexadecimal ? 16 : 10);
    exact &= errno != ERANGE;
  } else {
    // "12.5" and "1e3" are the numbers that a real of the same text is; what is not whole is cut towards zero.
    // A point or an exponent is read leniently where an integer belongs, even where the number is whole ("5.0").
    const double real = std::strtod(digits.c_str(), nullptr);
    if (!std::isfinite(real)) return {fallback, Verdict::Refused, {}};
    exact = false;
    constexpr double kBeyond = 0x1p63;  // -2^63 is the lowest integer; 2^63 is one past the highest.
    if (real >= kBeyond || real < -kBeyond) {
      parsed = real > 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
    } else {
      parsed = static_cast<long long>(real);
    }
  }
  if (!within(static_cast<double>(parsed), range)) return {fallback, Verdict::OutOfRange, {}};
  const std::int64_t value = std::clamp<long long>(parsed, lowest, highest);
  if (!exact || value != parsed) return {value, Verdict::Bent, std::to_string(value)};
  return {value, std::nullopt, {}};
}

bool Node::holds_number_text(Range range) const {
  if (is_scalar() && !is_text()) return true;
  report(is_scalar() ? Verdict::Text : Verdict::Refused, text_mark(), range);
  return false;
}

double Node::to_double(double fallback, Range range) const {
  if (!*this || !holds_number_text(range)) return fallback;
  return verdict_on(read_real(text(), fallback, range), fallback, range);
}

std::int64_t Node::integer(std::int64_t fallback, Range range, std::int64_t lowest, std::int64_t highest) const {
  if (!*this || !holds_number_text(range)) return fallback;
  return verdict_on(read_integer(text(), fallback, range, lowest, highest), fallback, range);
}

template <class T>
T Node::verdict_on(const Reading<T>& reading, T fallback, Range range) const {
  if (!reading.verdict) return reading.value;
  if (*reading.verdict == Verdict::Bent && document_->exact) {
    report(Verdict::Refused, "", range);
    return fallback;
  }
  report(*reading.verdict, reading.bent_to, range);
  return reading.value;
}

void Node::report(Verdict verdict, std::string_view reading, Range range, std::string_view expected) const {
  if (!document_->note_refusal(id_, verdict != Verdict::Bent)) return;
  const std::size_t count = ++document_->refusals;
  if (!g_hook || count > kNamedRefusals + 1) return;
  if (count == kNamedRefusals + 1) verdict = Verdict::Unnamed;
  const std::string key = path();
  const yaml_node_t* node = yaml_document_get_node(&document_->document, id_);
  const std::string_view written = is_scalar() ? text() : placeholder_of(node);
  g_hook({document_->file, key, written, verdict, reading, range, expected, node ? name_of(kind_of(*node)) : ""});
}

bool Node::expect(Kind kind) const {
  if (!document_ || id_ == 0) return true;
  if (document_->is_blocked[id_]) return false;
  const yaml_node_t* node = yaml_document_get_node(&document_->document, id_);
  if (!node) return true;
  const bool null = is_null(*node) && kind != Kind::Text;
  if (!null && kind_of(*node) == (kind == Kind::Text ? Kind::Value : kind)) return true;
  report(null ? Verdict::Null : Verdict::WrongShape, "", {}, name_of(kind));
  document_->is_blocked[id_] = true;
  return false;
}

void Node::refuse(Verdict verdict, std::string_view reading) const {
  if (!document_ || id_ == 0) return;
  report(verdict, reading, {});
  document_->is_blocked[id_] = true;
}

bool Node::refused() const { return document_ && id_ != 0 && document_->holds_refused[id_]; }

bool Node::unused() const { return document_ && id_ != 0 && document_->holds_unused[id_]; }

bool Node::unused_itself() const { return document_ && id_ != 0 && document_->is_unused[id_]; }

std::string Node::path() const {
  if (!document_) return "";
  std::vector<std::string> steps;
  for (int node = id_; node != 0 && document_->origins[node].parent != 0; node = document_->origins[node].parent) {
    const Origin& origin = document_->origins[node];
    if (origin.key != 0) {
      steps.push_back(std::string(Node(document_, origin.key).text()));
      continue;
    }
    // A record that carries an id is named by it, as the operator knows it; other items, and one whose id is damaged,
    // by their place.
    const std::string_view id = Node(document_, node)["id"].text();
    const bool named = !id.empty() && id.find_first_not_of("0123456789") == std::string_view::npos;
    steps.push_back("[" + (named ? std::string(id) : std::to_string(origin.position)) + "]");
  }
  std::string path;
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    if (!path.empty() && !step->starts_with('[')) path += '.';
    path += *step;
  }
  return path;
}

namespace {

/// Builds the document from the parser's events, so that nesting is counted as it is met: libyaml's own loader
/// spends time with the square of the depth before it could be stopped.
class Builder {
 public:
  explicit Builder(DocumentState& state) : state_(state) { state_.origins.resize(1); }

  /// An error with its line, or nothing.
  std::optional<std::string> take(const yaml_event_t& event) {
    const auto line = [&] { return "line " + std::to_string(event.start_mark.line + 1) + ": "; };
    line_ = event.start_mark.line + 1;
    switch (event.type) {
      case YAML_SCALAR_EVENT: {
        const auto& scalar = event.data.scalar;
        const int id = yaml_document_add_scalar(&state_.document, nullptr, scalar.value,
                                                static_cast<int>(scalar.length), scalar.style);
        if (auto error = placed(id, scalar.anchor, line)) return error;
        if (std::string mark = text_mark_of(event); !mark.empty()) state_.texts.emplace(id, std::move(mark));
        return std::nullopt;
      }
      case YAML_SEQUENCE_START_EVENT:
      case YAML_MAPPING_START_EVENT: {
        const bool mapping = event.type == YAML_MAPPING_START_EVENT;
        const int id = mapping ? yaml_document_add_mapping(&state_.document, nullptr, event.data.mapping_start.style)
                               : yaml_document_add_sequence(&state_.document, nullptr, event.data.sequence_start.style);
        if (auto error =
                placed(id, mapping ? event.data.mapping_start.anchor : event.data.sequence_start.anchor, line)) {
          return error;
        }
        if (open_.size() == Document::kMaxDepth) {
          return line() + "it is nested deeper than " + std::to_string(Document::kMaxDepth) + " levels";
        }
        open_.push_back({id, mapping});
        return std::nullopt;
      }
      case YAML_SEQUENCE_END_EVENT:
      case YAML_MAPPING_END_EVENT: open_.pop_back(); return std::nullopt;
      case YAML_ALIAS_EVENT: {
        const auto anchor = anchors_.find(reinterpret_cast<const char*>(event.data.alias.anchor));
        if (anchor == anchors_.end()) return line() + "found undefined alias";
        return place(anchor->second);
      }
      default: return std::nullopt;
    }
  }

 private:
  struct FirstKey {
    int value = 0;  ///< Its value's node, once placed.
    std::size_t line = 0;
  };

  struct Open {
    int id;
    bool mapping;
    int key = 0;  ///< A mapping's key that waits for its value.
    int count = 0;
    std::unordered_map<std::string, FirstKey> keys;  ///< Those written so far, by their text.
    FirstKey* waiting = nullptr;                     ///< The waiting key's entry in `keys`.
    bool repeated = false;                           ///< The waiting key was written before.
  };

  std::optional<std::string> placed(int id, const yaml_char_t* anchor, const auto& line) {
    if (id == 0) return line() + "out of memory";
    state_.origins.resize(id + 1);
    state_.is_refused.resize(id + 1);
    state_.is_unused.resize(id + 1);
    state_.holds_refused.resize(id + 1);
    state_.holds_unused.resize(id + 1);
    state_.is_blocked.resize(id + 1);
    if (anchor) anchors_[reinterpret_cast<const char*>(anchor)] = id;
    return place(id);
  }

  std::optional<std::string> place(int id) {
    if (open_.empty()) return std::nullopt;
    Open& parent = open_.back();
    Origin origin{.parent = parent.id};
    if (!parent.mapping) {
      origin.position = ++parent.count;
      if (!yaml_document_append_sequence_item(&state_.document, parent.id, id)) return "out of memory";
    } else if (parent.key == 0) {
      parent.key = id;
      note_key(parent, id);
    } else {
      origin.key = std::exchange(parent.key, 0);
      if (!yaml_document_append_mapping_pair(&state_.document, parent.id, origin.key, id)) return "out of memory";
    }
    // Of a node that aliases repeat, the first place names it.
    if (state_.origins[id].parent == 0) state_.origins[id] = origin;
    if (origin.key != 0) refuse_repeated(parent, id);
    return std::nullopt;
  }

  void note_key(Open& parent, int key) {
    parent.waiting = nullptr;
    const yaml_node_t* node = yaml_document_get_node(&state_.document, key);
    if (!node || node->type != YAML_SCALAR_NODE) return;
    const std::string text(reinterpret_cast<const char*>(node->data.scalar.value), node->data.scalar.length);
    const auto [entry, first] = parent.keys.try_emplace(text, FirstKey{.line = line_});
    parent.waiting = &entry->second;
    parent.repeated = !first;
    if (!first) key_line_ = line_;
  }

  /// Neither value of a key written twice is used: which of them was meant, nobody can tell.
  void refuse_repeated(Open& parent, int value) {
    FirstKey* first = std::exchange(parent.waiting, nullptr);
    if (!first) return;
    if (!parent.repeated) {
      first->value = value;
      return;
    }
    const std::string lines = "lines " + std::to_string(first->line) + " and " + std::to_string(key_line_);
    // Named once, by the first.
    state_.node(first->value).refuse(Verdict::Duplicate, lines);
    state_.note_refusal(value, true);
    state_.is_blocked[value] = true;
  }

  DocumentState& state_;
  std::size_t line_ = 0;
  std::size_t key_line_ = 0;
  std::vector<Open> open_;
  std::map<std::string, int, std::less<>> anchors_;
};

/// Why the parser stopped, with the line of the fault. A reader's fault (a byte that is not UTF-8) carries the offset
/// of its byte in `text` rather than a place.
std::string error_of(const yaml_parser_t& parser, std::string_view text) {
  std::size_t line = parser.problem_mark.line + 1;
  if (parser.error == YAML_READER_ERROR) {
    // Counted as YAML counts them: a CR alone ends a line too.
    const std::string_view before = text.substr(0, std::min(parser.problem_offset, text.size()));
    line = 1;
    for (std::size_t at = 0; at < before.size(); ++at) {
      line += before[at] == '\n' || (before[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n'));
    }
  }
  return "line " + std::to_string(line) + ": " + (parser.problem ? parser.problem : "unreadable");
}

}  // namespace

Document Document::parse(std::string_view text, std::string_view file) {
  yaml_parser_t parser;
  if (!yaml_parser_initialize(&parser)) return malformed("out of memory");
  const std::unique_ptr<yaml_parser_t, void (*)(yaml_parser_t*)> parser_owner(&parser, yaml_parser_delete);
  yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data()),
                               text.size());

  auto state = std::make_shared<DocumentState>();
  state->file = file;
  if (!yaml_document_initialize(&state->document, nullptr, nullptr, nullptr, 1, 1)) return malformed("out of memory");
  Builder builder(*state);
  // A long document is given up as soon as the process is told to end; asking costs a system call.
  constexpr int kEventsBetweenQuestions = 4096;
  for (int events = 0, documents = 0, done = 0; !done; ++events) {
    if (events % kEventsBetweenQuestions == kEventsBetweenQuestions - 1 && platform::reading_ends()) {
      Document ended;
      ended.status_ = Status::Ended;
      return ended;
    }
    yaml_event_t event;
    if (!yaml_parser_parse(&parser, &event)) return malformed(error_of(parser, text));
    const std::unique_ptr<yaml_event_t, void (*)(yaml_event_t*)> event_owner(&event, yaml_event_delete);
    // Whatever follows the first document is damage, a second one too: which of them was meant, nobody can tell.
    if (event.type == YAML_DOCUMENT_START_EVENT && ++documents == 2) {
      return malformed("line " + std::to_string(event.start_mark.line + 1) + ": a second document begins");
    }
    done = event.type == YAML_STREAM_END_EVENT;
    if (const std::optional<std::string> error = builder.take(event)) return malformed(*error);
  }
  Document document;
  document.status_ = Status::Loaded;
  document.document_ = std::move(state);
  return document;
}

Document Document::parse_file(std::string_view text, std::string_view file, Kind top, Emptied emptied) {
  Document document = parse(text, file);
  if (!document || (text.empty() && emptied == Emptied::Cleared)) return document;
  const Node root = document.root();
  if (!root || root.is_scalar()) return malformed(top == Kind::List ? "it holds no list" : "it holds no keys");
  if (top == Kind::Map && !root.is_mapping()) return malformed("it holds a list where keys belong");
  if (top == Kind::List && root.is_mapping()) return malformed("it holds keys where a list belongs");
  return document;
}

Document Document::load(std::string_view path, Kind top, std::size_t bound, Emptied emptied) {
  auto file = std::make_shared<platform::KeptFile>(platform::read_kept_file(path, bound));
  Document document;
  switch (file->status) {
    case platform::KeptFile::Status::Missing: return document;
    case platform::KeptFile::Status::Ended: document.status_ = Status::Ended; return document;
    case platform::KeptFile::Status::Unreadable:
      document.status_ = Status::Unreadable;
      document.error_ = file->reason;
      *document.bad_kept_ = file->set_aside;
      report_damage(path, document.error_, file->set_aside ? Damage::SetAside : Damage::Unreadable);
      return document;
    case platform::KeptFile::Status::Read: break;
  }
  document = parse_file(file->text(), path, top, emptied);
  document.path_ = path;
  if (document.status_ == Status::Malformed) {
    // Kept before anything can save over it.
    *document.bad_kept_ = platform::keep_bad_copy(path, *file);
    report_damage(path, document.error_, *document.bad_kept_ ? Damage::Kept : Damage::NotKept);
  } else if (document.status_ == Status::Loaded) {
    document.file_ = std::move(file);
  }
  return document;
}

bool Document::keep_bad_copy() const {
  if (file_ && platform::keep_bad_copy(path_, *file_)) *bad_kept_ = true;
  return *bad_kept_;
}

Document Document::malformed(std::string error) {
  Document document;
  document.status_ = Status::Malformed;
  document.error_ = std::move(error);
  return document;
}

Node Document::root() const {
  return document_ && yaml_document_get_root_node(&document_->document) ? Node(document_.get(), 1) : Node();
}

void Document::demand_exact() const {
  if (document_) document_->exact = true;
}

std::size_t Document::refusals() const { return document_ ? document_->refusals : 0; }

bool refuse_foreign(const Document& document, const std::function<bool(std::string_view)>& knows) {
  const Node root = document.root();
  if (!root.is_mapping()) return false;
  const auto entries = root.entries();
  if (entries.empty() || std::ranges::any_of(entries, [&](const auto& entry) { return knows(entry.first); })) {
    return false;
  }
  root.refuse(Verdict::Foreign);
  return true;
}

bool refuse_foreign(const Document& document, std::initializer_list<std::string_view> keys) {
  return refuse_foreign(document, [&](std::string_view name) { return std::ranges::find(keys, name) != keys.end(); });
}

}  // namespace tesmar::yaml
