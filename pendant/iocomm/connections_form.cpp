#include "pendant/iocomm/connections_form.h"

#include "pendant/iocomm/fieldbus/modbus_form.h"

ConnectionsForm::ConnectionsForm(QWidget* parent) : MenuPage(tr("Connections"), parent) {
  addPage<ModbusForm>(tr("MODBUS Slave"));
}
