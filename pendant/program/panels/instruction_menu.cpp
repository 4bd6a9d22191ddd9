#include "pendant/program/panels/instruction_menu.h"

#include <QGridLayout>
#include <QPushButton>

#include "pendant/kit/look.h"
#include "pendant/model/vsystem.h"
#include "pendant/program/editing.h"

namespace {

constexpr int kPageSize = 12;
constexpr int kColumns = 2;
constexpr int kGap = 5;
constexpr QSize kArrowSize(28, 28);

const struct {
  const char* name;
  const char* comment;  ///< In the operator's language, above the lines.
  QStringList lines;
} kTemplates[] = {
    {QT_TRANSLATE_NOOP("UIInstructionMenu", "Door Path"),
     QT_TRANSLATE_NOOP("UIInstructionMenu", "//LP[1]:bottom left, LP[2]:top left, LP[3]:top right, LP[4]:bottom right"),
     {"MOVJ LP[1] VJ=100 ZJ=0", "FOR LI[1]=1 TO 100", "MOVL LP[2] V=9000 Z=200", "MOVL LP[3] V=9000 Z=200",
      "MOVL LP[4] V=9000 Z=0", "MOVL LP[3] V=9000 Z=200", "MOVL LP[2] V=9000 Z=200", "MOVL LP[1] V=9000 Z=0", "END"}},
};

std::vector<InsCategory> categoriesFor(RobotRole role) {
  using enum InsCategory;
  std::vector<InsCategory> list{Motion, Io, Procedure, Operation, System, String, BitOperation, Network};
  if (role == RobotRole::ArcWelding || role == RobotRole::LaserWelding) list.push_back(ArcWelding);
  if (role == RobotRole::ArcWelding) list.push_back(SensorTracking);
  if (role == RobotRole::Stamping) list.push_back(Stamping);
  list.insert(list.end(), {Palletizing, Vision, Conveyor, Search, Template});
  return list;
}

}  // namespace

UIInstructionMenu::UIInstructionMenu() {
  auto* body = new QWidget;
  auto* grid = new QGridLayout(body);
  grid->setContentsMargins(kGap, kGap, kGap, kGap);
  grid->setSpacing(kGap);
  for (int position = 0; position < kPageSize; ++position) {
    buttons_ << createButton(Look::kFieldHeight);
    connect(buttons_.back(), &QPushButton::clicked, this, [this, position] { onInstructionClicked(position); });
    grid->addWidget(buttons_.back(), position / kColumns, position % kColumns);
  }
  const int spareRow = kPageSize / kColumns;
  grid->setRowStretch(spareRow, 1);

  const auto addArrow = [&](const char* name, const char* icon, int direction) {
    QPushButton* arrow = createButton(Look::kFieldHeight);
    arrow->setObjectName(name);
    arrow->setIcon(QIcon(icon));
    arrow->setIconSize(kArrowSize);
    connect(arrow, &QPushButton::clicked, this, [this, direction] { turnPage(direction); });
    grid->addWidget(arrow, spareRow + 1, direction > 0);
  };
  addArrow("previous", ":/assets/icons/arrow-left-circle.svg", -1);
  addArrow("next", ":/assets/icons/arrow-right-circle.svg", 1);
  setBody(body);
  updateMenu();
  // The categories are the role's, also while the menu is on show.
  connect(&VSystem::instance(), &VSystem::roleChanged, this, &UIInstructionMenu::updateMenu);
}

void UIInstructionMenu::updateMenu() {
  categories_ = categoriesFor(VSystem::instance().role());
  QStringList labels;
  for (const InsCategory category : categories_) labels << tr(Instruction::category(category).label);
  setCategories(labels);
}

QString UIInstructionMenu::showCategory(int index) {
  const Instruction::Category& category = Instruction::category(categories_[index]);
  names_.clear();
  for (const InstructionAttr& row : category.instructions)
    names_ << Instruction::getInsDisplayName(row, displayStyle());
  if (categories_[index] == InsCategory::Template) {
    for (const auto& each : kTemplates) names_ << tr(each.name);
  }
  showPage(0);
  return tr(category.label);
}

void UIInstructionMenu::showPage(int page) {
  page_ = page;
  for (int position = 0; position < kPageSize; ++position) {
    const QString name = names_.value(page * kPageSize + position);
    buttons_[position]->setText(name);
    buttons_[position]->setVisible(!name.isEmpty());
  }
}

/// Past either end of a category comes the first page of its neighbour, round and round.
void UIInstructionMenu::turnPage(int direction) {
  const int page = page_ + direction;
  if (page >= 0 && page * kPageSize < names_.size()) return showPage(page);
  const int count = static_cast<int>(categories_.size());
  setCategoryIndex((categoryIndex() + direction + count) % count);
}

void UIInstructionMenu::onInstructionClicked(int position) {
  const int entry = page_ * kPageSize + position;
  const InsCategory category = categories_[categoryIndex()];
  if (category == InsCategory::Template) {
    const auto& chosen = kTemplates[entry];
    emit templateSelected(QStringList{tr(chosen.comment)} + chosen.lines);
  } else {
    emit instructionSelected(Instruction::category(category).instructions[entry].type);
  }
}
