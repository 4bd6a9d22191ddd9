#include "pendant/welding/seam_tracking_forms.h"

#include "pendant/kit/dialogs/setnum_dialog.h"
#include "pendant/kit/widgets/action_bar.h"
#include "pendant/kit/widgets/side_menu.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/seam_tracking.h"
#include "pendant/rpc/system.h"
#include "pendant/welding/sensor_calibrate_form.h"

namespace {

constexpr std::size_t kDescriptionBytes = 46;
constexpr int kMenuWidth = 275;
/// "Debug" stays down while the command menu is open.
constexpr int kDebugAction = 3;

Client* rpc() { return VSystem::instance().rpc; }

enum MenuItem { SensorOn, SensorOff, SearchOn, SearchOff, TrackOn, TrackOff, SetJointNum };

}  // namespace

SensorTrackForm::SensorTrackForm(QWidget* parent)
    : ActionPage(tr("Sensor Track"), parent), state_(new FieldForm), menu_(new UISideMenu(this)) {
  FieldForm* body = state_;
  body->readOut(tr("State"), [this] { return stateText(info_.state); });
  body->readOut(tr("Sensor Y(mm)"), [this] { return QString::number(info_.y, 'g', 6); });
  body->readOut(tr("Sensor Z(mm)"), [this] { return QString::number(info_.z, 'g', 6); });
  setBody(body);
  addCommand(tr("Track Data"), [this] { push(new StTrackdataForm); });
  addCommand(tr("Search Data"), [this] { push(new StSearchdataForm); });
  addCommand(tr("Sensor"), [this] { push(new SensordataForm); });
  addCommand(tr("Debug"), [this] {
    if (!actionBar()->button(kDebugAction)->isChecked()) {
      menu_->hide();
    } else if (menu_->isHidden()) {
      placeMenu();
      menu_->show();
    }
  });
  actionBar()->setFoldable(kDebugAction, true);
  menu_->setItems({tr("Sensor On"), tr("Sensor Off"), tr("Search On"), tr("Search Off"), tr("Track On"),
                   tr("Track Off"), tr("Set Joint Num")});
  menu_->hide();
  connect(menu_, &UISideMenu::itemClicked, this, &SensorTrackForm::onSideMenuItemClicked);
}

QString SensorTrackForm::stateText(st_sensor_state state) {
  const QString texts[] = {tr("None"),     tr("Not Connected"), tr("Init"), tr("Ready"),
                           tr("SearchOn"), tr("TrackOn"),       tr("Error")};
  const int index = int(state);
  return index >= 0 && index < int(std::size(texts)) ? texts[index] : QString();
}

void SensorTrackForm::updateView() {
  info_ = {};
  rpc_st_get_info(rpc(), info_);
  state_->refresh();
  ActionPage::updateView();
}

void SensorTrackForm::resizeEvent(QResizeEvent* event) {
  ActionPage::resizeEvent(event);
  placeMenu();
}

void SensorTrackForm::placeMenu() {
  // Beside the readings, and clear of the action bar, so that "Debug" can fold the menu again.
  menu_->setFixedSize(kMenuWidth, state_->height());
  menu_->move(width() - kMenuWidth, state_->mapTo(this, QPoint()).y());
  menu_->raise();
}

void SensorTrackForm::onSideMenuItemClicked(int id) {
  // The sensor's answer shows in its state.
  const auto command = [](std::string_view name, int value) {
    rpc_sys_set_int(rpc(), rpc_param_category_enum::SeamTracking, name, value);
  };
  switch (id) {
    case SensorOn:
    case SensorOff: return command(kStSensorOn, id == SensorOn);
    case SearchOn:
    case SearchOff: return command(kStSearchOn, id == SearchOn);
    case TrackOn:
    case TrackOff: return command(kStTrackOn, id == TrackOn);
    case SetJointNum: {
      UISetnumDialog dialog(tr("Set Joint No."), this);
      if (dialog.exec() == 1) command(kStSetJointNum, dialog.intValue());
    }
  }
}

SensordataForm::SensordataForm(QWidget* parent) : SettingsPage(tr("Sensor Data"), parent) {
  using Data = rpc_st_sensordata_t;
  store = {
      .read = [](Data& data) { return rpc_st_get_sensordata(rpc(), 0, data); },
      .write = [](const Data& data) { return rpc_st_set_sensordata(rpc(), 0, data).value == 1; },
      .right = Right::Edit,
      .texts = {.readFailed = tr("Failed to get the sensor data"),
                .saved = tr("The sensor data saved successfully"),
                .saveFailed = tr("Failed to save the sensor data")},
  };
  form.text(tr("Description"), &Data::desc, kDescriptionBytes);
  form.choice(tr("Protocol"), &Data::protocol, {tr("General"), "CRNT", "FULLV"}, {0, 3, 5});
  form.text(tr("Host"), &Data::host, kDescriptionBytes);
  form.number(tr("Port"), &Data::port);
  form.number(tr("Timeout(ms)"), &Data::timeout);
  form.number(tr("Sample Rate(Hz)"), &Data::sample_rate);
  form.number(tr("Joint Num After Sensor On"), &Data::joint_num);
  form.allFields().needs(Right::Edit);
  addCommand(tr("Calibrate"), [this] { push(new SensorCalibrateForm); });
  addSave(tr("Ok"));
}

