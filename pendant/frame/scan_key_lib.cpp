#include "pendant/frame/scan_key_lib.h"

#include <unistd.h>

#include <QSocketNotifier>
#include <algorithm>

#include "pendant/platform/controls.h"

namespace {

using platform::Button;
using platform::KeyCode;
using platform::LedLine;
using Key = GLOBAL_KEY_TYPE;

constexpr std::pair<KeyCode, Key> kKeyWiring[] = {
    {KeyCode::Servo, Key::servo},         {KeyCode::Robot, Key::robot},      {KeyCode::ExternalAxes, Key::exaxis},
    {KeyCode::Origin, Key::origin},       {KeyCode::Home, Key::home},        {KeyCode::ClearError, Key::clearError},
    {KeyCode::Authority, Key::authority}, {KeyCode::StepDirection, Key::fB}, {KeyCode::Step, Key::step},
    {KeyCode::SpeedDown, Key::vDec},      {KeyCode::SpeedUp, Key::vInc},     {KeyCode::Tool, Key::tool},
    {KeyCode::Coordinates, Key::coord},   {KeyCode::Stop, Key::stop},        {KeyCode::Start, Key::start},
    {KeyCode::A1Minus, Key::a1Minus},     {KeyCode::A1Plus, Key::a1Plus},    {KeyCode::A2Minus, Key::a2Minus},
    {KeyCode::A2Plus, Key::a2Plus},       {KeyCode::A3Minus, Key::a3Minus},  {KeyCode::A3Plus, Key::a3Plus},
    {KeyCode::A4Minus, Key::a4Minus},     {KeyCode::A4Plus, Key::a4Plus},    {KeyCode::A5Minus, Key::a5Minus},
    {KeyCode::A5Plus, Key::a5Plus},       {KeyCode::A6Minus, Key::a6Minus},  {KeyCode::A6Plus, Key::a6Plus},
    {KeyCode::A7Minus, Key::a7Minus},     {KeyCode::A7Plus, Key::a7Plus},
};

/// Manual comes last, so that it wins when a record shows several positions.
constexpr std::pair<Button, SWITCH_KEY_TYPE> kSwitchWiring[] = {
    {Button::Automatic, SWITCH_KEY_TYPE::automatic},
    {Button::Remote, SWITCH_KEY_TYPE::remote},
    {Button::Manual, SWITCH_KEY_TYPE::manual},
};

/// Indexed by `LED_STATUS_TYPE`.
constexpr LedLine kLedWiring[] = {LedLine::Running, LedLine::Servo, LedLine::Alarm, LedLine::User1, LedLine::User2};

template <typename Record>
bool readRecord(int descriptor, Record& record) {
  return ::read(descriptor, &record, sizeof record) == static_cast<ssize_t>(sizeof record);
}

}  // namespace

ScanKeyLib::ScanKeyLib(QObject* parent) : QObject(parent) {
  openMatrixKey();
  openButtons();
  openLeds();
}

ScanKeyLib::~ScanKeyLib() {
  qDeleteAll(findChildren<QSocketNotifier*>());
  for (const int descriptor : {keyDevice_, buttonsDevice_, ledDevice_}) {
    if (descriptor >= 0) ::close(descriptor);
  }
}

void ScanKeyLib::openMatrixKey() {
  keyDevice_ = platform::openDevice(platform::Device::Keys);
  if (keyDevice_ < 0) return qDebug("Failed to open matrix keystroke device file.");
  watch(keyDevice_, &ScanKeyLib::getMatrixKeyValue);
  qDebug("Matrix keystroke device file opened successfully.");
}

void ScanKeyLib::openButtons() {
  buttonsDevice_ = platform::openDevice(platform::Device::Buttons);
  if (buttonsDevice_ < 0) return qDebug("Knob, roller device file open failed.");
  watch(buttonsDevice_, &ScanKeyLib::getModeSwitchingButton);
  qDebug("Knob, roller device file opened successfully.");
}

void ScanKeyLib::openLeds() {
  ledDevice_ = platform::openDevice(platform::Device::Leds);
  if (ledDevice_ < 0) return qDebug("Knob, led device file open failed.");
  qDebug("Knob, led device file opened successfully.");
  for (std::size_t led = 0; led < leds_.size(); ++led) writeLed(static_cast<LED_STATUS_TYPE>(led), false);
}

void ScanKeyLib::watch(int descriptor, void (ScanKeyLib::*reader)()) {
  connect(new QSocketNotifier(descriptor, QSocketNotifier::Read, this), &QSocketNotifier::activated, this, reader);
}

void ScanKeyLib::getMatrixKeyValue() {
  platform::KeyRecord record;
  if (!readRecord(keyDevice_, record) || record.type != platform::KeyRecord::kKeyEvent) return;
  for (const auto& [code, key] : kKeyWiring) {
    if (code == KeyCode{record.code}) rawKeys_[static_cast<std::size_t>(key)] = record.value != 0;
  }
}

void ScanKeyLib::getModeSwitchingButton() {
  platform::ButtonsRecord record;
  if (!readRecord(buttonsDevice_, record)) return;
  const auto shows = [&record](Button button) { return record[static_cast<std::size_t>(button)] == '1'; };

  if (shows(Button::WheelPressed)) emit wheelPressed();
  if (shows(Button::WheelDown)) emit wheelDown();
  if (shows(Button::WheelUp)) emit wheelUp();
  for (const auto& [button, position] : kSwitchWiring) {
    if (!shows(button)) continue;
    switchType_ = position;
    emit switchModeChanged(position);
  }
}

// A receiver may run a dialog, and keys change meanwhile. Searching afresh after each signal means that the reported
// states are the present ones when this returns.
void ScanKeyLib::updateIOBtns() {
  while (true) {
    const auto [raw, reported] = std::ranges::mismatch(rawKeys_, reportedKeys_);
    if (raw == rawKeys_.end()) return;
    *reported = *raw;
    const auto key = static_cast<Key>(raw - rawKeys_.begin());
    if (*raw) {
      emit KeyPressed(key);
    } else {
      emit KeyReleased(key);
    }
  }
}

bool ScanKeyLib::GetKeyStatus(GLOBAL_KEY_TYPE key) const { return reportedKeys_.at(static_cast<std::size_t>(key)); }

void ScanKeyLib::setLedStatus(LED_STATUS_TYPE led, bool on) {
  if (getLedStatus(led) == on) return;
  leds_[static_cast<std::size_t>(led)] = on;
  writeLed(led, on);
  emit LedChanged(led, on);
}

bool ScanKeyLib::getLedStatus(LED_STATUS_TYPE led) const { return leds_.at(static_cast<std::size_t>(led)); }

void ScanKeyLib::writeLed(LED_STATUS_TYPE led, bool on) {
  platform::writeLed(ledDevice_, kLedWiring[static_cast<std::size_t>(led)], on);
}
