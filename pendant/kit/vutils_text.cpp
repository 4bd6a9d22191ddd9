#include <QLabel>
#include <QRegExp>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "pendant/kit/vutils.h"

namespace VUtils {
namespace {

constexpr int kAnalogPoints = 64;
constexpr int kDigitalPoints = 256;

bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

int ceil(int dividend, int divisor) {
  if (divisor == 0) return 0;
  return dividend / divisor + (dividend % divisor != 0 ? 1 : 0);
}

bool reachLimit(double value, double low, double high) { return value <= low + kEpsilon || value >= high - kEpsilon; }

void round20(std::span<double> values) {
  for (double& value : values) {
    if (std::abs(value) < kEpsilon) value = 0;
  }
}

QString number(double value) {
  const QString text = QString::asprintf("%.3f", value);
  return text == "-0.000" ? QStringLiteral("0.000") : text;
}

QString populateDouble(double value, int decimals) {
  QString text = QString::number(value, 'f', decimals);
  if (text.contains('.')) {
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith('.')) text.chop(1);
  }
  return text == "-0" ? QStringLiteral("0") : text;
}

QString populate(std::span<const double> values) {
  QStringList texts;
  for (const double value : values) {
    const bool whole = std::abs(value - std::round(value)) < kEpsilon;
    texts << (whole ? populateDouble(value, 0) : number(value));
  }
  return texts.join(", ");
}

int charArrayLength(const QString& text) { return int(qstrlen(text.toUtf8().constData())); }

bool charArraySet(std::span<char> field, const QString& text) {
  if (field.empty()) return false;
  const QByteArray utf8 = text.toUtf8();
  const char* bytes = utf8.constData();
  std::size_t length = std::min(std::strlen(bytes), field.size() - 1);
  while (length > 0 && continuesCharacter(bytes[length])) --length;
  std::fill(std::copy_n(bytes, length, field.begin()), field.end(), '\0');
  return true;
}

QString charArrayText(std::span<const char> field) {
  return QString::fromUtf8(field.data(), int(std::find(field.begin(), field.end(), '\0') - field.begin()));
}

bool validateAIO(int number) { return number >= 1 && number <= kAnalogPoints; }

bool validateDIO(int number) { return number >= 1 && number <= kDigitalPoints; }

bool validateFilename(const QString& name) {
  // The Chinese layouts type the tilde in its fullwidth form.
  return QRegExp(R"([\d\w$@()\-\[\]\^~\xFF5E]+)").exactMatch(name);
}

bool validateFilePath(const QString& path) { return !path.isEmpty(); }

bool validateIp(const QString& text, unsigned char* bytes) {
  std::array<unsigned char, 4> address{};
  const QStringList parts = text.split('.');
  if (parts.size() != int(address.size())) return false;
  for (std::size_t i = 0; i < address.size(); ++i) {
    const QString& part = parts[int(i)];
    if (!QRegExp("[0-9]{1,3}").exactMatch(part) || part.toInt() > UCHAR_MAX) return false;
    address[i] = static_cast<unsigned char>(part.toInt());
  }
  if (bytes) std::copy(address.begin(), address.end(), bytes);
  return true;
}

bool isRichText(const QLabel& label) {
  return label.textFormat() == Qt::RichText ||
         (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

QString plainText(const QLabel& label) {
  return isRichText(label) ? QTextDocumentFragment::fromHtml(label.text()).toPlainText() : label.text();
}

}  // namespace VUtils
