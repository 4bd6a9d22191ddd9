/// Loading and writing YAML configuration files. `yaml_fields.h` describes whole records on top of this.
/// All of it allocates: not for the real-time cycles.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "controller/core/files.h"
#include "controller/platform/yaml_document.h"

namespace tesmar::yaml {

/// A file that does not parse is reported by name and copied to "<path>.bad" with its own mode, so that the next save
/// destroys nothing; one that cannot be read (not a regular file, or over `bound`) is reported as such. Like a missing
/// one, either has no nodes. A loader that finds the file not used whole calls `document.keep_bad_copy()`.
Document load(std::string_view path, Kind top = Kind::Map, std::size_t bound = platform::kSettingsFileBound,
              Emptied emptied = Emptied::Damaged);

/// For a loaded file of which some value was not used, or read other than its text says (`document.refused()`: "1_000"
/// read as 1, "12.5" as 12): keeps it as "<path>.bad" and says so, or says that no copy could be kept. Call it after
/// reading, before anything can save over the file. True when the file was not used whole.
bool keep_unless_whole(const Document& document);

/// For a file that was read whole but whose values its loader's checks refused, after they have said which: keeps it as
/// "<path>.bad" and says so, naming the file, or says that no copy could be kept.
void set_aside_refused(std::string_view path, std::size_t bound = platform::kSettingsFileBound);

/// For a setter, before anything is written or put in force: whether `text`, what the writer gives `path`, reads back
/// whole by the file's own reader. `read` reads the document as a start does, and answers whether it got what was
/// written. Each value that the reader refuses is reported as a start reports it, naming the file and the key, and then
/// that the change is refused: so no value is accepted that the next start would refuse or read otherwise.
[[nodiscard]] bool reads_back(std::string_view path, std::string_view text,
                              const std::function<bool(const Document&)>& read, Kind top = Kind::Map);

/// A double-quoted scalar that reads back as `text`. Bytes that are not UTF-8 come back as Latin-1 characters.
std::string quote(std::string_view text);

enum class Style { Block, Flow };

enum class Layout {
  Plain,
  /// That of the packages' files: reals with six decimals where those hold them (`real_text`), the dashes of a list
  /// below its key, no blanks inside brackets, and "..." at the end.
  Printed,
};

/// Builds a document whose root is a mapping. Inside a list the keys are not written: pass `kItem`.
///
///   writer.list("tasks", Style::Block, [&] {
///     writer.map(kItem, Style::Flow, [&] { writer.value("id", 1); });
///   });
class Writer {
 public:
  explicit Writer(Layout layout = Layout::Plain) : layout_(layout) {}

  /// Texts are quoted; reals get the fewest digits that read back as the same number; flags and enums are integers.
  template <class T>
  void value(std::string_view key, const T& value) {
    if constexpr (std::is_enum_v<T>) {
      scalar(key, std::to_string(static_cast<std::underlying_type_t<T>>(value)));
    } else if constexpr (std::integral<T>) {
      scalar(key, std::to_string(value));
    } else if constexpr (std::floating_point<T>) {
      scalar(key, real_text(value));
    } else {
      scalar(key, quote(value));
    }
  }

  /// A scalar that is already formatted.
  void scalar(std::string_view key, std::string_view text);

  void map(std::string_view key, Style style, const std::invocable auto& content) {
    open(key, {.is_list = false, .style = style});
    content();
    close();
  }
  void list(std::string_view key, Style style, const std::invocable auto& content) {
    open(key, {.is_list = true, .style = style});
    content();
    close();
  }

  std::string text() const { return text_ + (layout_ == Layout::Printed ? "\n...\n" : "\n"); }
  Layout layout() const { return layout_; }
  [[nodiscard]] bool save(std::string_view path, SaveOptions options = {}) const {
    return save_file(path, text(), options);
  }

 private:
  struct Level {
    bool is_list = false;
    Style style = Style::Block;
    bool starts_inline = false;  ///< Its first entry follows the dash of the list that holds it.
    bool empty = true;
  };

  std::string real_text(double value) const;
  std::string real_text(float value) const;
  void begin_entry(std::string_view key);
  void open(std::string_view key, Level level);
  void close();

  Layout layout_;
  std::string text_ = "---";
  std::vector<Level> levels_{Level{}};
};

inline constexpr std::string_view kItem;

/// The text of what a writer wrote: a `Writer`, or the text itself.
inline std::string written_text(const Writer& writer) { return writer.text(); }
inline std::string written_text(std::string text) { return text; }

/// `reads_back` for a reader that makes its record of a document, as its loader does (`load_read`), and the writer
/// `write` that made `text` of a record. The record read back must give the very same text: every value of the file
/// then comes back as it is set, figure for figure and byte for byte, and a value that the file would keep otherwise
/// (a real cut to its decimals, a text cut to its field, bytes that are not UTF-8) is refused with the file's name.
template <class Read, class Write>
requires(!std::same_as<std::invoke_result_t<Read, const Document&>, bool>)
    [[nodiscard]] bool reads_back(std::string_view path, std::string_view text, const Read& read, const Write& write) {
  return reads_back(path, text, [&](const Document& document) { return written_text(write(read(document))) == text; });
}

/// Writes what `writer` holds to `path`, unless it would not read back by `read` (`reads_back`): then the file stays as
/// it was. For a file whose reader is not a description.
[[nodiscard]] bool save_read_back(std::string_view path, const Writer& writer, const auto& read,
                                  SaveOptions options = {}) {
  return reads_back(path, writer.text(), read) && writer.save(path, options);
}

/// The same for a reader that makes a record and the writer that `writer` came from.
[[nodiscard]] bool save_read_back(std::string_view path, const Writer& writer, const auto& read, const auto& write,
                                  SaveOptions options = {}) {
  return reads_back(path, writer.text(), read, write) && writer.save(path, options);
}

/// Loads a file whose reader `read` makes its record of a document, and keeps the file as ".bad" where something of it
/// was not used; nothing when the file gives nothing.
template <class Read>
auto load_read(std::string_view path, const Read& read) -> std::optional<std::invoke_result_t<Read, const Document&>> {
  const Document document = load(path);
  if (!document) return std::nullopt;
  auto record = read(document);
  static_cast<void>(keep_unless_whole(document));
  return record;
}

/// `load_read` as a trial of a file before it is put in place: the record only when the file gives one and every value
/// of it is used, as the start would use it.
template <class Read>
auto load_read_whole(std::string_view path, const Read& read)
    -> std::optional<std::invoke_result_t<Read, const Document&>> {
  const Document document = load(path);
  if (!document) return std::nullopt;
  auto record = read(document);
  if (keep_unless_whole(document)) return std::nullopt;
  return record;
}

}  // namespace tesmar::yaml
