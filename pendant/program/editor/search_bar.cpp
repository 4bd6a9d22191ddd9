#include "pendant/program/editor/search_bar.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <limits>

#include "pendant/kit/widgets/line.h"
#include "pendant/program/editor/program_editor.h"

namespace {

constexpr QSize kBarSize(300, 36);
constexpr QSize kButtonSize(30, 30);

}  // namespace

UISearchBar::UISearchBar(ProgramEditor& editor, QWidget* parent)
    : QFrame(parent), editor_(editor), field_(new QLineEdit), anchor_(new QLabel) {
  setFixedSize(kBarSize);
  field_->setFocusPolicy(Qt::ClickFocus);
  connect(field_, &QLineEdit::textChanged, this, &UISearchBar::search);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 2, 2, 2);
  layout->setSpacing(4);
  layout->addWidget(field_, 1);
  layout->addWidget(anchor_);
  layout->addWidget(new UILine(UILine::Vertical));
  const auto addButton = [&](const char* name, const char* icon, void (UISearchBar::*action)()) {
    auto* button = new QPushButton(QIcon(icon), {});
    button->setObjectName(name);
    button->setFixedSize(kButtonSize);
    button->setIconSize({24, 24});
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, action] {
      field_->clearFocus();  // The keyboard would hide the match.
      (this->*action)();
    });
    layout->addWidget(button);
  };
  addButton("previousMatch", ":/assets/icons/chevron-up.svg", &UISearchBar::searchPrev);
  addButton("nextMatch", ":/assets/icons/chevron-down.svg", &UISearchBar::searchNext);
  addButton("closeSearch", ":/assets/icons/x.svg", &UISearchBar::dismiss);
}

void UISearchBar::open() {
  show();
  raise();
  field_->setFocus();
  search();
}

void UISearchBar::dismiss() {
  if (isHidden()) return;
  editor_.showSearch({}, {});
  hide();
}

std::vector<SearchItem> UISearchBar::findAll(const QString& text) const {
  std::vector<SearchItem> matches;
  if (text.isEmpty()) return matches;
  for (QTextBlock block = editor_.document()->begin(); block.next().isValid(); block = block.next()) {
    const QString line = block.text();
    for (int column = line.indexOf(text); column >= 0; column = line.indexOf(text, column + text.size())) {
      matches.push_back({block.blockNumber(), column});
    }
  }
  return matches;
}

void UISearchBar::search() {
  sought_ = field_->text();
  // The bracket is far away on the keyboard, so P12 finds P[12].
  static const QRegularExpression kNameAndNumber(R"(^(\D+)([0-9.]+)$)");
  if (findAll(sought_).empty()) sought_.replace(kNameAndNumber, "\\1[\\2");

  const std::vector<SearchItem> matches = findAll(sought_);
  showMatch(matches, std::ranges::lower_bound(matches, SearchItem{editor_.firstVisibleLine(), 0}) - matches.begin());
}

void UISearchBar::searchNext() {
  const std::vector<SearchItem> matches = findAll(sought_);
  const SearchItem from = std::max(current_, SearchItem{editor_.currentLineNumber(), -1});
  showMatch(matches, std::ranges::upper_bound(matches, from) - matches.begin());
}

void UISearchBar::searchPrev() {
  const std::vector<SearchItem> matches = findAll(sought_);
  const SearchItem from = std::min(current_, SearchItem{editor_.currentLineNumber(), std::numeric_limits<int>::max()});
  showMatch(matches, std::ranges::lower_bound(matches, from) - matches.begin() - 1);
}

/// An index beyond either end wraps round.
void UISearchBar::showMatch(const std::vector<SearchItem>& matches, std::ptrdiff_t index) {
  const std::ptrdiff_t count = std::ssize(matches);
  if (count > 0) index = (index + count) % count;
  current_ = count > 0 ? matches[index] : SearchItem{};
  anchor_->setText(QString("%1/%2").arg(count > 0 ? index + 1 : 0).arg(count));
  editor_.showSearch(sought_, current_);
}
