#include "pendant/program/manager/navigation.h"

#include <QPushButton>

#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"
#include "pendant/program/editor/program_form.h"
#include "pendant/program/editor/search_bar.h"
#include "pendant/program/manager/manager_form.h"

namespace {

constexpr int kSearchBarMargin = 5;

}  // namespace

ProgManagerNaviForm::ProgManagerNaviForm(QWidget* parent)
    : UINavigationController(parent),
      programForm_(findViewController<ProgramForm>()),
      searchBar_(new UISearchBar(programForm_->editor(), this)) {
  rightButton->setObjectName("searchButton");
  rightButton->setIcon(QIcon(":/assets/icons/search.svg"));
  rightButton->setIconSize({24, 24});
  rightButton->setFixedSize(Look::kFieldHeight, Look::kFieldHeight);
  searchBar_->hide();
  connect(rightButton, &QPushButton::clicked, this, &ProgManagerNaviForm::openSearchBar);
  connect(this, &UINavigationController::currentViewControllerChanged, this, [this] {
    rightButton->setVisible(showsProgram());
    if (!showsProgram()) searchBar_->dismiss();
  });
  pushViewController(new ProgManagerForm);
}

bool ProgManagerNaviForm::showsProgram() const { return topViewController() == programForm_; }

void ProgManagerNaviForm::updateView() {
  UINavigationController::updateView();
  backButton->setEnabled(!VSystem::instance().scriptEngineProxy->isRunning());
}

void ProgManagerNaviForm::onLeftButtonClicked() {
  if (!showsProgram()) return popViewController();
  VSystem& system = VSystem::instance();
  if (system.reportedMode() == OperationMode::Remote) {
    return VUtils::warningBox(this, tr("Closing the program in remote mode is not allowed"));
  }
  if (!VUtils::confirm(this, tr("Close Program"), tr("Confirm to close the program?"))) return;
  if (!system.scriptEngineProxy->closeProgram()) return VUtils::warningBox(this, tr("Failed to close the program"));
  popToRootViewController();
}

void ProgManagerNaviForm::openSearchBar() {
  searchBar_->move(width() - searchBar_->width() - kSearchBarMargin, (titleBar->height() - searchBar_->height()) / 2);
  searchBar_->open();
}
