// The part of `VSystem` with the inputs and outputs and their memos. Points count from 0. One that does not exist reads
// as 0 and cannot be written. The writers report nothing.
#pragma once

#include <QCoreApplication>
#include <array>

#include "pendant/model/types.h"
#include "rpc/io.h"
#include "rpc/memos.h"

class VSystem;

/// The system inputs that the pendant deals with. The emergency stop reads 1 while all is well.
enum class SysDi { EmergencyStop = 0, EnablingSwitch = 1, AutoMode = 2, RemoteMode = 6 };

/// The system outputs that the pendant shows on its LEDs.
enum class SysDo { Enabled = 2, Alarm = 3, ProgramRunning = 4 };

class IoCache {
  Q_DECLARE_TR_FUNCTIONS(IoCache)

 public:
  // Read every 200 ms.
  std::array<bool, 32> sysDiValues{}, sysDoValues{};
  std::array<bool, kRpcDigitalPoints> diValues{}, doValues{};
  std::array<int, kRpcAnalogPoints> aiValues{}, aoValues{};
  std::array<std::int64_t, kRpcEncoders> encoderValues{};
  bool syncIo();

  bool getSysDi(SysDi input) const { return sysDiValues[static_cast<int>(input)]; }
  bool getSysDo(SysDo output) const { return sysDoValues[static_cast<int>(output)]; }
  bool getDi(int n) const { return entryOrZero(diValues, n); }
  bool getDo(int n) const { return entryOrZero(doValues, n); }
  int getAi(int n) const { return entryOrZero(aiValues, n); }
  int getAo(int n) const { return entryOrZero(aoValues, n); }
  std::int64_t getEncoder(int n) const { return entryOrZero(encoderValues, n); }

  bool writeDi(int n, bool value);
  bool writeDo(int n, bool value);
  bool writeAi(int n, int value);
  bool writeAo(int n, int value);
  bool writeEncoder(int n, std::int64_t count);

  // Read after each connection.
  rpc_main_memo_di diMemos{};
  rpc_main_memo_do doMemos{};
  rpc_main_memo_ai aiMemos{};
  rpc_main_memo_ao aoMemos{};
  rpc_main_memo_encoder encoderMemos{};
  bool loadIoMemos();
  QString ioMemo(IoType kind, int n) const;
  /// The text is cut to 47 bytes.
  bool changeIoMemo(IoType kind, int n, const QString& text);

  /// Indexed by a board's `comm_type`.
  static QStringList ioBoardKindNames();

 protected:
  explicit IoCache(VSystem& system) : system_(system) {}

 private:
  VSystem& system_;
};
