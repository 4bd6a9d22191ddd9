#include "pendant/iocomm/connections_form.h"

#include "pendant/iocomm/fieldbus/modbus_form.h"
#include "pendant/iocomm/fieldbus/server_forms.h"

ConnectionsForm::ConnectionsForm(QWidget* parent) : MenuPage(tr("Connections"), parent) {
  addPage<ModbusForm>(tr("MODBUS Slave"));
  addPage<S7Form>(tr("Siemens S7"));
  addPage<EipForm>(tr("EtherNet/IP"));
}
