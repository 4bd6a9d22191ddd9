#include "pendant/model/parts/io_cache.h"

#include <algorithm>

#include "pendant/model/parts/write_through.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/io.h"
#include "pendant/rpc/memos.h"

namespace {

template <std::size_t Points>
void unpack(const rpc_io_bits<Points>& bits, std::array<bool, Points>& values) {
  for (std::size_t point = 0; point < Points; ++point) values[point] = bits.test(point);
}

}  // namespace

bool IoCache::syncIo() {
  rpc_io_image image;
  if (!rpc_io_get_info(system_.rpc, image)) return false;
  unpack(image.system.di, sysDiValues);
  unpack(image.system.dout, sysDoValues);
  unpack(image.di, diValues);
  unpack(image.dout, doValues);
  std::ranges::copy(image.ai, aiValues.begin());
  std::ranges::copy(image.ao, aoValues.begin());
  encoderValues = image.encoders;
  return true;
}

bool IoCache::writeDi(int n, bool value) { return writeThrough(system_.rpc, rpc_io_write_di, diValues, n, value); }

bool IoCache::writeDo(int n, bool value) { return writeThrough(system_.rpc, rpc_io_write_do, doValues, n, value); }

bool IoCache::writeAi(int n, int value) { return writeThrough(system_.rpc, rpc_io_write_ai, aiValues, n, value); }

bool IoCache::writeAo(int n, int value) { return writeThrough(system_.rpc, rpc_io_write_ao, aoValues, n, value); }

bool IoCache::writeEncoder(int n, std::int64_t count) {
  return writeThrough(system_.rpc, rpc_io_write_encoder, encoderValues, n, count);
}

bool IoCache::loadIoMemos() {
  Client* rpc = system_.rpc;
  return rpc_main_memo_di_get(rpc, diMemos) && rpc_main_memo_do_get(rpc, doMemos) &&
         rpc_main_memo_ai_get(rpc, aiMemos) && rpc_main_memo_ao_get(rpc, aoMemos) &&
         rpc_main_memo_encoder_get(rpc, encoderMemos);
}

QString IoCache::ioMemo(IoType kind, int n) const {
  const std::span<const rpc_memo> tables[] = {diMemos, doMemos, aiMemos, aoMemos, encoderMemos};
  return toQString(entryOrZero(tables[static_cast<int>(kind)], n));
}

bool IoCache::changeIoMemo(IoType kind, int n, const QString& text) {
  Client* rpc = system_.rpc;
  switch (kind) {
    case IoType::DI: return writeMemo(rpc, rpc_main_memo_di_set, diMemos, n, text);
    case IoType::DO: return writeMemo(rpc, rpc_main_memo_do_set, doMemos, n, text);
    case IoType::AI: return writeMemo(rpc, rpc_main_memo_ai_set, aiMemos, n, text);
    case IoType::AO: return writeMemo(rpc, rpc_main_memo_ao_set, aoMemos, n, text);
    case IoType::Encoder: return writeMemo(rpc, rpc_main_memo_encoder_set, encoderMemos, n, text);
  }
  return false;
}

QStringList IoCache::ioBoardKindNames() {
  return {tr("None"), tr("EtherCAT"), tr("Registers"), tr("MODBUS TCP Master"), tr("MODBUS RTU Master")};
}
