#include "pendant/welding/search_forms.h"

#include <QGridLayout>
#include <QPushButton>

#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"
#include "pendant/rpc/search.h"

namespace {

constexpr int kTilesPerRow = 4;

enum Tile { Config };

}  // namespace

SearchForm::SearchForm(QWidget* parent) : UIViewController(tr("Search & Offset"), parent) {
  auto* body = new QWidget;
  auto* grid = new QGridLayout(body);
  grid->setContentsMargins(10, 40, 10, 40);
  const QString tiles[] = {tr("Search Config")};
  for (int id = 0; id < int(std::size(tiles)); ++id) {
    grid->addWidget(createItem(id, tiles[id]), id / kTilesPerRow, id % kTilesPerRow);
  }
  grid->setRowStretch(3, 1);
  grid->setColumnStretch(kTilesPerRow, 1);
  setContentView(body);
}

QWidget* SearchForm::createItem(int id, const QString& text) {
  QPushButton* button = VUtils::createTile(text, id);
  connect(button, &QPushButton::clicked, this, &SearchForm::onItemClicked);
  return button;
}

void SearchForm::onItemClicked() {
  if (sender()->objectName().toInt() == Config) push(new SearchConfigForm);
}

SearchConfigForm::SearchConfigForm(QWidget* parent) : ReadFirstEditor(tr("Search Config"), parent) {
  using Cfg = rpc_sensor_search_cfg;
  // The controller checks the values and logs its own verdict.
  setStore({
      .read = [this](Cfg& cfg) { return rpc_sensor_search_get_cfg(VSystem::instance().rpc, index(), cfg); },
      .write =
          [this](const Cfg& cfg) { return bool(rpc_sensor_search_set_cfg(VSystem::instance().rpc, index(), cfg)); },
  });
  addNumberField(tr("Number"), kSsSearches);
  // "U0" is the world, "Un" user frame n.
  Choices users = VSystem::instance().userChoices();
  for (int& value : users.values) ++value;
  form.choice(tr("Search Direction Coordination"), &Cfg::user_id, users.texts, users.values);
  form.number(tr("Max Error(mm)"), &Cfg::max_error, Unit::Milli);
  form.number(tr("Search Feedback DI"), &Cfg::di_pin);
  form.number(tr("Search Distance(mm)"), &Cfg::search_len, Unit::Milli);
  form.number(tr("Search Speed(mm/s)"), &Cfg::search_vel, Unit::Milli);
  form.column();
  form.toggle(tr("Return Enabled"), &Cfg::return_enable);
  form.number(tr("Return Distance(mm)"), &Cfg::return_len, Unit::Milli);
  form.number(tr("Return Speed(mm/s)"), &Cfg::return_vel, Unit::Milli);
  form.number(tr("Return Zone(mm)"), &Cfg::return_zone, Unit::Milli);
  form.allFields().needs(Right::Edit);
  addCommand(tr("Search Datas"), [this] { push(new SearchDatasForm(index())); });
  addOkCancel(AfterSave::Stay);
  allCommands().needs(Right::Edit);
}

SearchDatasForm::SearchDatasForm(int searchIndex, QWidget* parent)
    : TablePage(tr("Search[%1] - Search Datas").arg(searchIndex + 1),
                {{"#", 40}, {tr("Base Ready"), 90}, {tr("Base Frame"), 250}, {tr("Current Frame")}}, parent),
      search_(searchIndex) {
  table.setFetch(kSsDataSets,
                 [this](int, int) { return rpc_sensor_search_get_all_data(VSystem::instance().rpc, search_, data_); });
  table.setRows(kSsDataSets, [this](int row) {
    const rpc_sensor_search_data_t& set = data_[row];
    const double base[6] = {set.bx, set.by, set.bz, set.brx, set.bry, set.brz};
    const double current[6] = {set.cx, set.cy, set.cz, set.crx, set.cry, set.crz};
    return QStringList{QString::number(row + 1), set.is_ready == 1 ? "TRUE" : "FALSE", populateSearchFrame(base),
                       populateSearchFrame(current)};
  });
  addRowCommand(tr("Reset"), [this](int row) {
    if (!VUtils::confirm(this, tr("Reset"), tr("Confirm to reset the search data?"))) return;
    // The controller logs a refusal; the next refresh shows what it holds.
    rpc_sensor_search_set_data(VSystem::instance().rpc, search_, row, {});
  }).needs(Right::Edit);
  addCommand(tr("Reset All"), [this] {
    if (!VUtils::confirm(this, tr("Reset All"), tr("Confirm to reset all the search data?"))) return;
    VSystem& system = VSystem::instance();
    if (rpc_sensor_search_reset_all_data(system.rpc, search_).value == 1) {
      system.info(tr("All search data has been reset"));
    } else {
      system.warn(tr("Failed to reset all search data"), true);
    }
  }).needs(Right::Edit);
  addCommand(tr("Back"), [this] { pop(); });
}

QString SearchDatasForm::populateSearchFrame(const double (&frame)[6]) {
  const auto [x, y, z, rx, ry, rz] = frame;
  // A frame of six values reads as joints do, in one pair of brackets.
  return VUtils::populate(VUtils::convertToSeRobData({x, y, z, rx, ry, rz}));
}
