#include "pendant/kit/keyboard/pinyin_decoder.h"

#include <googlepinyin/pinyinime.h>

#include <QFile>
#include <array>

#include "pendant/platform/platform.h"

using namespace ime_pinyin;

namespace {

constexpr std::size_t kMaxLength = 32;  // Of a spelling and of a word.

/// A decoder that failed to open crashes when it is closed or opened again, so a missing dictionary is not even tried.
bool openDecoder() {
  const QByteArray folder = QFile::encodeName(platform::applicationDirectory()) + "/assets/dict/";
  const QByteArray words = folder + "pinyin.dat";
  const QByteArray userWords = folder + "pinyin_user.dat";
  return QFile::exists(QFile::decodeName(words)) && im_open_decoder(words.constData(), userWords.constData());
}

}  // namespace

PinyinDecoder::PinyinDecoder() : open_(openDecoder()) {
  if (open_) {
    im_set_max_lens(kMaxLength, kMaxLength);
  } else {
    qDebug("im_open_decoder failed.");
  }
}

PinyinDecoder::~PinyinDecoder() {
  if (open_) im_close_decoder();
}

QStringList PinyinDecoder::search(const QString& spelling, int limit) {
  if (!open_ || spelling.isEmpty()) return {};
  const QByteArray letters = spelling.toLower().toLatin1();
  im_reset_search();
  const std::size_t found = im_search(letters.constData(), std::size_t(letters.size()));

  QStringList words;
  for (std::size_t index = 0; index < found && words.size() < limit; ++index) {
    std::array<char16, 64> word{};
    if (im_get_candidate(index, word.data(), word.size() - 1)) words << QString::fromUtf16(word.data());
  }
  return words;
}
