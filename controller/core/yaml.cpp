#include "controller/core/yaml.h"

#include <algorithm>
#include <charconv>

#include "controller/core/line_values.h"
#include "controller/core/main_messages.h"
#include "controller/core/real_text.h"
#include "controller/platform/trial_read.h"

namespace tesmar::yaml {
namespace {

struct Character {
  char32_t code;
  std::size_t length;  ///< 0: no well-formed UTF-8 sequence starts here.
};

Character decode_utf8(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  const std::size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || text.size() < length) return {lead, 0};
  char32_t code = lead & (0x7F >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return {lead, 0};
    code = code << 6 | (byte & 0x3F);
  }
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool valid = code >= kSmallestOfLength[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
  return valid ? Character{code, length} : Character{lead, 0};
}

/// Control characters, and those that YAML refuses or takes for line breaks.
bool needs_escape(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0x2028 || code == 0x2029 || code == 0xFEFF ||
         code == 0xFFFE || code == 0xFFFF;
}

bool is_plain_key(std::string_view key) {
  constexpr std::string_view kWordCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
  return !key.empty() && key.find_first_not_of(kWordCharacters) == std::string_view::npos;
}

std::string text_of(std::floating_point auto value, Layout layout) {
  if (layout == Layout::Printed) return real_text(value, 6);
  char digits[320];  // The largest double has 309 before its point.
  return {digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr};
}

void log_refusal(const Refusal& refusal) {
  // A line of the log holds the message; a long value is shown by its start.
  constexpr std::size_t kShownBytes = 48;
  // A text of several lines is shown on one, without the break that ends a block text.
  std::string_view whole = refusal.text;
  while (whole.ends_with('\n') || whole.ends_with('\r')) whole.remove_suffix(1);
  const std::string_view text = cut_text(whole, kShownBytes);
  std::string shown = text.size() < whole.size() ? std::string(text) + "..." : std::string(text);
  std::ranges::replace_if(
      shown, [](char c) { return c == '\n' || c == '\r'; }, ' ');
  switch (refusal.verdict) {
    case Verdict::Refused: kMainMessages.error(MainMessage::ValueRefused, refusal.file, refusal.key, shown); break;
    case Verdict::OutOfRange:
      kMainMessages.error(MainMessage::ValueOutOfRange, refusal.file, refusal.key, shown, refusal.range.min,
                          refusal.range.max);
      break;
    case Verdict::Bent:
      kMainMessages.warning(MainMessage::ValueBent, refusal.file, refusal.key, shown, refusal.reading);
      break;
    case Verdict::Unnamed: kMainMessages.error(MainMessage::ValuesUnnamed, refusal.file, kNamedRefusals); break;
    case Verdict::WrongShape:
      kMainMessages.error(MainMessage::ShapeRefused, refusal.file, refusal.key, refusal.found, refusal.expected);
      break;
    case Verdict::Null:
      kMainMessages.error(MainMessage::NullRefused, refusal.file, refusal.key, refusal.expected);
      break;
    case Verdict::Duplicate:
      kMainMessages.error(MainMessage::KeyRepeated, refusal.file, refusal.key, refusal.reading);
      break;
    case Verdict::Unknown: kMainMessages.error(MainMessage::KeyUnknown, refusal.file, refusal.key); break;
    case Verdict::Unusable:
      kMainMessages.error(MainMessage::ValueUnusable, refusal.file, refusal.key, refusal.reading);
      break;
    case Verdict::Text:
      kMainMessages.error(MainMessage::ValueIsText, refusal.file, refusal.key, refusal.reading, shown);
      break;
    case Verdict::Foreign: kMainMessages.error(MainMessage::FileForeign, refusal.file); break;
  }
}

void log_damage(std::string_view file, std::string_view error, Damage damage) {
  switch (damage) {
    case Damage::Kept: kMainMessages.error(MainMessage::FileMalformed, file, error); break;
    case Damage::NotKept: kMainMessages.error(MainMessage::FileNotKept, file, error); break;
    case Damage::Unreadable: kMainMessages.error(MainMessage::FileUnreadable, file, error); break;
    case Damage::SetAside: kMainMessages.error(MainMessage::FileSetAside, file, error); break;
    case Damage::LeadsOut: kMainMessages.error(MainMessage::PathLeadsOut, file); break;
    case Damage::NotWritten: kMainMessages.error(MainMessage::LogNotWritten, file, error); break;
    case Damage::NotRotated: kMainMessages.error(MainMessage::LogNotRotated, file, error); break;
  }
}

// Before main, so that no file is read unheard; the simulator reads its settings below this layer.
[[maybe_unused]] const bool kReporting = (set_refusal_hook(log_refusal), set_damage_hook(log_damage), true);

}  // namespace

Document load(std::string_view path, Kind top, std::size_t bound, Emptied emptied) {
  return Document::load(path, top, bound, emptied);
}

bool keep_unless_whole(const Document& document) {
  // A value read leniently ("1_000" as 1) is used, but the next save would write the reading over its text.
  if (!document.refused()) return false;
  // On trial nothing is kept, and the refusal of the whole file says the rest.
  if (!document.keep_bad_copy() && platform::on_trial()) return true;
  if (document.bad_copy_kept()) {
    kMainMessages.error(MainMessage::FileNotWhole, document.path());
  } else {
    kMainMessages.error(MainMessage::FileNotKept, document.path(), "some of it is not used");
  }
  return true;
}

void set_aside_refused(std::string_view path, std::size_t bound) {
  if (platform::on_trial()) return platform::note_trial_refusal(path);
  if (platform::keep_bad_copy(path, platform::read_kept_file(path, bound))) {
    kMainMessages.error(MainMessage::FileRefused, path);
  } else {
    kMainMessages.error(MainMessage::FileNotKept, path, "its values do not pass the checks named before");
  }
}

bool reads_back(std::string_view path, std::string_view text, const std::function<bool(const Document&)>& read,
                Kind top) {
  const Document document = Document::parse_file(text, path, top);
  if (!document) {
    report_set_refused(path, format_text("its text would not parse (%s)", cut_text(document.error(), 80)));
    return false;
  }
  const bool same = read(document);
  if (document.refused()) {
    report_set_refused(path, "the next start would not use the values named before");
  } else if (!same) {
    report_set_refused(path, "a value of it would not read back as it is set");
  }
  return same && !document.refused();
}

std::string quote(std::string_view text) {
  std::string quoted = "\"";
  while (!text.empty()) {
    const Character character = decode_utf8(text);
    if (character.length == 0 || needs_escape(character.code)) {
      quoted += format_text<8>(character.code <= 0xFF ? "\\x%02X" : "\\u%04X", std::uint32_t{character.code});
    } else {
      if (character.code == '"' || character.code == '\\') quoted += '\\';
      quoted += text.substr(0, character.length);
    }
    text.remove_prefix(std::max<std::size_t>(character.length, 1));
  }
  return quoted + '"';
}

std::string Writer::real_text(double value) const { return text_of(value, layout_); }

std::string Writer::real_text(float value) const { return text_of(value, layout_); }

void Writer::scalar(std::string_view key, std::string_view text) {
  begin_entry(key);
  text_ += text;
}

// Leaves the text where the entry's value goes.
void Writer::begin_entry(std::string_view key) {
  Level& level = levels_.back();
  const bool printed = layout_ == Layout::Printed;
  if (level.style == Style::Flow) {
    if (!level.empty) text_ += printed && level.is_list ? "," : ", ";
  } else {
    if (!(level.empty && level.starts_inline)) {
      if (text_.ends_with(' ')) text_.pop_back();
      const auto unindented = printed ? std::ranges::count(levels_, true, &Level::is_list) : 0;
      text_ += '\n' + std::string(2 * (levels_.size() - 1 - unindented), ' ');
    }
    if (level.is_list) text_ += "- ";
  }
  if (!level.is_list) text_ += (is_plain_key(key) ? std::string(key) : quote(key)) + ": ";
  level.empty = false;
}

void Writer::open(std::string_view key, Level level) {
  begin_entry(key);
  if (levels_.back().style == Style::Flow) level.style = Style::Flow;
  level.starts_inline = levels_.back().is_list;
  if (level.style == Style::Flow) text_ += level.is_list ? '[' : '{';
  levels_.push_back(level);
}

void Writer::close() {
  const Level level = levels_.back();
  levels_.pop_back();
  if (level.style == Style::Flow) {
    text_ += level.is_list ? ']' : '}';
  } else if (level.empty) {
    text_ += level.is_list ? "[]" : "{}";
  }
}

}  // namespace tesmar::yaml
