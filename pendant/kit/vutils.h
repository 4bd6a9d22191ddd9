// Helpers shared by all pages: standard widgets, message boxes, number and text formats, validators, local files and
// shell commands. None keeps state or throws. The helpers that know robot records are in pendant/model/conversions.h.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>

#include "pendant/kit/look.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QtMaterialCheckBox;
class QtMaterialToggle;
class UICombo;
class UINumEdit;

namespace VUtils {

// Widgets. Each is new and has no parent.

QLabel* createLabel(const QString& text, int height = Look::kFieldHeight,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
/// Items valued 0, 1, 2 and so on.
UICombo* createCombo(const QStringList& items);
UICombo* createCombo(const QStringList& items, const QList<int>& values);
QSpinBox* createSpin(int minimum, int maximum);
/// A width or height of 0 leaves that dimension to the layout.
UINumEdit* createNumEdit(int width = 100, int height = Look::kFieldHeight);
UINumEdit* createGNumEdit(int width = 100, int height = Look::kFieldHeight);
QLineEdit* createLineEdit(int height = Look::kFieldHeight);
QPushButton* createButton(const QString& text, int height = Look::kFieldHeight);
/// A large button, 120 by 100, of a page of tiles. Its object name is the id in decimal.
QPushButton* createTile(const QString& text, int id);
QtMaterialToggle* createToggle(int height = Look::kFieldHeight);
QtMaterialCheckBox* createCheckBox(const QString& text, bool checked = false);
QFrame* createHorizontalLine();
/// Deletes all that the container's layout holds; a container without layout is left alone.
void removeChildWidgets(QWidget* container);

// Modal boxes. Each returns the code of the pressed button, or 0 when it was closed without one. Timers keep firing
// while a box is open.

int infoBox(QWidget* parent, const QString& title, const QString& text);
int warningBox(QWidget* parent, const QString& title, const QString& text,
               QMessageBox::StandardButtons buttons = QMessageBox::Ok);
int questionBox(QWidget* parent, const QString& title, const QString& text,
                QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No);
/// A warning box titled "Warning".
void warningBox(QWidget* parent, const QString& text);
/// Asks a question; true on Yes only.
bool confirm(QWidget* parent, const QString& title, const QString& text);

/// A folder of the USB disk chosen by the operator; empty when cancelled.
QString getExistingDirectory(QWidget* parent, const QString& title, const QString& startFolder);
/// A file of the USB disk chosen by the operator; empty when cancelled. `nameFilter` reads like "(*.png *.bmp)".
QString getOpenFileName(QWidget* parent, const QString& title, const QString& startFolder, const QString& nameFilter);

// Numbers

/// Differences below this are rounding noise.
inline constexpr double kEpsilon = 1e-7;

/// The quotient, plus one when the division leaves a remainder; 0 for a divisor of 0.
int ceil(int dividend, int divisor);
bool reachLimit(double value, double low, double high);
/// Turns every value that is only noise into exactly 0.
void round20(std::span<double> values);
/// Always three decimals, and never "-0.000".
QString number(double value);
/// At most `decimals` decimals, without trailing zeros and never "-0".
QString populateDouble(double value, int decimals);
/// The values joined by ", ": whole numbers bare, the others with three decimals.
QString populate(std::span<const double> values);
/// Whether the label shows its text as rich text, as QLabel decides.
bool isRichText(const QLabel& label);
/// What the label shows, without its markup.
QString plainText(const QLabel& label);

// The fixed-size text fields of records

/// Bytes of the text in UTF-8.
int charArrayLength(const QString& text);
/// Stores as many whole UTF-8 characters as fit before a terminating zero. False for a field of no size.
bool charArraySet(std::span<char> field, const QString& text);
/// The text of a field, which need not be terminated.
QString charArrayText(std::span<const char> field);

// Validators

bool validateAIO(int number);
bool validateDIO(int number);
bool validateFilename(const QString& name);
bool validateFilePath(const QString& path);
/// True for four decimal parts of 0 to 255, which are then stored in `bytes` (four of them) if that is given.
bool validateIp(const QString& text, unsigned char* bytes = nullptr);

// Local files. Paths are those that the operator sees; each helper resolves them through platform::hostPath().

/// True when the USB disk is there; else says so in a warning box.
bool checkUdisk();
QString filePath(const QString& folder, const QString& name);
/// 0 for a missing file.
qint64 fileSize(const QString& path);
/// True for a file that is not empty.
bool checkFile(const QString& path);
bool fileExist(const QString& path);
bool dirExist(const QString& path);
/// True when the folder holds all the required files and no empty file.
bool checkDir(const QString& folder, const QStringList& required);
/// Removes a folder with all in it; true also when there was none. Links are removed, never followed.
bool removeDir(const QString& path);
/// Whether anything stands at the path, a link to nothing as well.
bool entryExists(const QString& path);
/// The host path to open for `name` (which may hold folders) below `folder`, the folder chosen on a disk. Only a
/// regular file inside that folder is taken, not through a link that leads out of it, to nothing, or to a device or
/// FIFO; otherwise the path is empty and `fault`, when given, names the file and why it is not taken.
QString diskFile(const QString& folder, const QString& name, QString* fault = nullptr);
/// Creates the target's folder if need be. A failed copy leaves an existing target as it was. The source is taken by
/// `diskFile` from the folder `within`, which holds it, or else from its own folder.
bool copyFile(const QString& source, const QString& target, const QString& within = {});
/// Copies all but hidden entries and stops at the first failure.
bool copyDir(const QString& source, const QString& target);
/// 32 lower-case hexadecimal digits; empty when the file cannot be read.
QString fileMd5(const QString& path);
/// True when both files can be read and have the same content.
bool compareFile(const QString& first, const QString& second);

// The pendant's own system

/// Runs "reboot", "sync" and "chmod MODE PATH" itself and hands any other command to the shell.
bool systemCall(const QString& command);
/// Carries out "chmod MODE PATH" with an octal mode; anything after the path is ignored.
bool sysChmod(const QString& command);
/// Blocks the calling thread.
void sleep(int milliseconds);

}  // namespace VUtils
