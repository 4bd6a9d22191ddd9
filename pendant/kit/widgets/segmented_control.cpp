#include "pendant/kit/widgets/segmented_control.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QPushButton>

#include "pendant/kit/vutils.h"

UISegmentedControl::UISegmentedControl(QWidget* parent) : QWidget(parent), group_(new QButtonGroup(this)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins({});
  row->setSpacing(0);
  connect(group_, &QButtonGroup::idClicked, this, &UISegmentedControl::currentIndexChanged);
}

void UISegmentedControl::setItems(const QStringList& items) {
  removeAllSegments();
  for (const QString& text : items) {
    QPushButton* segment = VUtils::createButton(text);
    segment->setCheckable(true);
    group_->addButton(segment, numberOfSegments());
    layout()->addWidget(segment);
  }
}

int UISegmentedControl::numberOfSegments() const { return group_->buttons().size(); }

void UISegmentedControl::removeAllSegments() { qDeleteAll(group_->buttons()); }

int UISegmentedControl::selectedIndex() const { return group_->checkedId(); }

void UISegmentedControl::setSelectedIndex(int index) {
  if (QAbstractButton* segment = group_->button(index)) segment->setChecked(true);
}

QString UISegmentedControl::title(int index) const {
  const QAbstractButton* segment = group_->button(index);
  return segment ? segment->text() : QString();
}

void UISegmentedControl::setTitle(int index, const QString& title) {
  if (QAbstractButton* segment = group_->button(index)) segment->setText(title);
}
