// The part of `VSystem` with the data of programs: variables, points, tools, user frames and loads, and their memos.
// Indexes count from 0, and one outside its table is refused. Local variables are those of the active program.
#pragma once

#include <QCoreApplication>
#include <array>
#include <span>

#include "pendant/model/types.h"
#include "rpc/memos.h"
#include "rpc/script_programs.h"
#include "rpc/script_variables.h"

class VSystem;

enum class InterfereKind { Cube, Axis };

class VariableCache {
  Q_DECLARE_TR_FUNCTIONS(VariableCache)

 public:
  using Points = std::array<rpc_se_point, kRpcPoints>;
  using Strings = std::array<QString, kRpcStrings>;

  // The booleans B are read every 200 ms. The pages that show the other values fill them.
  rpc_se_globals<std::uint8_t> gbValues{};
  rpc_se_globals<std::int32_t> giValues{};
  rpc_se_globals<double> gdValues{};
  Strings gsValues;
  rpc_se_clocks gclockValues{};
  rpc_se_locals<std::uint8_t> lbValues{};
  rpc_se_locals<std::int32_t> liValues{};
  rpc_se_locals<double> ldValues{};
  Strings lsValues;
  bool getGb(int n) const { return entryOrZero(gbValues, n) != 0; }

  // A refusal is logged. A string is cut to 1023 bytes.
  bool setGb(int n, std::uint8_t value);
  bool setGi(int n, int value);
  bool setGd(int n, double value);
  bool setGs(int n, const QString& text);
  bool setGclock(int n, double seconds);
  bool setGp(int n, const rpc_se_point& point);
  bool setLb(int n, std::uint8_t value);
  bool setLi(int n, int value);
  bool setLd(int n, double value);
  bool setLs(int n, const QString& text);
  /// Also becomes the point's initial value in the program file.
  bool setLp(int n, const rpc_se_point& point);

  Points gpValues{}, lpValues{};
  bool getGp(int n, rpc_se_point& point);
  bool getLp(int n, rpc_se_point& point);
  /// Reads at most 16 points into the cache.
  bool getMultiGp(int first, int count);
  bool getMultiLp(int first, int count);
  /// Reads only the kind, tool and user frame, but of all points.
  bool loadAllGpTu();
  bool loadAllLpTu();

  // Read after each connection, and the user frames every 200 ms too. These accessors report nothing.
  rpc_se_frames<rpc_se_tool> tools{};
  rpc_se_frames<rpc_se_user> users{};
  rpc_se_frames<rpc_se_load> loads{};
  /// Both with their memos.
  bool syncTools();
  bool syncUserFrames();
  bool getTool(int n, rpc_se_tool& tool);
  bool getUser(int n, rpc_se_user& user);
  bool getLoad(int n, rpc_se_load& load);
  bool setTool(int n, const rpc_se_tool& tool);
  bool setUser(int n, const rpc_se_user& user);
  bool setLoad(int n, const rpc_se_load& load);
  /// "None" with the value -1, then all 64 with their memos and indexes.
  Choices toolChoices() const { return frameChoices(tr("T%1"), toolMemos); }
  Choices userChoices() const { return frameChoices(tr("U%1"), userMemos); }
  Choices loadChoices() const { return frameChoices(tr("LOAD%1"), loadMemos); }

  rpc_se_globals<rpc_memo> gbMemos{}, giMemos{}, gdMemos{};
  rpc_se_point_memos gpMemos{}, lpMemos{};
  rpc_main_memo_gs gsMemos{};
  rpc_main_memo_gclock gclockMemos{};
  rpc_se_local_memos lbMemos{}, liMemos{}, ldMemos{}, lsMemos{};
  rpc_se_frames<rpc_memo> toolMemos{}, userMemos{}, loadMemos{};
  std::array<rpc_memo, kRpcAxes> interfereAxisMemos{};
  std::array<rpc_memo, kRpcCartZones> interfereCubeMemos{};
  QString memo(VarType kind, int n) const;
  /// A text of more than 47 bytes is cut, with a warning.
  bool setMemo(VarType kind, int n, const QString& text);
  bool setInterfereMemo(InterfereKind kind, int n, const QString& text);
  void loadLocalMemos();

  /// Read on demand.
  rpc_se_run_stacks callStack{};
  bool syncCallStack();

  /// Reads all global memos, the tools, user frames and loads and which of them are active.
  bool loadVariables();

 protected:
  explicit VariableCache(VSystem& system) : system_(system) {}

  void syncLiveVariables();

 private:
  static Choices frameChoices(const QString& pattern, std::span<const rpc_memo> memos);
  std::span<const rpc_memo> memos(VarType kind) const;
  bool loadPointMemos();
  bool loadInterfereMemos();
  void warnWhenCut(const QString& text, std::size_t maxBytes);

  VSystem& system_;
};
