#include "controller/core/message_table.h"

namespace tesmar {
namespace {

Language g_language = Language::English;

}  // namespace

void sys_set_language(Language language) { g_language = language; }

Language sys_get_language() { return g_language; }

}  // namespace tesmar
