#include "pendant/welding/welding_system_forms.h"

#include <memory>

#include "pendant/model/vsystem.h"
#include "pendant/welding/aw_proxy.h"
#include "pendant/welding/numbered_rows.h"

namespace {

AwProxy& proxy() { return VSystem::instance().proxy<AwProxy>(); }

enum class Point { Ai, Ao, Di, Do };

/// The state of point `pin` (from 1); empty while no valid point was ever assigned.
QString pointState(Point kind, int pin) {
  const VSystem& system = VSystem::instance();
  switch (kind) {
    case Point::Ai: return VUtils::validateAIO(pin) ? QString::number(system.aiValues[pin - 1]) : QString();
    case Point::Ao: return VUtils::validateAIO(pin) ? QString::number(system.aoValues[pin - 1]) : QString();
    case Point::Di: return VUtils::validateDIO(pin) ? QString::number(int(system.diValues[pin - 1])) : QString();
    case Point::Do: return VUtils::validateDIO(pin) ? QString::number(int(system.doValues[pin - 1])) : QString();
  }
  return {};
}

}  // namespace

ArcWeldingSystemForm::ArcWeldingSystemForm(QWidget* parent) : SettingsPage(tr("Welding System"), parent) {
  using Config = rpc_aw_system_config_t;
  store = {
      .read = [](Config& config) { return proxy().getSysCfg(config); },
      .write = [](const Config& config) { return proxy().setSysCfg(config); },
      .right = Right::Edit,
      .texts = {.readFailed = tr("Failed to get Arc welding system config"),
                .saved = tr("Arc welding system config saved successfully"),
                .saveFailed = tr("Failed to save Arc welding system config")},
  };
  // These two count as on for any value but 0, and are saved as 1.
  const auto onWhenSet = [this](const QString& label, std::int32_t Config::*member) {
    QtMaterialToggle* toggle = VUtils::createToggle();
    form.add(label, toggle);
    form.bind([toggle, member](const Config& config) { toggle->setChecked(config.*member != 0); },
              [toggle, member](Config& config) { config.*member = toggle->isChecked(); });
  };
  onWhenSet(tr("Restart Function"), &Config::restart_enabled);
  form.number(tr("Restart Times"), &Config::restart_times);
  form.number(tr("Restart Distance(mm)"), &Config::restart_dis);
  form.number(tr("Restart Speed(mm/s)"), &Config::restart_spd);
  form.number(tr("Restart Drawback Time(ms)"), &Config::restart_drawback_time);
  onWhenSet(tr("Wirefeed Backward Function"), &Config::drawback_enabled);
  form.number(tr("Wirefeed Backward Time(ms)"), &Config::drawback_time);
  form.column();
  form.toggle(tr("Collision Detect"), &Config::collision_enabled);
  form.number(tr("Collision Detect DI"), &Config::collision_di);
  form.number(tr("Collision Disabled Time(s)"), &Config::collision_disabled_time);
  form.toggle(tr("Arc Extinguishing Check"), &Config::check_exting);
  form.toggle(tr("Stick Check"), &Config::check_stick);
  form.allFields().needs(Right::Edit);
  addOkCancel(AfterSave::Stay);
  allCommands().needs(Right::Edit);
}

ArcWeldingIOForm::ArcWeldingIOForm(QWidget* parent) : SettingsPage(tr("Welding I/O"), parent) {
  using Welder = rpc_aw_welderdata_t;
  store = {
      .read = [this](Welder& welder) { return proxy().getWelderdataItem(welder) && (inForce_ = welder, true); },
      .write = [this](const Welder& welder) { return proxy().setWelderdataItem(welder) && (inForce_ = welder, true); },
      .right = Right::Edit,
      .texts = {.readFailed = tr("Failed to get the welderdata"),
                .saved = tr("The welderdata saved successfully"),
                .saveFailed = tr("Failed to save the welderdata")},
  };
  NumberedRows rows(form);
  const auto signal = [this, &rows](const QString& name, const QString& type, Point kind,
                                    std::int32_t rpc_aw_pins::*pin) {
    rows.row({{name, 170}, {type, 60}});
    form.number(
            {}, [pin](auto& welder) -> auto& { return welder.pins.*pin; })
        .width(50)
        ->setFixedHeight(NumberedRows::kHeight);
    // A pin that is no point keeps what the state showed before.
    auto shown = std::make_shared<QString>();
    form.readOut({},
                 [this, kind, pin, shown] {
                   if (const QString state = pointState(kind, inForce_.pins.*pin); !state.isEmpty()) *shown = state;
                   return *shown;
                 })
        .width(70)
        ->setAlignment(Qt::AlignCenter);
  };
  using Pins = rpc_aw_pins;
  const QStringList titles = {tr("Welding Signal"), tr("Type"), tr("Pin"), tr("State")};
  rows.table(tr("Input"), titles);
  signal(tr("Current"), "AI", Point::Ai, &Pins::ai_curr);
  signal(tr("Voltage"), "AI", Point::Ai, &Pins::ai_volt);
  rows.row();
  signal(tr("Arc Check"), "DI", Point::Di, &Pins::di_arc_ok);
  signal(tr("Welder Exception"), "DI", Point::Di, &Pins::di_ready);
  signal(tr("Stick"), "DI", Point::Di, &Pins::di_stick);
  rows.table(tr("Output"), titles);
  signal(tr("Current"), "AO", Point::Ao, &Pins::ao_curr);
  signal(tr("Voltage"), "AO", Point::Ao, &Pins::ao_volt);
  rows.row();
  signal(tr("Ignite"), "DO", Point::Do, &Pins::do_ign);
  signal(tr("Wirefeed Forward"), "DO", Point::Do, &Pins::do_wf_fwd);
  signal(tr("Wirefeed Backward"), "DO", Point::Do, &Pins::do_wf_bwd);
  signal(tr("Gas Test"), "DO", Point::Do, &Pins::do_gas_test);
  signal(tr("Gun Touch Enable"), "DO", Point::Do, &Pins::do_gte);
  form.allFields().needs(Right::Edit);
  addOkCancel(AfterSave::Stay);
}
