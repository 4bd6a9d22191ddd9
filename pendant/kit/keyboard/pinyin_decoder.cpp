#include "pendant/kit/keyboard/pinyin_decoder.h"

#include <googlepinyin/pinyinime.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <array>

#include "pendant/platform/platform.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

using namespace ime_pinyin;

namespace {

constexpr std::size_t kMaxLength = 32;  // Of a spelling and of a word.

/// Whether the library can open the dictionaries. It trusts the sizes and the letters that a dictionary states: a
/// damaged one has it allocate without bound or stop the process on one of its assertions. So a child process opens
/// them first, and only what it survives is opened here. Under the sanitizers the child's end is the expected one, so
/// it reports nothing.
bool opensSafely(const QByteArray& words, const QByteArray& userWords) {
  const pid_t child = ::fork();
  if (child == 0) {
#ifdef __SANITIZE_ADDRESS__
    const auto nowhere = static_cast<std::intptr_t>(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    if (nowhere >= 0) __sanitizer_set_report_fd(reinterpret_cast<void*>(nowhere));
#endif
    bool opened = false;
    try {
      opened = im_open_decoder(words.constData(), userWords.constData());
    } catch (...) {
    }
    ::_exit(opened ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// A decoder that failed to open crashes when it is closed or opened again, so a missing dictionary is not even tried.
bool openDecoder() {
  const QByteArray folder = QFile::encodeName(platform::applicationDirectory()) + "/assets/dict/";
  const QByteArray words = folder + "pinyin.dat";
  const QByteArray userWords = folder + "pinyin_user.dat";
  if (!QFile::exists(QFile::decodeName(words))) return false;
  if (!opensSafely(words, userWords)) {
    qWarning("The pinyin dictionary %s is damaged, the keyboard offers no Chinese words", words.constData());
    return false;
  }
  return im_open_decoder(words.constData(), userWords.constData());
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
