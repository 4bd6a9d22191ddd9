#include "pendant/welding/welder_forms.h"

#include <QLineEdit>

#include "pendant/kit/dialogs/combo_dialog.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/io.h"
#include "pendant/welding/aw_proxy.h"
#include "pendant/welding/output_feature_form.h"

namespace {

AwProxy& proxy() { return VSystem::instance().proxy<AwProxy>(); }

/// The model with the I/O points of `pins`: a welder keeps its own wiring whatever it is copied from.
rpc_aw_welderdata_t withPins(rpc_aw_welderdata_t model, const rpc_aw_pins& pins) {
  model.pins = pins;
  return model;
}

constexpr int kCommWidth = 120;

}  // namespace

ArcWelderListForm::ArcWelderListForm(OperateType type, QWidget* parent)
    : TablePage(type == ReadSystem ? tr("Read From System Welder List")
                : type == ReadUser ? tr("Read From User Welder List")
                                   : tr("Write To User Welder List"),
                {{"#", 60}, {tr("Name")}, {tr("Work Mode"), 120}, {tr("Comm Type"), 140}}, parent) {
  table.setRows(kAwWelderModels, [type](int row) {
    const rpc_aw_welderdata_list_t& list = proxy().cachedWelderList;
    const rpc_aw_welderdata_t& model = type == ReadSystem ? list.system[row] : list.user[row];
    return QStringList{QString::number(row + 1), VUtils::charArrayText(model.name.bytes), getWorkMode(model.work_mode),
                       getCommType(model.comm_type)};
  });
  addRowCommand(tr("Ok"), [this, type](int row) {
    emit itemSelected(type == ReadSystem ? 1 : 2, row);
    if (type == WriteUser) {
      table.refresh();
    } else {
      pop();
    }
  });
  addCancel();
}

QString ArcWelderListForm::getWorkMode(aw_work_mode mode) {
  switch (mode) {
    case aw_work_mode::None: return tr("None");
    case aw_work_mode::Single: return tr("Single");
    case aw_work_mode::Separate: return tr("Separate");
    case aw_work_mode::Job: return tr("Job Mode");
  }
  return tr("Unknown");
}

QString ArcWelderListForm::getCommType(aw_comm_type type) {
  switch (type) {
    case aw_comm_type::None: return tr("None");
    case aw_comm_type::Io: return tr("IO");
    case aw_comm_type::CanGateway: return tr("Ethernet to CAN");
    case aw_comm_type::Can: return tr("CAN");
    case aw_comm_type::ModbusTcp: return tr("MODBUS TCP");
    case aw_comm_type::ModbusRtu: return tr("MODBUS RTU");
  }
  return tr("Unknown");
}

WelderPage::WelderPage(const QString& title, QWidget* parent) : SettingsPage(title, parent) {
  using Welder = rpc_aw_welderdata_t;
  store = {
      .read = [this](Welder& welder) { return proxy().getWelderdataItem(welder) && (copy_ = welder, true); },
      .write = [this](const Welder& welder) { return proxy().setWelderdataItem(welder) && (copy_ = welder, true); },
      .right = Right::Edit,
      .texts = {.readFailed = tr("Failed to get the welderdata"),
                .saved = tr("Welderdata saved successfully"),
                .saveFailed = tr("Failed to save Welderdata")},
  };
}

Field<UICombo> WelderPage::keptChoice(const QString& label, auto member, const QStringList& items,
                                      const QList<int>& values) {
  Field<UICombo> combo = form.choice(label, member, items, values);
  form.bind(
      [combo = static_cast<UICombo*>(combo), member](const rpc_aw_welderdata_t& welder) {
        const int stored = int(std::invoke(member, welder));
        if (combo->currentIndex() >= 0 && combo->currentChoice() != stored) combo->setCurrentIndex(-1);
      },
      [](rpc_aw_welderdata_t&) {});
  return combo;
}

void WelderPage::addCommands() {
  addCommand(tr("Welder List"), [this] { showWelderListOpDlg(); }).needs(Right::Edit);
  addCommand(tr("Output Feature"), [this] { push(new WelderOutputFeatureForm); });
  addSave(ActionPage::tr("Ok"));
  addCancel().needs(Right::Edit);
  form.allFields().needs(Right::Edit);
}

void WelderPage::showWelderListOpDlg() {
  const std::optional<int> picked = UIComboDialog::pick(
      {tr("Read From System Welder List"), tr("Read From User Welder List"), tr("Write To User Welder List")}, -1,
      this);
  if (!picked) return;
  auto* list = new ArcWelderListForm(ArcWelderListForm::OperateType(*picked));
  if (*picked == ArcWelderListForm::WriteUser) {
    connect(list, &ArcWelderListForm::itemSelected, this, &WelderPage::onItemWrite);
  } else {
    connect(list, &ArcWelderListForm::itemSelected, this, &WelderPage::onItemRead);
  }
  push(list);
}

