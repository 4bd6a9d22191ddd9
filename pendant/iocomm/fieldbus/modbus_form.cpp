#include "pendant/iocomm/fieldbus/modbus_form.h"

#include "pendant/iocomm/fieldbus/register_store.h"
#include "pendant/kit/dialogs/combo.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/fieldbus.h"
#include "pendant/rpc/io.h"

ModbusForm::ModbusForm(QWidget* parent)
    : TablePage(tr("MODBUS"), {{"#", 40}, {tr("Socket"), 80}, {tr("IP")}, {tr("Cycle Time(ms)"), 150}}, parent) {
  table.setRows(kRpcFieldbusClients, [this](int row) {
    QStringList texts{QString::number(row + 1)};
    if (row >= info_.count) return texts;
    const rpc_modbus_client& client = info_.clients[std::size_t(row)];
    return texts << QString::number(client.socket) << toQString(client.address) << QString::number(client.interval);
  });
  addCommand(tr("Settings"), [this] { push(new ModbusSettingsForm); }).needs(Right::Edit);
}

void ModbusForm::updateView() {
  if (!rpc_modbus_get_info(VSystem::instance().rpc, info_)) info_.count = 0;
  TablePage::updateView();
}

ModbusSettingsForm::ModbusSettingsForm(QWidget* parent) : SettingsPage(tr("Modbus Settings"), parent) {
  store = registerStore(tr("Failed to get comm config"));
  form.toggle(tr("Enabled"), FIELD(modbus.enabled));
  form.number(tr("Start Register"), FIELD(modbus.start_register));
  Field<UICombo> type = form.choice(tr("Type"), FIELD(modbus.type), {tr("MODBUS TCP/IP"), tr("MODBUS RTU")}, {0, 1});
  const Condition tcp = [combo = static_cast<UICombo*>(type)] { return combo->currentIndex() == 0; };
  form.number(tr("Port"), FIELD(modbus.port)).visibleWhen(tcp);
  Field<UICombo> ports =
      form.choice(tr("Serial Port"), FIELD(modbus.serial_port), QStringList{"", "", "", "", "", "", "", ""});
  ports.visibleWhen(std::not_fn(tcp));
  serialPorts_ = ports;
  addOkCancel();
}

void ModbusSettingsForm::viewWillAppear() {
  rpc_io_cfg io{};
  if (rpc_io_get_cfg(VSystem::instance().rpc, io)) {
    QStringList items;
    for (const rpc_io_serial_port& port : io.serial_ports) {
      items << QString("%1 %2").arg(toQString(port.serial), toQString(port.name));
    }
    serialPorts_->setItems(items);
  }
  SettingsPage::viewWillAppear();
}
