#include "pendant/setup/zones/interfere_form.h"

InterfereForm::InterfereForm(QWidget* parent) : MenuPage(tr("Interfere Zone"), parent) {
  addPage(tr("Cube Zone"), "InterfereCubesForm").needs(Right::Edit);
  addPage(tr("Axis Zone"), "InterfereAxisesForm").needs(Right::Edit);
  addPage<InterfereSettingsForm>(tr("General Settings")).needs(Right::Edit);
}

InterfereSettingsForm::InterfereSettingsForm(QWidget* parent)
    : RecordPage(tr("Interfere Settings"), Right::None, parent) {
  form.choice(tr("Signal Mode"), &rpc_mot_cfg_interface_zone::signal_mode,
              {tr("Output ON when in the zone"), tr("Output OFF when in the zone")})
      .needs(Right::Edit);
  addCommand(tr("Ok"), [this] { save(); }).needs(Right::Edit);
  addCancel();
  setConfig({.signal_mode = system_.motionCfg.zone.signal_mode != 0});
}

void InterfereSettingsForm::save() {
  system_.changeMotionConfig([this](rpc_mot_cfg& config) { form.readInto(config.zone); },
                             {tr("Interfere settings set successfully"), tr("Failed to set interfere settings")});
}
