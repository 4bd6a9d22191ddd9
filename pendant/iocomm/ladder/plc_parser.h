// The soft-PLC program as the pendant holds it: an array of instructions, and its text form "plc_prg.lst", which the
// controller's soft PLC compiles. Pure data and text; the program page moves the file, the ladder view fills the array.
// GUI thread only.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <memory>

/// One operand. X and Y numbers are octal in the text, all others decimal.
struct PlcEle {
  enum Type : int { None, X, Y, T, C, SM, M };

  std::int32_t type = None;
  std::int32_t number = 0;

  friend bool operator==(const PlcEle&, const PlcEle&) = default;
};

/// One instruction; `k` is the constant of TMR and CNT, 0 otherwise.
struct PlcIns {
  enum Type : int {
    None,
    LD,
    LDI,
    LDP,
    LDF,
    AND,
    ANI,
    ANDP,
    ANDF,
    OR,
    ORI,
    ORP,
    ORF,
    INV,
    NOT,
    ANB,
    ORB,
    MPS,
    MRD,
    MPP,
    OUT,
    SET,
    RST,
    TMR,
    CNT,
    NOP,
    END,
  };

  std::int32_t type = None;
  PlcEle ele;
  std::int32_t k = 0;

  friend bool operator==(const PlcIns&, const PlcIns&) = default;
};

class PlcParser : public QObject {
  Q_OBJECT

 public:
  static constexpr int kCapacity = 10000;
  static const std::array<const char*, 27> insNames;
  static const std::array<const char*, 7> eleNames;

  explicit PlcParser(QObject* parent = nullptr);

  static bool validate(const PlcIns* ins) { return ins->type >= PlcIns::LD && ins->type <= PlcIns::END; }
  static bool validate(const PlcEle* ele) { return unsigned(ele->type) <= PlcEle::M; }
  static bool isCoil(const PlcIns* ins) { return ins->type >= PlcIns::OUT && ins->type <= PlcIns::CNT; }
  static QString getEleName(int type);
  /// 0 when the text is no mnemonic; case matters.
  static int getInsType(const QString& mnemonic);
  /// "X17", "M100"; empty for no element.
  static QString populate(const PlcEle* ele);
  /// One line without its line end: "TMR T3 K100", "LD X10", "ANB".
  static QString populate(const PlcIns* ins);
  static bool parseEle(PlcEle* ele, const QString& token);
  static bool parseK(int* k, const QString& token);
  /// One trimmed line. NOT is kept as INV.
  static bool parseIns(PlcIns* ins, const QString& line);

  int insCount() const { return count_; }
  /// Null outside 0..count-1.
  const PlcIns* ins(int index) const;
  void clearIL() { count_ = 0; }
  /// False, and nothing added, when the array is full.
  bool addIns(const PlcIns& ins);
  bool addIns(int type, int eleType, int eleNumber, int k);

  /// Replaces the array with the file's instructions. False when the file cannot be read, a line does not parse or
  /// the file holds more instructions than the array; what was read before stays.
  bool parse(const QString& path);
  /// Writes every valid entry, one a line. False when the file cannot be written whole.
  bool output(const QString& path) const;

 private:
  std::unique_ptr<std::array<PlcIns, kCapacity>> list_ = std::make_unique<std::array<PlcIns, kCapacity>>();
  int count_ = 0;
};
