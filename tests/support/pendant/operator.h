// Works the pendant as its operator does: finds things by the text on them, taps them and answers dialogs. Only what
// is visible can be found; what is not found fails the test and names what was there instead.
#pragma once

#include <QAbstractButton>
#include <QDir>
#include <QMainWindow>
#include <QStringList>
#include <QTest>
#include <functional>
#include <optional>
#include <ostream>

#include "pendant/kit/dialogs/dialog.h"
#include "pendant/kit/pages/navigation_controller.h"

class QAbstractItemView;

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* out) { PrintTo(texts.join("\", \""), out); }

namespace ui {

/// A window with one page stack, for testing pages without the main form.
class Screen : public QMainWindow {
 public:
  /// What the main form leaves to a page while the log pane is open.
  static constexpr QSize kPageArea{680, 435};

  /// Takes over the page, if there is one, and shows it.
  explicit Screen(UIViewController* page = nullptr, QSize size = kPageArea);

  /// What the main form does every 200 ms.
  void tick() { stack.updateView(); }

  UINavigationController& stack;
};

// Waiting

/// Lets Qt do all that is pending, deferred deletions included.
void settle();
/// How long a wait for the pendant, the controller or a dialog may take before it fails: enough for a machine that
/// is busy with other work, since the test passes as soon as the condition holds.
inline constexpr int kPatienceMs = 60'000;
/// Runs the event loop until the condition holds; false after a generous while.
[[nodiscard]] bool waitFor(const std::function<bool()>& condition, int timeoutMs = kPatienceMs);

// Looking

/// The texts of all labels, buttons, editors and table cells.
QStringList texts(const QWidget* root);
/// The button with that text, or else with that object name; null when there is none.
QAbstractButton* findButton(const QWidget* root, const QString& text);
/// Whether that button can be tapped.
bool isEnabled(const QWidget* root, const QString& button);
/// The `nth` widget, from 0, to the right of the label with that text; null when there is none.
QWidget* findField(const QWidget* root, const QString& label, int nth = 0);
/// What that field shows. A switch or a check box shows "on" or "off".
QString fieldText(const QWidget* root, const QString& label, int nth = 0);
/// A fault of finish that a program can see on the screen as it stands.
struct Flaw {
  /// "cut": a text with less room than it needs; "wrapped": a text wrapped onto more lines than its label holds;
  /// "elided": a text shortened with "…"; "covered": a text under a neighbour; "outside": a text beyond what its
  /// parents show; "cell": a table cell whose text is wider than its column; "column": a column that the table can
  /// neither show nor scroll to; "sideways": a form wider than its page, which scrolls sideways; "under bar": part of
  /// a list row, such as its tick, under the list's scroll bar; "padding": a header text wider than its section less
  /// the style's padding; "language": a text in the other language than the interface's, its pictures' texts
  /// included; "scrolls": a table that scrolls sideways or cuts its last column where what its columns need would fit;
  /// "under button": a list or table row in sight under a button or the action bar; "drawn outside": what a custom view
  /// or a graphics view draws beyond its area, beyond what it scrolls to, or where another widget stands; "tap lost":
  /// a tap that does not arrive after a chooser's ticked item was picked again; "idle bar": a scroll bar with nothing
  /// to scroll to; "markup": a label that draws its markup as letters; "cut by scroll area": a line of text that the
  /// edge of its scroll area runs through.
  QString kind;
  QString text;   ///< The text concerned, or for a form the class of its page.
  QString where;  ///< The class of the page or dialog that holds the widget.
  bool operator==(const Flaw&) const = default;
};

inline void PrintTo(const Flaw& flaw, std::ostream* out) {
  *out << flaw.kind.toStdString() << ": \"" << flaw.text.toStdString() << '"';
}

/// What looks unfinished among the visible widgets of the root's window inside the root.
QList<Flaw> flaws(const QWidget* root);
/// The language whose texts the interface shows, "en" or "zh_CN", for the language check of flaws(), and the texts of
/// the controller's that pages show as they were typed, such as the robot's name; "en" and none at first.
void setInterfaceLanguage(const QString& locale, const QStringList& data = {});
/// Taps the chooser, picks the item that is ticked again, and then taps a text of the same window as the operator does,
/// through the window; the flaw when that tap does not arrive. Nothing when the chooser opened no choice list with a
/// ticked item, or the window has no text to tap.
std::optional<Flaw> tapAfterRepick(QWidget* chooser);
/// The texts of the flaws that concern texts: those with less room than they need, of labels, buttons, tabs, table
/// headers and cells.
QStringList clippedTexts(const QWidget* root);
/// Saves the widget, with any dialog open above it, as `screenshots/<name>.png` in the build folder.
void screenshot(QWidget* widget, const QString& name);
/// The folder of that name in the build folder, where tests leave pictures and reports; made if need be.
QDir outputFolder(const QString& name);

// Touching

void tap(QWidget* widget);
/// A tap as the screen delivers it, through the widget's window, so that an open pop-up sees it first and may keep it.
void tapOnScreen(QWidget* widget);
/// Taps the button, the row of a list or the cell of a table that has this text.
void tap(const QWidget* root, const QString& text);
void tapRow(QAbstractItemView* view, int row, int column = 0);
/// Taps a line edit and types the text over what it held.
void type(QWidget* edit, const QString& text);
/// Sets the field beside a label: types into an edit, picks an item of a combo, or turns a switch "on" or "off".
void fill(const QWidget* root, const QString& label, const QString& value, int nth = 0);
/// Finishes the edit that has the focus, such as a table's cell editor, with this text.
void enter(const QString& text);

// Dialogs. They block whoever opens them, so a test gives its answers beforehand; they are used in order. An answer
// left over at the end fails the test, and so does a dialog that stays open with none, which is then closed.

/// Taps the button or row with this text on the next dialog, as soon as it is there.
void answer(const QString& text);
/// Hands the next dialog to `act`, which must close it.
void answer(std::function<void(UIDialog&)> act);
/// Hands every dialog for which no answer is waiting to `act`, which must close it, until the end of the test.
void answerEvery(std::function<void(UIDialog&)> act);
/// The message texts of the boxes and progress dialogs that were answered since the last call.
QStringList takeMessages();
/// Taps, answers the dialogs that follow in order, and returns what they said.
QStringList tapAndAnswer(const QWidget* root, const QString& text, const QStringList& answers);

// For the main function and for fixtures

/// Puts the files that the pendant expects beside its program into `applicationDirectory`.
void installAssets(const QString& applicationDirectory);
void beginTest();
void endTest();

}  // namespace ui
