#include "pendant/maintenance/files/folder_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"
#include "pendant/platform/platform.h"

namespace {

constexpr int kPathBoxHeight = 72;
constexpr int kNoteFontSize = 11;

}  // namespace

// The path is chosen with "Browse...", not typed: no caret, and the box never takes the focus.
QPlainTextEdit* createPathBox() {
  auto* box = new QPlainTextEdit;
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  box->setFont(Look::font(kNoteFontSize));
  box->setFixedHeight(kPathBoxHeight);
  return box;
}

FolderPage::FolderPage(const QString& title, const QString& note, const QString& pathLabel, int pathRow,
                       QWidget* parent)
    : ActionPage(title, parent), body_(new QWidget), grid_(new QGridLayout), pathBox_(createPathBox()) {
  auto* column = new QVBoxLayout(body_);
  auto* noteLabel = new QLabel(note);
  noteLabel->setFont(Look::font(kNoteFontSize));
  noteLabel->setWordWrap(true);
  column->addWidget(noteLabel);
  column->addSpacing(10);
  column->addLayout(grid_);
  column->addStretch();

  QPushButton* browse = VUtils::createButton(tr("Browse..."));
  browse->setFont(Look::font(kNoteFontSize));
  connect(browse, &QPushButton::clicked, this, &FolderPage::onBrowseButtonClicked);
  grid_->addWidget(VUtils::createLabel(pathLabel), pathRow, 0, Qt::AlignLeft | Qt::AlignTop);
  grid_->addWidget(pathBox_, pathRow, 1);
  grid_->addWidget(browse, pathRow, 2, Qt::AlignTop);
  grid_->setColumnStretch(1, 1);
  setBody(body_);
}

QString FolderPage::path() const { return pathBox_->toPlainText().trimmed(); }

void FolderPage::setPath(const QString& path) { pathBox_->setPlainText(path); }

QString FolderPage::startPath(const QString& remembered) {
  return !remembered.isEmpty() && VUtils::fileExist(remembered) ? remembered : QString(platform::kUsbMountPoint);
}

void FolderPage::addRow(int row, const QString& label, QWidget* widget) {
  if (!label.isEmpty()) grid_->addWidget(VUtils::createLabel(label), row, 0, Qt::AlignLeft | Qt::AlignTop);
  grid_->addWidget(widget, row, 1, 1, 2);
}

bool FolderPage::servoOffAndUdisk() {
  if (VSystem::instance().isServoOn()) {
    VUtils::warningBox(this, tr("Please disable the robot, then retry"));
    return false;
  }
  return VUtils::checkUdisk();
}

void FolderPage::onBrowseButtonClicked() {
  if (!VUtils::checkUdisk()) return;
  const QString choice = browse_.pick == Pick::Folder
                             ? VUtils::getExistingDirectory(this, browse_.title, path())
                             : VUtils::getOpenFileName(this, browse_.title, path(), browse_.nameFilter);
  if (choice.isEmpty()) return;
  setPath(choice);
  if (browse_.remember) browse_.remember(choice);
  if (pathChanged) pathChanged();
}
