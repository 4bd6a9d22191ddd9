#include "pendant/iocomm/io/serial_ports_form.h"

#include "pendant/kit/dialogs/combo.h"
#include "pendant/model/types.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/io.h"

namespace {

constexpr int kPorts = 8;

/// The electrical type of the ports of the boards that name them so.
std::optional<int> fixedType(const QString& device) {
  if (device == "/dev/ttySTM0") return 0;
  if (device == "/dev/ttySTM1" || device == "/dev/ttySTM2") return 1;
  return std::nullopt;
}

}  // namespace

SerialPortsForm::SerialPortsForm(QWidget* parent)
    : TablePage(tr("Serial Port"), {{"#", 50}, {tr("Name")}, {tr("Serial"), 140}, {tr("Type"), 80}, {tr("Baud"), 90}},
                parent) {
  table.setRows(kPorts, [this](int row) {
    const rpc_io_serial_port& port = cfg_.serial_ports[std::size_t(row)];
    QStringList texts{QString::number(row + 1)};
    if (port.serial.view().empty()) return texts;
    return texts << toQString(port.name) << toQString(port.serial) << (port.mode != 0 ? "RS485" : "RS232")
                 << QString::number(port.baud);
  });
  addRowCommand(tr("Edit"), [this](int row) { push(new SerialPortEditForm(row)); }).needs(Right::Edit);
  addCancel();
}

void SerialPortsForm::viewWillAppear() {
  if (!rpc_io_get_cfg(VSystem::instance().rpc, cfg_)) cfg_ = {};
  TablePage::viewWillAppear();
}

void SerialPortsForm::updateView() {
  if (!rpc_io_get_cfg(VSystem::instance().rpc, cfg_)) cfg_ = {};
  TablePage::updateView();
}

SerialPortEditForm::SerialPortEditForm(int index, QWidget* parent)
    : SettingsPage(tr("Serial Port %1").arg(index + 1), parent) {
  store = {
      .read = [](rpc_io_cfg& cfg) { return rpc_io_get_cfg(VSystem::instance().rpc, cfg); },
      .write = [](const rpc_io_cfg& cfg) { return bool(rpc_io_set_cfg(VSystem::instance().rpc, cfg)); },
      .right = Right::Edit,
      .texts = {.readFailed = tr("Failed to get the serial port infomation"),
                .saved = tr("The serial port %1 information is successfully modified").arg(index + 1)},
  };
  const std::size_t i = std::size_t(index);
  form.text(tr("Name"), FIELD(serial_ports[i].name), 47);

  // The list begins with the empty entry that takes the setting out of use.
  UICombo* device = VUtils::createCombo(VSystem::instance().getSerialList());
  Field<UICombo> deviceField = form.add(tr("Serial Port"), device);
  Field<UICombo> type = form.choice(tr("Serial Type"), FIELD(serial_ports[i].mode), {"RS232", "RS485"}, {0, 1});
  const QList<int> bauds{4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200, 128000, 230400, 256000};
  QStringList baudTexts;
  for (const int baud : bauds) baudTexts << QString::number(baud);
  form.choice(tr("Baud"), FIELD(serial_ports[i].baud), baudTexts, bauds);
  form.choice(tr("Parity"), FIELD(serial_ports[i].parity), {tr("None Pairty"), tr("Odd Pairty"), tr("Even Pairty")},
              {'N', 'O', 'E'});
  form.choice(tr("Data Bit"), FIELD(serial_ports[i].dbit), {"7", "8"}, {7, 8});
  form.choice(tr("Stop Bit"), FIELD(serial_ports[i].sbit), {"1", "2"}, {1, 2});

  // Shown after the type, so that a port of fixed type corrects it.
  form.bind(
      [device, i](const rpc_io_cfg& cfg) {
        const int found = int(device->items().indexOf(toQString(cfg.serial_ports[i].serial)));
        device->setCurrentIndex(std::max(found, 0));
      },
      [device, i](rpc_io_cfg& cfg) { cfg.serial_ports[i].serial = rpc_text<16>(device->currentText().toStdString()); });
  deviceField.onChange([device, combo = static_cast<UICombo*>(type)] {
    if (const auto fixed = fixedType(device->currentText())) combo->setCurrentValue(*fixed);
  });
  addOkCancel();
}
