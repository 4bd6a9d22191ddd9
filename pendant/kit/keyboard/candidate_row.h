// The strip above the keys: the pinyin being spelt and its candidates, a page at a time.
#pragma once

#include <QVector>
#include <QWidget>

#include "pendant/kit/keyboard/pinyin_decoder.h"

class KeyButton;
class QLabel;
class UILabelClickable;

class CandidateRow : public QWidget {
  Q_OBJECT

 public:
  explicit CandidateRow(QWidget* parent = nullptr);

  QString spelling() const;
  /// Shows the spelling and looks it up; an empty one ends the word.
  void setSpelling(const QString& spelling);
  /// The first candidate of the page shown; empty when there is none.
  QString firstCandidate() const;

  /// Whether the button that switches between the keys and the parameter panel is offered.
  void setSwitchVisible(bool visible);
  /// Tells the row whether the keys or the parameter panel stand below it.
  void setKeysShown(bool shown);

 signals:
  void candidateChosen(const QString& text);
  void switchClicked();

 private:
  KeyButton* addButton(const QString& name, const char* icon);
  void showPage(int page);

  PinyinDecoder decoder_;
  QStringList candidates_;
  int page_ = 0;
  KeyButton* switchButton_;
  KeyButton* previousButton_;
  QLabel* spellingLabel_;
  QVector<UILabelClickable*> labels_;
  KeyButton* nextButton_;
};
