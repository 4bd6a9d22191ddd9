// The driver of the pendant's keys, mode switch, hand wheel and LEDs: it turns device records into signals and knows
// nothing of what they mean. A device that cannot be opened stays silent. GUI thread only.
#pragma once

#include <QObject>
#include <array>

/// Positions of the key matrix. The gaps are positions without a key.
enum class GLOBAL_KEY_TYPE {
  servo,
  robot,
  exaxis,
  origin,
  home,
  clearError,
  authority,
  fB = 8,  ///< Step direction.
  step,
  vDec,
  vInc,
  tool,
  coord,
  stop = 17,
  start,
  a1Minus = 20,
  a1Plus,
  a2Minus,
  a2Plus,
  a3Minus,
  a3Plus,
  a4Minus,
  a4Plus,
  a5Minus,
  a5Plus,
  a6Minus,
  a6Plus,
  a7Minus,  ///< The two A7 keys are assigned by the operator.
  a7Plus,
};

enum class SWITCH_KEY_TYPE { manual, automatic, remote, unknown };

enum class LED_STATUS_TYPE { running, enabled, alarm, user1, user2 };

class ScanKeyLib : public QObject {
  Q_OBJECT

 public:
  explicit ScanKeyLib(QObject* parent = nullptr);
  ~ScanKeyLib() override;

  /// Signals every key whose state differs from the one last signalled, in key order. A press that begins and ends
  /// between two calls is never seen.
  void updateIOBtns();

  /// Whether the key was down when it was last signalled.
  bool GetKeyStatus(GLOBAL_KEY_TYPE key) const;

  void setLedStatus(LED_STATUS_TYPE led, bool on);
  bool getLedStatus(LED_STATUS_TYPE led) const;

  /// `unknown` until the switch has reported a position.
  SWITCH_KEY_TYPE getSwitchType() const { return switchType_; }

 signals:
  void KeyPressed(GLOBAL_KEY_TYPE key);
  void KeyReleased(GLOBAL_KEY_TYPE key);
  void LedChanged(LED_STATUS_TYPE led, bool on);
  /// Emitted for every record that shows a position, changed or not.
  void switchModeChanged(SWITCH_KEY_TYPE position);
  void wheelPressed();
  void wheelUp();
  void wheelDown();

 private:
  using KeyStates = std::array<bool, static_cast<std::size_t>(GLOBAL_KEY_TYPE::a7Plus) + 1>;

  void openMatrixKey();
  void openButtons();
  void openLeds();
  void watch(int descriptor, void (ScanKeyLib::*reader)());
  void getMatrixKeyValue();
  void getModeSwitchingButton();
  void writeLed(LED_STATUS_TYPE led, bool on);

  int keyDevice_ = -1;
  int buttonsDevice_ = -1;
  int ledDevice_ = -1;
  KeyStates rawKeys_{};
  KeyStates reportedKeys_{};
  SWITCH_KEY_TYPE switchType_ = SWITCH_KEY_TYPE::unknown;
  std::array<bool, static_cast<std::size_t>(LED_STATUS_TYPE::user2) + 1> leds_{};
};
