/// A module's messages: one row per code, with its English and its Chinese text.
///
///   enum class PlcMessage { BadOperand = 3 };
///   extern const MessageTable<PlcMessage> kPlcMessages;                                 // in the header
///
///   constexpr Message<PlcMessage> kRows[] = {{BadOperand, "Bad operand in line %d", "第%d行操作数错误"}};
///   constinit const MessageTable<PlcMessage> kPlcMessages{LogModule::Plc, kRows};       // in the source file
///
///   kPlcMessages.error(PlcMessage::BadOperand, line);
///
/// Tables are constant, and the language is chosen once at start-up, so any thread may use them.
#pragma once

#include <span>

#include "controller/core/log.h"

namespace tesmar {

enum class Language : std::int32_t { English = 0, Chinese = 1 };

void sys_set_language(Language language);
Language sys_get_language();

template <class Code>
struct Message {
  Code code;
  const char* english;
  const char* chinese;
};

template <class Code>
class MessageTable {
 public:
  constexpr MessageTable(LogModule module, std::span<const Message<Code>> rows) : module_(module), rows_(rows) {}

  /// The format text in the chosen language; empty for a code without a row.
  const char* text(Code code) const {
    for (const Message<Code>& row : rows_) {
      if (row.code == code) return sys_get_language() == Language::Chinese ? row.chinese : row.english;
    }
    return "";
  }

  void log(LogLevel level, Code code, const auto&... arguments) const {
    sys_log_msg(level, module_, static_cast<int>(code), text(code), arguments...);
  }
  void error(Code code, const auto&... arguments) const { log(LogLevel::Error, code, arguments...); }
  void warning(Code code, const auto&... arguments) const { log(LogLevel::Warning, code, arguments...); }
  void info(Code code, const auto&... arguments) const { log(LogLevel::Info, code, arguments...); }

  std::span<const Message<Code>> rows() const { return rows_; }

 private:
  LogModule module_;
  std::span<const Message<Code>> rows_;
};

}  // namespace tesmar
