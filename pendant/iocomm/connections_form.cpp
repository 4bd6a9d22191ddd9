#include "pendant/iocomm/connections_form.h"

#include "pendant/iocomm/connect_to_controller_form.h"
#include "pendant/iocomm/fieldbus/ethercat_form.h"
#include "pendant/iocomm/fieldbus/modbus_form.h"
#include "pendant/iocomm/fieldbus/server_forms.h"
#include "pendant/iocomm/io/serial_ports_form.h"

ConnectionsForm::ConnectionsForm(QWidget* parent) : MenuPage(tr("Connections"), parent) {
  addPage<ConnectToControllerForm>(tr("Connect To Controller"));
  addPage<NetworkPortForm>(tr("Network Port"));
  addPage<SerialPortsForm>(tr("Serial Port"));
  addPage<EtherCatForm>(tr("EtherCAT"));
  addPage<ModbusForm>(tr("MODBUS Slave"));
  addPage<S7Form>(tr("Siemens S7"));
  addPage<EipForm>(tr("EtherNet/IP"));
}
