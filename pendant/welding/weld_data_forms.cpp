#include "pendant/welding/weld_data_forms.h"

#include <cmath>

#include "pendant/model/vsystem.h"
#include "pendant/welding/aw_proxy.h"

namespace {

/// Of the 48 bytes of a description, with room to spare for the end.
constexpr std::size_t kDescriptionBytes = 46;
constexpr float kSteepestWeave = 90;

AwProxy& proxy() { return VSystem::instance().proxy<AwProxy>(); }

}  // namespace

WeldDataPage::WeldDataPage(Process process, QWidget* parent) : ReadFirstEditor(tr("Welding Data"), parent) {
  using Data = rpc_aw_welddata_t;
  const bool laser = process == Process::Laser;
  setStore({
      .read = [this](Data& data) { return proxy().getWelddataItem(index(), data); },
      .write = [this](const Data& data) { return proxy().setWelddataItem(index(), data); },
      .texts = {.saved = tr("Welddata[%1] saved successfully"), .saveFailed = tr("Failed to save Welddata[%1]")},
  });
  const Condition jobs = [this] { return jobMode(); };
  const Condition values = [this] { return !jobMode(); };
  const auto phase = [&](const QString& job, const QString& first, const QString& second, aw_arcdata_t Data::*arc) {
    form.number(
            job, [arc](auto& data) -> auto& { return (data.*arc).prog; })
        .visibleWhen(jobs);
    form.number(
            first, [arc](auto& data) -> auto& { return (data.*arc).A; })
        .visibleWhen(values);
    form.number(
            second, [arc](auto& data) -> auto& { return (data.*arc).V; })
        .visibleWhen(values);
  };
  constexpr auto ign = &Data::ign, weld = &Data::weld, exting = &Data::exting, antiStick = &Data::anti_stick;
  addNumberField(tr("Number"), kAwDataSets);
  if (laser) {
    phase(tr("Ignite Job No"), tr("Ignite Las Power(W)"), tr("Ignite Wf Spd(mm/s)"), ign);
    form.number(tr("Ignite Time(ms)"), &Data::time_ign);
    phase(tr("Exting Job No"), tr("Exting Las Power(W)"), tr("Exting Wf Spd(mm/s)"), exting);
  } else {
    phase(tr("Ignite Job No"), tr("Ignite Current(A)"), tr("Ignite Voltage(V)"), ign);
    form.number(tr("Ignite Time(ms)"), &Data::time_ign);
    form.toggle(tr("Ignite On the Fly"), &Data::ign_otf);
    phase(tr("Arc Off Job No"), tr("Arc Off Current(A)"), tr("Arc Off Voltage(V)"), exting);
  }
  form.number(tr("Arc Off Time(ms)"), &Data::time_exting);
  form.column();
  form.text(tr("Description"), &Data::desc, kDescriptionBytes).width(160);
  if (laser) {
    phase(tr("Welding Job No"), tr("Welding Las Power(W)"), tr("Welding Wf Spd(mm/s)"), weld);
    phase(tr("Anti-Stick Job No"), tr("Anti-Stick Las Power(W)"), tr("Anti-Stick Wf Spd(mm/s)"), antiStick);
  } else {
    phase(tr("Welding Job No"), tr("Welding Current(A)"), tr("Welding Voltage(V)"), weld);
    phase(tr("Anti-Stick Job No"), tr("Anti-Stick Current(A)"), tr("Anti-Stick Voltage(V)"), antiStick);
  }
  form.number(tr("Anti-Stick Time(ms)"), &Data::time_anti_stick);
  form.number(tr("Pre Flow Time(ms)"), &Data::time_preflow);
  form.number(tr("Post Flow Time(ms)"), &Data::time_postflow);
  form.allFields().needs(Right::Edit);
  addOkCancel(AfterSave::Stay);
  allCommands().needs(Right::Edit);
}

void WeldDataPage::viewWillAppear() {
  // A failed read keeps the work mode read before.
  proxy().getWelderdataItem(welder_);
  ReadFirstEditor::viewWillAppear();
}

WeaveDataForm::WeaveDataForm(QWidget* parent) : ReadFirstEditor(tr("Weave Data"), parent) {
  using Data = rpc_aw_weavedata_t;
  setStore({
      .read = [this](Data& data) { return proxy().getWeavedata(index(), data); },
      .write = [this](const Data& data) { return proxy().setWeavedata(index(), data); },
      .refusal =
          [](const Data& data) {
            if (std::abs(data.az) > kSteepestWeave || std::abs(data.evt) > kSteepestWeave) {
              return tr("Wrong Azimuth or elevation, the correct value range is [-90,90]");
            }
            return QString();
          },
      .texts = {.saved = tr("Weavedata[%1] saved successfully"), .saveFailed = tr("Failed to save Weavedata[%1]")},
  });
  addNumberField(tr("Number"), kAwDataSets);
  form.choice(tr("Type"), &Data::type, {tr("Sine"), tr("Circle"), tr("8-shape"), tr("L-shape")}, {1, 2, 3, 4});
  form.number(tr("Frequency(Hz)"), &Data::freq);
  form.number(tr("Amplitude(mm)"), &Data::amp);
  form.choice(tr("Stay Type"), &Data::stay_type, {tr("Static"), tr("Move")}, {1, 2});
  form.number(tr("Dwell Left(ms)"), &Data::dwell_left);
  form.number(tr("Dwell Right(ms)"), &Data::dwell_right);
  form.column();
  form.text(tr("Description"), &Data::desc, kDescriptionBytes).width(200);
  form.choice(tr("Coordinate"), &Data::coord, {tr("Tool & Seam"), tr("Tool")}, {1, 2});
  form.number(tr("Elevation(deg)"), &Data::evt);
  form.number(tr("Azimuth(deg)"), &Data::az);
  form.number(tr("Center Bulge(mm)"), &Data::cb);
  form.number(tr("Radius(mm)"), &Data::r);
  form.number(tr("Angle L(deg)"), &Data::al);
  form.allFields().needs(Right::Edit);
  addOkCancel(AfterSave::Stay);
  allCommands().needs(Right::Edit);
}
