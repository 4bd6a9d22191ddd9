#include "pendant/iocomm/fieldbus/server_forms.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "pendant/iocomm/fieldbus/register_store.h"
#include "pendant/model/types.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/fieldbus.h"

namespace {

const QRegularExpression kIpPattern(R"(^[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}$)");

}  // namespace

ServerStatusPage::ServerStatusPage(const QString& title, Status status, std::function<UIViewController*()> settings,
                                   QWidget* parent)
    : ActionPage(title, parent), form(*new FieldForm), status_(std::move(status)) {
  setBody(&form);
  addCommand(tr("Settings"), [this, settings = std::move(settings)] { push(settings()); }).needs(Right::Edit);
  addCancel();
}

void ServerStatusPage::addStatusRows() {
  form.readOut(tr("Status"), [this] { return state_; });
  form.readOut(tr("Client Count"), [this] { return known_ ? QString::number(info_.count) : QString(); });
  form.readOut(tr("Cycle Time(ms)"), [this] { return known_ ? QString::number(info_.interval) : QString(); });
}

void ServerStatusPage::viewWillAppear() {
  if (!rpc_register_get_cfg(VSystem::instance().rpc, cfg)) cfg = {};
  form.refresh();
  ActionPage::viewWillAppear();
}

void ServerStatusPage::updateView() {
  info_ = {};
  known_ = status_(info_);
  if (!known_) {
    state_ = tr("Unknown");
  } else if (info_.state == rpc_server_state_enum::Stopped) {
    state_ = tr("Stopped");
  } else if (info_.state == rpc_server_state_enum::Running) {
    state_ = tr("Running");
  } else if (info_.state == rpc_server_state_enum::Error) {
    state_ = tr("Error");
  }
  form.refresh();
  ActionPage::updateView();
}

S7Form::S7Form(QWidget* parent)
    : ServerStatusPage(
          tr("Siemens S7"), [](rpc_s7_info_t& info) { return rpc_s7_get_info(VSystem::instance().rpc, info); },
          [] { return new S7SettingsForm; }, parent) {
  form.readOut(tr("Local IP Addr"), [this] { return toQString(cfg.s7.host); });
  form.readOut(tr("Area"), [] { return QString("DB1"); });
  addStatusRows();
}

EipForm::EipForm(QWidget* parent)
    : ServerStatusPage(
          tr("EtherNet/IP"), [](rpc_eip_info_t& info) { return rpc_eip_get_info(VSystem::instance().rpc, info); },
          [] { return new EipSettingsForm; }, parent) {
  addStatusRows();
}

S7SettingsForm::S7SettingsForm(QWidget* parent) : SettingsPage(tr("Siemens S7 Settings"), parent) {
  store = registerStore(tr("Failed to get comm config"));
  form.toggle(tr("Enabled"), FIELD(s7.enabled));
  Field<QLineEdit> host = form.text(tr("Local IP Addr"), FIELD(s7.host));
  static_cast<QLineEdit*>(host)->setValidator(new QRegularExpressionValidator(kIpPattern, this));
  addOkCancel();
}

EipSettingsForm::EipSettingsForm(QWidget* parent) : SettingsPage(tr("EtherNet/IP Settings"), parent) {
  store = registerStore(tr("Failed to get comm config"));
  form.toggle(tr("Enabled"), FIELD(eip.enabled));
  addOkCancel();
}
