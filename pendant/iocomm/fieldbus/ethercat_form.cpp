#include "pendant/iocomm/fieldbus/ethercat_form.h"

#include "pendant/kit/forms/field_form.h"
#include "pendant/model/types.h"
#include "pendant/model/vsystem.h"

namespace {

QString hex(std::uint32_t value) { return "0x" + QString::number(value, 16); }

}  // namespace

EtherCatForm::EtherCatForm(QWidget* parent)
    : TablePage(tr("EtherCAT (Device count: %1)").arg(VSystem::instance().ecatInfo.slave_count),
                {{tr("Pos"), 40},
                 {tr("Child"), 55},
                 {tr("OP"), 45},
                 {tr("DC Error"), 75},
                 {tr("Vendor"), 110},
                 {tr("PCODE"), 90},
                 {tr("Description")}},
                parent),
      rows_(int(std::min<std::uint32_t>(VSystem::instance().ecatInfo.slave_count, kRpcEcatSlaves))) {
  table.setRows(rows_, [](int row) {
    const rpc_sys_ecat_slave& slave = VSystem::instance().ecatInfo.slaves[std::size_t(row)];
    return QStringList{QString::number(slave.position + 1),
                       QString::number(slave.device_count),
                       slave.operational != 0 ? tr("ON") : tr("OFF"),
                       QString::number(slave.dc_diff),
                       hex(slave.vendor_id),
                       hex(slave.product_code),
                       toQString(slave.name)};
  });
  addCommand(tr("Settings"), [this] { push(new EtherCATSettingsForm); }).needs(Right::Configure);
}

void EtherCatForm::updateView() {
  VSystem::instance().syncEcatInfo();
  TablePage::updateView();
}

EtherCATSettingsForm::EtherCATSettingsForm(QWidget* parent) : ActionPage(tr("EtherCAT Settings"), parent) {
  auto* form = new FieldForm;
  const rpc_sys_ecat_net_info& info = VSystem::instance().ecatInfo;
  form->readOut(tr("Shift time"), [shift = info.shift_time] { return QString::number(shift); }).unit(tr("us"));
  form->readOut(tr("Cycle time"), [cycle = info.cycle_time] { return QString::number(cycle); }).unit(tr("us"));
  form->refresh();
  setBody(form);
}
