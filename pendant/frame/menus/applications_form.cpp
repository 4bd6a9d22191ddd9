#include "pendant/frame/menus/applications_form.h"

#include <QGridLayout>
#include <QToolButton>
#include <algorithm>

#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"

namespace {

constexpr int kColumns = 4;
constexpr int kRows = 3;

struct Application {
  const char* text;
  const char* icon;
  const char* page;
  std::optional<RobotRole> role = {};  ///< The only role that has it.
};

constexpr Application kApplications[] = {
    {QT_TRANSLATE_NOOP("ApplicationsForm", "ArcWelding"), "welding_enabled", "ArcWeldingForm", RobotRole::ArcWelding},
    {QT_TRANSLATE_NOOP("ApplicationsForm", "Sensor Track"), "action/ic_timeline_24px", "SensorTrackForm",
     RobotRole::ArcWelding},
    {QT_TRANSLATE_NOOP("ApplicationsForm", "Stamping"), "stamp", "StampingForm", RobotRole::Stamping},
    {QT_TRANSLATE_NOOP("ApplicationsForm", "Laser Welding"), "laswelding", "LasWeldingForm", RobotRole::LaserWelding},
    {QT_TRANSLATE_NOOP("ApplicationsForm", "Palletizing"), "action/ic_view_quilt_24px", "PalletForm"},
    {QT_TRANSLATE_NOOP("ApplicationsForm", "Vision"), "video", "VisionForm"},
    {QT_TRANSLATE_NOOP("ApplicationsForm", "Conveyor"), "content/ic_reply_all_24px", "ConveyorForm"},
    {QT_TRANSLATE_NOOP("ApplicationsForm", "Search & Offset"), "communication/ic_clear_all_24px", "SearchConfigForm"},
    {QT_TRANSLATE_NOOP("ApplicationsForm", "Replay"), "content/ic_gesture_24px", "ReplayForm"},
    {QT_TRANSLATE_NOOP("ApplicationsForm", "Remote"), "action/ic_settings_remote_24px", "RemoteForm"},
    {QT_TRANSLATE_NOOP("ApplicationsForm", "Bg Task"), "action/ic_settings_ethernet_24px", "BgProgForm"},
    {QT_TRANSLATE_NOOP("ApplicationsForm", "SoftPLC"), "action/ic_subject_24px", "PlcForm"},
    {QT_TRANSLATE_NOOP("ApplicationsForm", "Registers"), "server", "RegistersForm"},
};

bool isOffered(const Application& application, const PageRegistry& pages) {
  return pages.has(application.page) && (!application.role || application.role == VSystem::instance().role());
}

/// The application whose page that is, or null.
const Application* applicationOf(const UIViewController& page) {
  const auto found = std::ranges::find_if(kApplications, [&](const Application& entry) {
    return qstrcmp(entry.page, page.metaObject()->className()) == 0;
  });
  return found == std::end(kApplications) ? nullptr : found;
}

}  // namespace

ApplicationsForm::ApplicationsForm(const PageRegistry& pages)
    : UIViewController(tr("Applications")), pages_(pages), grid_(new QGridLayout) {
  grid_->setContentsMargins(10, 24, 10, 10);
  grid_->setVerticalSpacing(20);
  grid_->setRowStretch(kRows, 1);
  for (int column = 0; column < kColumns; ++column) grid_->setColumnStretch(column, 1);
  setContentView(new QWidget);
  contentView()->setLayout(grid_);
  connect(&VSystem::instance(), &VSystem::roleChanged, this, [this] {
    if (isVisible()) viewWillAppear();
  });
}

void ApplicationsForm::viewWillAppear() {
  if (std::exchange(builtFor_, VSystem::instance().role()) == VSystem::instance().role()) return;
  VUtils::removeChildWidgets(contentView());
  int place = 0;
  for (const Application& application : kApplications) {
    if (!isOffered(application, pages_)) continue;
    QWidget* item =
        createItem(tr(application.text), QString(":/assets/icons/%1.svg").arg(application.icon), application.page);
    grid_->addWidget(item, place / kColumns, place % kColumns, Qt::AlignHCenter);
    ++place;
  }
}

QWidget* ApplicationsForm::createItem(QString text, const QString& icon, const QString& className) {
  auto* button = new QToolButton;
  button->setObjectName(className);
  button->setText(text.replace('&', "&&"));
  button->setIcon(QIcon(icon));
  button->setIconSize({48, 48});
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setFixedSize(120, 100);
  connect(button, &QToolButton::clicked, this, [this, className] { push(pages_.open(className)); });
  return button;
}

ApplicationsNaviForm::ApplicationsNaviForm(const PageRegistry& pages) : pages_(pages) {
  pushViewController(new ApplicationsForm(pages));
  // An application that the new role does not have takes its pages along, and the tab starts again from the tiles,
  // which follow the new role. One that every role has stays as it is: a record page, say, is left only by closing it.
  connect(&VSystem::instance(), &VSystem::roleChanged, this, [this] {
    const QVector<UIViewController*> pages = viewControllers();
    const Application* shown = pages.size() > 1 ? applicationOf(*pages[1]) : nullptr;
    if (shown && !isOffered(*shown, pages_)) popToRootViewController();
  });
}

bool ApplicationsNaviForm::isEmpty() const {
  return std::ranges::none_of(kApplications, [this](const Application& entry) { return pages_.has(entry.page); });
}

bool ApplicationsNaviForm::offers(const QString& className) const {
  return std::ranges::any_of(
      kApplications, [&](const Application& entry) { return entry.page == className && isOffered(entry, pages_); });
}

void ApplicationsNaviForm::onLeftButtonClicked() {
  UIViewController* top = topViewController();
  if (top == nullptr) return;
  if (qstrcmp(top->metaObject()->className(), "ReplayRecordForm") != 0) return popViewController();
  if (VSystem::instance().reportedMode() == OperationMode::Remote) {
    return VUtils::warningBox(this, tr("Closing the record file in remote mode is not allowed"));
  }
  QMetaObject::invokeMethod(top, "tryToClose");
}

void ApplicationsNaviForm::choose(const QString& className) {
  popToRootViewController();
  pushViewController(pages_.open(className));
}
