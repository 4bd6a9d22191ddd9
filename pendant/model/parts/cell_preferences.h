// The part of `VSystem` with the preferences that belong to the cell. They are kept on the controller, so that every
// pendant plugged into it behaves the same. A setter is false, and changes nothing, when the controller refuses.
#pragma once

#include <QCoreApplication>
#include <array>

#include "pendant/model/types.h"

class VSystem;

/// Whether a step, or a move started by the zero or home key, ends when the key is let go.
enum class StepButtonManner { PressAndHold, Click };

enum class SpeedSchema { Standard, FivePercent, TenPercent };

/// The bits of the option mask.
enum class PeBit {
  ShowUnit,
  ShowVariableComment,
  HighlightOnOff,
  SidebarAutoHide,
  DebugSidebarNoHistory,
  AutoModeAlert,
  DisableKeysInRemoteMode,
  DeleteInActionBar,
  HideRobotPointer,
};

/// The signal that the operator has given to one of the two free keys or the two free LEDs.
struct PhyBtnSlot {
  enum class Kind { NotSet, DigitalOutput, GlobalBoolean, DigitalInput };
  /// Places in `phyBtnSlots`.
  static constexpr int kA7Minus = 0, kA7Plus = 1, kLed4 = 2, kLed5 = 3;

  Kind kind = Kind::NotSet;
  int number = 0;  ///< From 1.
};

class CellPreferences {
  Q_DECLARE_TR_FUNCTIONS(CellPreferences)

 public:
  RobotRole role() const { return role_; }
  bool setRole(RobotRole role);
  QString roleName() const { return roleNames().value(static_cast<int>(role_)); }
  static QStringList roleNames();

  /// The language in which instructions are shown. What is stored is always English.
  Language insLang() const { return insLang_; }
  bool setInsLang(Language language);
  QString insLangName() const;

  StepButtonManner stepButtonManner() const { return stepButtonManner_; }
  bool setStepButtonManner(StepButtonManner manner);

  SpeedSchema speedSchema() const { return speedSchema_; }
  bool setSpeedSchema(SpeedSchema schema);

  int peMask() const { return peMask_; }
  bool setPeMask(int mask, bool cacheOnly = false);
  bool checkPeMaskBit(PeBit bit) const { return (peMask_ & maskOf(bit)) != 0; }
  bool setPeMaskBit(PeBit bit, bool on) { return setPeMask(on ? peMask_ | maskOf(bit) : peMask_ & ~maskOf(bit)); }

  int numberOfRobots() const { return numberOfRobots_; }
  /// 1 to 4. It shows in `numberOfRobots()` only after the next reload.
  bool setNumberOfRobots(int count);
  /// Which of them the status bar names. Not stored.
  int robotIndex() const { return robotIndex_; }
  void setRobotIndex(int index) { robotIndex_ = index; }

  /// Always eight. None may hold a comma, which separates them in the store.
  QStringList homeNames;
  bool saveHomeNames();
  bool loadHomeNames();

  std::array<PhyBtnSlot, 10> phyBtnSlots{};
  bool savePhyBtnSettings();
  bool loadPhyBtnSettings();

  /// A string of up to 255 bytes in the pendant's store on the controller. False also when the store is full.
  bool setTpuConfig(const QString& key, const QString& value);
  /// Leaves `value` alone on failure.
  bool getTpuConfig(const QString& key, QString& value);

 protected:
  explicit CellPreferences(VSystem& system);

  /// One that cannot be read keeps its value.
  void loadPreferences();

 private:
  static constexpr int maskOf(PeBit bit) { return 1 << static_cast<int>(bit); }

  template <typename Value>
  void read(const char* key, Value& cache);
  template <typename Value>
  bool write(const char* key, Value& cache, Value value);
  bool writeList(const char* key, const QStringList& items);
  QStringList readList(const char* key);

  VSystem& system_;
  RobotRole role_ = RobotRole::General;
  Language insLang_ = Language::English;
  StepButtonManner stepButtonManner_ = StepButtonManner::PressAndHold;
  SpeedSchema speedSchema_ = SpeedSchema::Standard;
  int peMask_ = 0;
  int numberOfRobots_ = 1;
  int robotIndex_ = 0;
};
