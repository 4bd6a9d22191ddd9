#include "pendant/kit/keyboard/candidate_row.h"

#include <QBoxLayout>
#include <algorithm>

#include "pendant/kit/icons.h"
#include "pendant/kit/keyboard/keys.h"
#include "pendant/kit/vutils.h"
#include "pendant/kit/widgets/label_clickable.h"

namespace {

constexpr int kPerPage = 6;
constexpr int kMaxCandidates = 10 * kPerPage;
constexpr char kSwitchName[] = "switch";
constexpr char kSwitchIcon[] = ":/assets/icons/action/ic_translate_24px.svg";

}  // namespace

CandidateRow::CandidateRow(QWidget* parent) : QWidget(parent), spellingLabel_(new QLabel) {
  setFixedHeight(Look::kRowHeight);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(5, 4, 5, 0);

  switchButton_ = addButton(kSwitchName, kSwitchIcon);
  previousButton_ = addButton("previous", ":/assets/icons/av/ic_fast_rewind_24px.svg");
  spellingLabel_->setObjectName("spelling");
  row->addWidget(spellingLabel_);
  for (int id = 0; id < kPerPage; ++id) {
    auto* label = new UILabelClickable;
    label->setId(id);
    label->setFont(Look::font(13));
    label->setAlignment(Qt::AlignCenter);
    connect(label, &UILabelClickable::clicked, this, [this, label] {
      if (!label->text().isEmpty()) emit candidateChosen(label->text());
    });
    row->addWidget(label, 1);
    labels_ << label;
  }
  nextButton_ = addButton("next", ":/assets/icons/av/ic_fast_forward_24px.svg");

  connect(switchButton_, &QPushButton::clicked, this, &CandidateRow::switchClicked);
  connect(previousButton_, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
  connect(nextButton_, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
  setSpelling({});
}

KeyButton* CandidateRow::addButton(const QString& name, const char* icon) {
  auto* button = new KeyButton({.name = name, .icon = icon, .dark = true});
  button->setFixedSize(Look::kRowHeight, Look::kFieldHeight);
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  layout()->addWidget(button);
  return button;
}

QString CandidateRow::spelling() const { return spellingLabel_->text(); }

void CandidateRow::setSpelling(const QString& spelling) {
  spellingLabel_->setText(spelling);
  spellingLabel_->setVisible(!spelling.isEmpty());
  candidates_ = decoder_.search(spelling, kMaxCandidates);
  showPage(page_);
}

QString CandidateRow::firstCandidate() const { return labels_.front()->text(); }

void CandidateRow::setSwitchVisible(bool visible) { switchButton_->setVisible(visible); }

void CandidateRow::setKeysShown(bool shown) {
  previousButton_->setVisible(shown);
  nextButton_->setVisible(shown);
  switchButton_->setKey({.name = kSwitchName, .icon = kSwitchIcon, .dark = !shown});
  switchButton_->setIcon(UIGlobal::createIcon(kSwitchIcon, QColor(shown ? Qt::blue : Qt::black)));
}

void CandidateRow::showPage(int page) {
  const int lastPage = std::max(VUtils::ceil(candidates_.size(), kPerPage) - 1, 0);
  page_ = std::clamp(page, 0, lastPage);
  previousButton_->setEnabled(page_ > 0);
  nextButton_->setEnabled(page_ < lastPage);
  for (UILabelClickable* label : labels_) label->setText(candidates_.value(page_ * kPerPage + label->id()));
}
