#include "pendant/iocomm/ladder/plc_parser.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

const std::array<const char*, 27> PlcParser::insNames = {
    "",    "LD",  "LDI", "LDP", "LDF", "AND", "ANI", "ANDP", "ANDF", "OR",  "ORI", "ORP", "ORF", "INV",
    "NOT", "ANB", "ORB", "MPS", "MRD", "MPP", "OUT", "SET",  "RST",  "TMR", "CNT", "NOP", "END",
};

const std::array<const char*, 7> PlcParser::eleNames = {"", "X", "Y", "T", "C", "SM", "M"};

namespace {

int baseOf(int eleType) { return eleType == PlcEle::X || eleType == PlcEle::Y ? 8 : 10; }

/// SM before M, so that SM5 is a special relay.
constexpr PlcEle::Type kPrefixOrder[] = {PlcEle::X, PlcEle::Y, PlcEle::T, PlcEle::C, PlcEle::SM, PlcEle::M};

}  // namespace

PlcParser::PlcParser(QObject* parent) : QObject(parent) {}

QString PlcParser::getEleName(int type) {
  return type >= PlcEle::X && type <= PlcEle::M ? QString(eleNames[type]) : QString();
}

int PlcParser::getInsType(const QString& mnemonic) {
  for (int type = PlcIns::LD; type <= PlcIns::END; ++type) {
    if (mnemonic == QLatin1String(insNames[type])) return type;
  }
  return PlcIns::None;
}

QString PlcParser::populate(const PlcEle* ele) {
  if (!validate(ele) || ele->type == PlcEle::None) return {};
  return QString("%1%2").arg(eleNames[ele->type]).arg(ele->number, 0, baseOf(ele->type));
}

QString PlcParser::populate(const PlcIns* ins) {
  if (!validate(ins)) return {};
  const QString element = populate(&ins->ele);
  if (element.isEmpty()) return insNames[ins->type];
  if (ins->type == PlcIns::TMR || ins->type == PlcIns::CNT) {
    return QString("%1 %2 K%3").arg(insNames[ins->type], element).arg(ins->k);
  }
  return QString("%1 %2").arg(insNames[ins->type], element);
}

bool PlcParser::parseEle(PlcEle* ele, const QString& token) {
  for (const PlcEle::Type type : kPrefixOrder) {
    if (!token.startsWith(QLatin1String(eleNames[type]))) continue;
    bool ok = false;
    const int number = token.mid(int(qstrlen(eleNames[type]))).toInt(&ok, baseOf(type));
    if (!ok) return false;
    *ele = {type, number};
    return true;
  }
  return false;
}

bool PlcParser::parseK(int* k, const QString& token) {
  if (!token.startsWith('K')) return false;
  // A set value is a 16-bit word, as the controller reads it.
  bool ok = false;
  const int value = token.mid(1).toInt(&ok, 10);
  ok = ok && value >= 0 && value <= 0xFFFF;
  if (ok) *k = value;
  return ok;
}

bool PlcParser::parseIns(PlcIns* ins, const QString& line) {
  *ins = {};
  static const QRegularExpression kBlanks("[ \\t\\r\\n]+");  // As the controller reads the file.
  const QStringList parts = line.split(kBlanks, Qt::SkipEmptyParts);
  if (parts.isEmpty()) return false;
  const int type = getInsType(parts[0]);
  switch (type) {
    case PlcIns::None: return false;
    case PlcIns::NOT: ins->type = PlcIns::INV; return true;
    case PlcIns::INV:
    case PlcIns::ANB:
    case PlcIns::ORB:
    case PlcIns::MPS:
    case PlcIns::MRD:
    case PlcIns::MPP:
    case PlcIns::NOP:
    case PlcIns::END: ins->type = type; return true;
    case PlcIns::OUT:
    case PlcIns::SET:
    case PlcIns::RST: ins->type = type; return parts.size() == 2 && parseEle(&ins->ele, parts[1]);
    case PlcIns::TMR:
    case PlcIns::CNT:
      ins->type = type;
      return parts.size() == 3 && parseEle(&ins->ele, parts[1]) && parseK(&ins->k, parts[2]);
    default:  // The contacts.
      ins->type = type;
      return parts.size() >= 2 && parseEle(&ins->ele, parts[1]);
  }
}

const PlcIns* PlcParser::ins(int index) const {
  return index >= 0 && index < count_ ? &(*list_)[std::size_t(index)] : nullptr;
}

bool PlcParser::addIns(const PlcIns& ins) {
  if (count_ >= kCapacity) return false;
  (*list_)[std::size_t(count_++)] = ins;
  return true;
}

bool PlcParser::addIns(int type, int eleType, int eleNumber, int k) { return addIns({type, {eleType, eleNumber}, k}); }

bool PlcParser::parse(const QString& path) {
  count_ = 0;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    qDebug("Cannot open file");
    return false;
  }
  QTextStream in(&file);
  QString line;
  while (in.readLineInto(&line)) {
    line = line.trimmed();
    if (line.isEmpty()) continue;
    PlcIns next;
    if (!parseIns(&next, line)) {
      qDebug("parseIns failed,%s", qUtf8Printable(line));
      return false;
    }
    if (!addIns(next)) {
      qDebug("More than %d instructions", kCapacity);
      return false;
    }
  }
  return true;
}

bool PlcParser::output(const QString& path) const {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QByteArray text;
  for (int i = 0; i < count_; ++i) {
    const PlcIns& each = (*list_)[std::size_t(i)];
    if (validate(&each)) text += populate(&each).toUtf8() + '\n';
  }
  return file.write(text) == text.size() && file.commit();
}
