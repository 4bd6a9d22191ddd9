#include "pendant/iocomm/connect_to_controller_form.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "pendant/kit/forms/field_form.h"
#include "pendant/kit/vutils.h"
#include "pendant/model/authority.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/system.h"

namespace {

QLineEdit* addressEdit(QObject* owner) {
  static const QRegularExpression kPattern(R"(^[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}$)");
  QLineEdit* edit = VUtils::createLineEdit();
  edit->setFocusPolicy(Qt::ClickFocus);
  edit->setValidator(new QRegularExpressionValidator(kPattern, owner));
  return edit;
}

QString textOf(const rpc_sys_ipv4& bytes) {
  return QString("%1.%2.%3.%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]);
}

}  // namespace

ConnectToControllerForm::ConnectToControllerForm(QWidget* parent)
    : ActionPage(tr("Connect to controller"), parent), host_(addressEdit(this)) {
  auto* form = new FieldForm;
  form->add(tr("Host IP"), host_);
  host_->setText(VSystem::instance().host());
  setBody(form);
  // A controller that is gone can always be replaced.
  const Condition mayChange = [] { return !VSystem::instance().isConnected() || Kit::allowed(Right::Edit); };
  rule(host_).enabledWhen(mayChange);
  addCommand(tr("Set"), [this] { setHost(); }).enabledWhen(mayChange);
  addCancel();
}

void ConnectToControllerForm::setHost() {
  VSystem& system = VSystem::instance();
  const QString text = host_->text();
  if (!VUtils::validateIp(text)) return system.warn(tr("Invalid ip format"));
  if (text != system.host()) {
    system.setHost(text);
    if (system.isConnected()) system.disconnect();
    system.connectAsync();
  }
  system.info(tr("Set host successfully"));
  pop();
}

NetworkPortForm::NetworkPortForm(QWidget* parent)
    : ActionPage(tr("Network Port"), parent), port2_(addressEdit(this)), tpu_(addressEdit(this)) {
  VSystem& system = VSystem::instance();
  const PlatformId platform = system.platformId();
  const bool onePort = platform == PlatformId::TX41 || platform == PlatformId::TX41B;
  auto* form = new FieldForm;
  form->heading(tr("Controller"));
  form->readOut(tr("Port1"), [] { return tr("For EtherCAT"); });
  form->add(tr("Port2"), port2_);
  if (!onePort) {
    form->add(tr("Port3"), port3_ = addressEdit(this));
    form->add(tr("Port4"), port4_ = addressEdit(this));
  }
  form->heading(tr("TPU"));
  form->add(tr("TPU IP"), tpu_);
  form->refresh();
  setBody(form);
  if (system.isConnected()) {
    port2_->setText(textOf(system.rcIp[0].value));
    if (port3_) port3_->setText(textOf(system.rcIp[1].value));
    if (port4_) port4_->setText(textOf(system.rcIp[2].value));
  }
  tpu_->setText(VSystem::getTpuIp());

  const Condition mayChangePorts = [] {
    return VSystem::instance().isConnected() && VSystem::instance().authority->configurable();
  };
  for (QLineEdit* port : {port2_, port3_, port4_}) {
    if (port) rule(port).enabledWhen(mayChangePorts);
  }
  addCommand(tr("Set"), [this] { setAddresses(); }).enabledWhen([mayChangePorts] {
    return !VSystem::instance().isConnected() || mayChangePorts();
  });
  addCancel();
}

void NetworkPortForm::setAddresses() {
  VSystem& system = VSystem::instance();
  rpc_sys_addresses ports{};
  rpc_sys_ipv4 tpu{};
  const bool connected = system.isConnected();
  if (connected) {
    if (!VUtils::validateIp(port2_->text(), ports[0].value.data()))
      return system.warn(tr("The IP of port 2 is invalid"));
    if (port3_) {
      if (!VUtils::validateIp(port3_->text(), ports[1].value.data())) {
        return system.warn(tr("The IP of port 3 is invalid"));
      }
      if (!VUtils::validateIp(port4_->text(), ports[2].value.data())) {
        return system.warn(tr("The IP of port 4 is invalid"));
      }
    }
  }
  if (!VUtils::validateIp(tpu_->text(), tpu.data())) return system.warn(tr("The IP of TPU is invalid"));
  bool accepted = !connected;
  if (connected && rpc_sys_set_ip(system.rpc, ports).value == 1) {
    accepted = true;
    system.rcIp = ports;
    if (port2_->text() != system.host()) system.setHost(port2_->text());
  }
  system.setLocalIp(tpu_->text());
  if (accepted) {
    VUtils::infoBox(this, tr("Restart"), tr("The IP address is set successfully and takes effect after the restart"));
  }
}
