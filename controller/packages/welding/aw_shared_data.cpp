#include "controller/packages/welding/aw_shared_data.h"

#include "controller/core/kept_values.h"
#include "controller/core/mutex.h"

namespace tesmar {
namespace {

sys_mutex_t g_mutex;
aw_shared_data_t g_data;

template <class Part>
Part copy_of(const Part& part) {
  const std::lock_guard lock(g_mutex);
  return part;
}

template <class Part>
void replace(Part& part, const Part& value) {
  const std::lock_guard lock(g_mutex);
  part = value;
}

template <class Table>
bool save_and_replace(Table& table, int index, const typename Table::value_type& record, auto save,
                      std::string_view path) {
  Table changed = copy_of(table);
  changed[index] = record;
  changed[index].id = index + 1;  // As the file numbers it, so that what is in force is what the next start reads.
  return set_kept(
      Keeping::SavedFirst, path,
      {.apply = always([&] { replace(table[index], changed[index]); }), .save = [&] { return save(path, changed); }});
}

std::span<const rpc_aw_welderdata_t> welders_of(aw_welder_table table) {
  switch (table) {
    case aw_welder_table::Active: return g_data.welders;
    case aw_welder_table::System: return g_data.models.system;
    case aw_welder_table::User: return g_data.models.user;
  }
  return {};
}

}  // namespace

aw_shared_data_t aw_get_shared_data() { return copy_of(g_data); }

void aw_set_shared_data(const aw_shared_data_t& data) { replace(g_data, data); }

int aw_welder_count(aw_welder_table table) { return static_cast<int>(welders_of(table).size()); }

rpc_aw_welddata_t aw_get_welddata(int index) { return copy_of(g_data.welddata[index]); }

rpc_aw_weavedata_t aw_get_weavedata(int index) { return copy_of(g_data.weavedata[index]); }

rpc_aw_welderdata_t aw_get_welderdata(aw_welder_table table, int index) { return copy_of(welders_of(table)[index]); }

rpc_aw_system_config_t aw_get_system_config() { return copy_of(g_data.options); }

bool aw_set_welddata(int index, const rpc_aw_welddata_t& record) {
  return save_and_replace(g_data.welddata, index, record, aw_save_welddatas, kAwWelddataPath);
}

bool aw_set_weavedata(int index, const rpc_aw_weavedata_t& record) {
  return save_and_replace(g_data.weavedata, index, record, aw_save_weavedatas, kAwWeavedataPath);
}

bool aw_set_welderdata(aw_welder_table table, int index, const rpc_aw_welderdata_t& record) {
  // Corrected as the next start reads it, so that what is in force is what the file gives.
  rpc_aw_welderdata_t corrected = record;
  corrected.slave = aw_slave_address(corrected.slave);
  if (index < kAwActiveWelders) aw_complete_welder(corrected);
  return table == aw_welder_table::Active
             ? save_and_replace(g_data.welders, index, corrected, aw_save_welderdatas, kAwWeldersPath)
             : save_and_replace(g_data.models.user, index, corrected, aw_save_welderdatas, kAwUserModelsPath);
}

bool aw_set_system_config(const rpc_aw_system_config_t& options) {
  return set_kept(Keeping::SavedFirst, kAwOptionsPath,
                  {.apply = always([&] { replace(g_data.options, options); }),
                   .save = [&] { return aw_save_system_config(kAwOptionsPath, options); }});
}

}  // namespace tesmar
