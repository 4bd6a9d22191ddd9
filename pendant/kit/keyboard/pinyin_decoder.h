// Chinese words for a pinyin spelling, from the Google pinyin IME core.
#pragma once

#include <QStringList>

/// The library keeps one decoder for the whole process, so there is at most one of these. The dictionaries stay open
/// after it, for the next.
class PinyinDecoder {
 public:
  /// Opens the dictionaries in `assets/dict/` beside the program, unless they are open and unchanged. Without them it
  /// finds nothing.
  PinyinDecoder();
  PinyinDecoder(const PinyinDecoder&) = delete;
  PinyinDecoder& operator=(const PinyinDecoder&) = delete;

  /// The likeliest first, and at most `limit`.
  QStringList search(const QString& spelling, int limit);

 private:
  bool open_;
};