void WelderPage::onItemRead(int table, int row) {
  if (!Kit::allowed(store.right)) return Kit::warnNotAuthorized();
  const rpc_aw_welderdata_list_t& list = proxy().cachedWelderList;
  const rpc_aw_welderdata_t welder = withPins(table == 1 ? list.system.at(row) : list.user.at(row), copy_.pins);
  if (!store.write(welder)) {
    VUtils::warningBox(this, tr("Read"), tr("Failed to read welderdata"));
    return;
  }
  form.setRecord(welder);
  VUtils::infoBox(this, tr("Read"), tr("Welderdata was read successfully"));
}

void WelderPage::onItemWrite(int table, int row) {
  if (!Kit::allowed(store.right)) return Kit::warnNotAuthorized();
  rpc_aw_welderdata_t welder = copy_;
  form.readInto(welder);
  if (!store.write(welder)) return VSystem::instance().warn(tr("Failed to save Welderdata"), true);
  if (table != 2) return;
  if (proxy().setUserWelder(row, withPins(welder, proxy().cachedWelderList.user.at(row).pins))) {
    VSystem::instance().info(tr("User welderdata was written successfully"));
  } else {
    VSystem::instance().warn(tr("Failed to write user welderdata"), true);
  }
}

ArcWelderForm::ArcWelderForm(QWidget* parent) : WelderPage(tr("Welder"), parent) {
  using Welder = rpc_aw_welderdata_t;
  form.text(tr("Welder Name"), &Welder::name);
  keptChoice(tr("Welding Type"), &Welder::welding_type, {tr("MIG/MAG"), tr("TIG")}, {1, 2});
  keptChoice(tr("Work Mode"), &Welder::work_mode, {tr("Single"), tr("Separate"), tr("Job Mode")}, {1, 2, 3});
  UICombo* comm =
      keptChoice(tr("Comm Type"), &Welder::comm_type, {tr("IO"), tr("Ethernet to CAN"), tr("CAN")}, {1, 2, 3});
  comm->setCurrentIndex(-1);
  // With no type chosen all rows stay.
  const auto type = [comm] { return comm->currentIndex() < 0 ? -1 : comm->currentChoice(); };
  const Condition linked = [type] { return type() != int(aw_comm_type::Io); };
  const Condition networked = [type] { return type() != int(aw_comm_type::Io) && type() != int(aw_comm_type::Can); };
  keptChoice(tr("Protocol"), &Welder::protocol, {tr("MEGMEET CAN"), tr("AOTAI CAN")}, {1, 2}).visibleWhen(linked);
  form.text(tr("Host"), &Welder::host).width(kCommWidth).visibleWhen(networked);
  form.number(tr("Port"), &Welder::port).width(kCommWidth).visibleWhen(networked);
  form.number(tr("Timeout(ms)"), &Welder::timeout).width(kCommWidth).visibleWhen(linked);
  form.column();
  form.number(tr("Ignite Max Time(ms)"), &Welder::ign_max);
  form.number(tr("Ignite Check Time(ms)"), &Welder::ign_check);
  form.number(tr("Extinguish Check Time(ms)"), &Welder::exting_check);
  form.number(tr("Arcoff Timeout(ms)"), &Welder::arcoff_timeout);
  addCommands();
}

