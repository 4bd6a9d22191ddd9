#include "pendant/kit/keyboard/pinyin_decoder.h"

#include <googlepinyin/pinyinime.h>

#include <QFile>
#include <array>

#include "pendant/platform/platform.h"

using namespace ime_pinyin;

namespace {

constexpr std::size_t kMaxLength = 32;  // Of a spelling and of a word.

QByteArray dictionary(const QString& name) {
  return QFile::encodeName(QString("%1/assets/dict/%2").arg(platform::applicationDirectory(), name));
}

}  // namespace

PinyinDecoder::PinyinDecoder()
    : open_(im_open_decoder(dictionary("pinyin.dat").constData(), dictionary("pinyin_user.dat").constData())) {
  if (open_) {
    im_set_max_lens(kMaxLength, kMaxLength);
  } else {
    qDebug("im_open_decoder failed.");
  }
}

PinyinDecoder::~PinyinDecoder() { im_close_decoder(); }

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
