#include "pendant/program/panels/side_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include "pendant/kit/vutils.h"

namespace {

constexpr int kGap = 5;
constexpr int kButtonWidth = 130;
constexpr int kCategoryHeight = 32;
constexpr char kLeftArrow[] = ":/assets/icons/hardware/ic_keyboard_arrow_left_24px.svg";
constexpr char kRightArrow[] = ":/assets/icons/hardware/ic_keyboard_arrow_right_24px.svg";
constexpr char kDownArrow[] = ":/assets/icons/hardware/ic_keyboard_arrow_down_24px.svg";

}  // namespace

SidePanel::SidePanel() : pages_(new QStackedWidget) {
  auto* title = new QWidget;
  title->setObjectName("titleRow");
  title->setFixedHeight(Look::kRowHeight);
  titleRow_ = new QHBoxLayout(title);
  titleRow_->setContentsMargins(kGap, 0, kGap, 0);
  titleRow_->setSpacing(kGap);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins({});
  column->setSpacing(0);
  column->addWidget(title);
  column->addWidget(pages_, 1);
}

QPushButton* SidePanel::createButton(int height) {
  QPushButton* button = VUtils::createButton({}, height);
  button->setFixedWidth(kButtonWidth);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

void SidePanel::addReturnButton() {
  QPushButton* button = createButton(Look::kFieldHeight);
  button->setObjectName("return");
  button->setFixedWidth(Look::kRowHeight);
  button->setIcon(QIcon(kLeftArrow));
  connect(button, &QPushButton::clicked, this, &SidePanel::disappear);
  titleRow_->addWidget(button);
}

void SidePanel::setTitle(const QString& text) {
  titleRow_->addWidget(VUtils::createLabel(text, Look::kRowHeight, Qt::AlignCenter), 1);
  titleRow_->addSpacing(Look::kRowHeight);  // As much as the return button takes on the other side.
}

void SidePanel::setBody(QWidget* body) { pages_->insertWidget(0, body); }

void SidePanel::setCategories(const QStringList& names) {
  if (!titleButton_) {
    titleButton_ = VUtils::createButton({});
    titleButton_->setObjectName("category");
    titleButton_->setFocusPolicy(Qt::NoFocus);
    connect(titleButton_, &QPushButton::clicked, this, [this] { showChooser(pages_->currentWidget() != chooser_); });
    titleRow_->addWidget(titleButton_, 1);
  }
  delete std::exchange(chooser_, new QWidget);
  chooser_->setObjectName("categories");
  auto* grid = new QGridLayout(chooser_);
  grid->setContentsMargins(kGap, kGap, kGap, 0);
  grid->setSpacing(kGap);
  grid->setAlignment(Qt::AlignTop);
  pages_->addWidget(chooser_);

  categoryButtons_.clear();
  for (int index = 0; index < names.size(); ++index) {
    QPushButton* button = createButton(kCategoryHeight);
    button->setText(QString(names[index]).replace('&', "&&"));
    button->setCheckable(true);
    button->setAutoExclusive(true);
    connect(button, &QPushButton::clicked, this,
            [=, this] { index == category_ ? showChooser(false) : setCategoryIndex(index); });
    grid->addWidget(button, index / 2, index % 2);
    categoryButtons_ << button;
  }
  setCategoryIndex(0);
}

void SidePanel::setCategoryIndex(int index) {
  category_ = index;
  categoryButtons_[index]->setChecked(true);
  titleButton_->setText(showCategory(index).replace('&', "&&"));
  showChooser(false);
}

void SidePanel::showChooser(bool show) {
  pages_->setCurrentIndex(show ? 1 : 0);
  titleButton_->setIcon(QIcon(show ? kDownArrow : kRightArrow));
}