LasWelderForm::LasWelderForm(QWidget* parent)
    : WelderPage(tr("Laser Welder"), parent), serialPort_(VUtils::createCombo({})) {
  using Welder = rpc_aw_welderdata_t;
  form.text(tr("Welder Name"), &Welder::name);
  // The only type that this page offers: a welder copied in as another one is saved as a laser.
  form.choice(tr("Welding Type"), &Welder::welding_type, {tr("LASER")}, {3}).width(kCommWidth);
  keptChoice(tr("Work Mode"), &Welder::work_mode, {tr("Single"), tr("Separate"), tr("Job Mode")}, {1, 2, 3});
  commType_ =
      keptChoice(tr("Comm Type"), &Welder::comm_type,
                 {tr("IO"), tr("Ethernet to CAN"), tr("CAN"), tr("MODBUS TCP"), tr("MODBUS RTU")}, {1, 2, 3, 5, 6});
  commType_->setCurrentIndex(-1);

  // Only the rows of the type chosen are shown and saved; the others keep what was read.
  const auto type = [this] {
    return commType_->currentIndex() < 0 ? aw_comm_type::None : aw_comm_type(commType_->currentChoice());
  };
  const auto isOneOf = [type](std::initializer_list<aw_comm_type> types) {
    return [type, types = std::vector(types)] { return std::ranges::find(types, type()) != types.end(); };
  };
  using enum aw_comm_type;
  const Condition can = isOneOf({CanGateway, Can});
  const Condition modbus = isOneOf({ModbusTcp, ModbusRtu});
  const Condition network = isOneOf({CanGateway, ModbusTcp});
  const Condition serial = isOneOf({ModbusRtu});
  const Condition linked = isOneOf({CanGateway, Can, ModbusTcp, ModbusRtu});
  const auto bindWhen = [this](Condition when, auto show, auto read) {
    form.bind(show, [when = std::move(when), read](Welder& welder) {
      if (when()) read(welder);
    });
  };

  UICombo* canProtocol = VUtils::createCombo({tr("MEGMEET CAN"), tr("AOTAI CAN")}, {1, 2});
  form.add(tr("Protocol"), canProtocol).visibleWhen(can);
  bindWhen(
      can, [canProtocol](const Welder& welder) { canProtocol->setCurrentValue(int(welder.protocol)); },
      [canProtocol](Welder& welder) { welder.protocol = aw_protocol(canProtocol->currentValue()); });
  UICombo* modbusProtocol = VUtils::createCombo({tr("EINUO")}, {3});
  form.add(tr("Protocol"), modbusProtocol).visibleWhen(modbus);
  bindWhen(
      modbus, [](const Welder&) {},
      [modbusProtocol](Welder& welder) { welder.protocol = aw_protocol(modbusProtocol->currentValue()); });

  QLineEdit* host = VUtils::createLineEdit();
  form.add(tr("Host"), host).width(kCommWidth).visibleWhen(network);
  bindWhen(
      network, [host](const Welder& welder) { host->setText(VUtils::charArrayText(welder.host.bytes)); },
      [host](Welder& welder) { welder.host = rpc_aw_text(host->text().toStdString()); });
  const auto integer = [&](const QString& label, std::int32_t Welder::*member, const Condition& when) {
    UINumEdit* edit = VUtils::createNumEdit(kCommWidth);
    edit->holdNumbers(UINumEdit::Kind::Long);
    form.add(label, edit).visibleWhen(when);
    bindWhen(
        when, [edit, member](const Welder& welder) { edit->setValue(qint64(welder.*member)); },
        [edit, member](Welder& welder) { welder.*member = std::int32_t(edit->longValue()); });
  };
  integer(tr("Port"), &Welder::port, network);
  form.add(tr("Serial Port"), serialPort_).visibleWhen(serial);
  bindWhen(
      serial,
      [this](const Welder& welder) {
        if (welder.comm_type == ModbusRtu) readSerialPorts();
        serialPort_->setCurrentIndex(welder.serial_port);
      },
      [this](Welder& welder) { welder.serial_port = serialPort_->currentIndex(); });
  integer(tr("Slave Id"), &Welder::slave, serial);
  integer(tr("Timeout(ms)"), &Welder::timeout, linked);
  connect(commType_, &UICombo::currentIndexChanged, this, [this, serial] {
    if (serial()) readSerialPorts();
  });

  form.column();
  form.number(tr("Ignite Max Time(ms)"), &Welder::ign_max);
  form.number(tr("Ignite Check Time(ms)"), &Welder::ign_check);
  form.number(tr("Extinguish Check Time(ms)"), &Welder::exting_check);
  addCommands();
}

void LasWelderForm::readSerialPorts() {
  const int chosen = serialPort_->currentIndex();
  io_ = {};
  rpc_io_get_cfg(VSystem::instance().rpc, io_);
  QStringList items;
  for (const rpc_io_serial_port& port : io_.serial_ports) {
    items << QString("%1 %2").arg(VUtils::charArrayText(port.serial.bytes), VUtils::charArrayText(port.name.bytes));
  }
  serialPort_->setItems(items);
  serialPort_->setCurrentIndex(chosen);
}

bool LasWelderForm::save() {
  if (commType_->currentIndex() >= 0 && aw_comm_type(commType_->currentChoice()) == aw_comm_type::ModbusRtu) {
    const int port = serialPort_->currentIndex();
    if (port < 0 || port >= int(io_.serial_ports.size())) {
      VSystem::instance().warn(tr("Please select a valid serial port"));
      return false;
    }
    if (io_.serial_ports[port].serial.view().empty()) {
      VSystem::instance().warn(tr("Invalid serial port, please configure it in Settings/Connection/Serial Port"));
      return false;
    }
  }
  return WelderPage::save();
}
