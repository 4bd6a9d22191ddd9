#include "pendant/kit/keyboard/pinyin_decoder.h"

#include <googlepinyin/pinyinime.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <array>
#include <optional>
#include <utility>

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

/// A dictionary file as it was when the library opened it.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> stampOf(const QByteArray& path) {
  struct stat status {};
  if (::stat(path.constData(), &status) != 0) return std::nullopt;
  return FileStamp{status.st_dev, status.st_ino, status.st_size,
                   std::int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

/// Loading a dictionary a second time, after a close or in a child of a process that had loaded one, has the library
/// free its old tables with the wrong kind of delete. So the dictionary stays open from its first use to the end of
/// the process, for every decoder, and is opened anew only when its file has changed. A decoder that failed to open
/// crashes when it is closed or opened again, so a missing dictionary is not even tried.
bool openDecoder() {
  static std::optional<FileStamp> opened;  // Of the dictionary that the library holds open.
  const QByteArray folder = QFile::encodeName(platform::applicationDirectory()) + "/assets/dict/";
  const QByteArray words = folder + "pinyin.dat";
  const QByteArray userWords = folder + "pinyin_user.dat";
  const std::optional<FileStamp> now = stampOf(words);
  if (opened && opened == now) return true;
  if (std::exchange(opened, std::nullopt)) im_close_decoder();
  if (!now) return false;
  if (!opensSafely(words, userWords)) {
    qWarning("The pinyin dictionary %s is damaged, the keyboard offers no Chinese words", words.constData());
    return false;
  }
  if (!im_open_decoder(words.constData(), userWords.constData())) return false;
  im_set_max_lens(kMaxLength, kMaxLength);
  opened = now;
  return true;
}

}  // namespace

PinyinDecoder::PinyinDecoder() : open_(openDecoder()) {
  if (!open_) qDebug("im_open_decoder failed.");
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