StTrackdataForm::StTrackdataForm(QWidget* parent) : ReadFirstEditor(tr("Track Data"), parent) {
  using Data = rpc_st_trackdata_t;
  setStore({
      .read = [this](Data& data) { return rpc_st_get_trackdata(rpc(), index(), data); },
      .write = [this](const Data& data) { return rpc_st_set_trackdata(rpc(), index(), data).value == 1; },
      .texts = {.saved = tr("Trackdata[%1] saved successfully"), .saveFailed = tr("Failed to save Trackdata[%1]")},
  });
  addNumberField(tr("Number"), kStTrackData);
  form.number(tr("Joint Num"), &Data::joint_num);
  form.number(tr("Sensitivity"), &Data::sensitivity);
  form.number(tr("Y Bias(mm)"), &Data::y_bias);
  form.number(tr("Z Bias(mm)"), &Data::z_bias);
  form.toggle(tr("Tack Filter Enabled"), &Data::tack_filter_enabled);
  form.number(tr("Tack Max Error(mm)"), &Data::tack_filter_max_err);
  form.number(tr("Tack Length(mm)"), &Data::tack_filter_length);
  form.column();
  form.text(tr("Description"), &Data::desc, kDescriptionBytes);
  QtMaterialToggle* endDetect = VUtils::createToggle();
  form.add(tr("End Detect Enabled"), endDetect);
  // On for any value but 0.
  form.bind([endDetect](const Data& data) { endDetect->setChecked(data.end_detect_enabled != 0); },
            [endDetect](Data& data) { data.end_detect_enabled = endDetect->isChecked(); });
  form.number(tr("End Detect DO"), &Data::end_detect_do_pin);
  form.number(tr("Start Distance(mm)"), &Data::end_detect_start_dist);
  form.number(tr("End Offset(mm)"), &Data::end_detect_offset);
  form.allFields().needs(Right::Edit);
  addSave(tr("Ok"));
  allCommands().needs(Right::Edit);
}

StSearchdataForm::StSearchdataForm(QWidget* parent) : ReadFirstEditor(tr("Sensor Search Data"), parent) {
  using Data = rpc_st_searchdata_t;
  setStore({
      .read = [this](Data& data) { return rpc_st_get_searchdata(rpc(), index(), data); },
      .write = [this](const Data& data) { return rpc_st_set_searchdata(rpc(), index(), data).value == 1; },
      .texts = {.saved = tr("Searchdata[%1] saved successfully"), .saveFailed = tr("Failed to save Searchdata[%1]")},
  });
  addNumberField(tr("Number"), kStSearchData);
  form.number(tr("Joint Num"), &Data::joint_num);
  form.choice(tr("Search Type"), &Data::search_type, {tr("Poition"), tr("Offset")}, {0, 1});
  form.number(tr("Detect Count"), &Data::detect_count);
  form.number(tr("Y Bias(mm)"), &Data::y_bias);
  form.number(tr("Z Bias(mm)"), &Data::z_bias);
  form.choice(tr("Search Frame"), &Data::dyn_search_frame, {tr("USER FRAME"), tr("SENSOR FRAME"), tr("TOOL FRAME")},
              {0, 1, 2});
  form.choice(tr("Error Handle"), &Data::eh, {tr("Pause"), tr("Continue")}, {0, 1});
  form.column();
  form.text(tr("Description"), &Data::desc, kDescriptionBytes);
  form.number(tr("Retry Count"), &Data::retry_count);
  form.choice(tr("Retry Direction"), &Data::retry_dir, {"+X", "-X", "+Y", "-Y", "+Z", "-Z"}, {0, 1, 2, 3, 4, 5});
  form.number(tr("Retry Distance(mm)"), &Data::retry_dist);
  form.toggle(tr("Dyn Search Enabled"), &Data::dyn_search_enabled);
  form.number(tr("Dyn Search Distance(mm)"), &Data::dyn_search_dist);
  form.number(tr("Dyn Search Speed(mm/s)"), &Data::dyn_search_spd);
  form.allFields().needs(Right::Edit);
  addSave(tr("Ok"));
  allCommands().needs(Right::Edit);
}
