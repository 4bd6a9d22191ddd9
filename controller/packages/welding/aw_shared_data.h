/// The configuration in force. Any thread may read: records are copied out under a mutex that is held for nothing but
/// copies. One thread at a time may write; a record takes effect only once its file has been saved.
///
/// Indexes count from 0 and must be in range.
#pragma once

#include "controller/packages/welding/aw_conf.h"

namespace tesmar {

aw_shared_data_t aw_get_shared_data();
/// Puts a whole configuration in force without saving it.
void aw_set_shared_data(const aw_shared_data_t& data);

/// 0 for a table that does not exist.
int aw_welder_count(aw_welder_table table);

rpc_aw_welddata_t aw_get_welddata(int index);
rpc_aw_weavedata_t aw_get_weavedata(int index);
rpc_aw_welderdata_t aw_get_welderdata(aw_welder_table table = aw_welder_table::Active, int index = 0);
rpc_aw_system_config_t aw_get_system_config();

// False when the save fails; the old record then stays.

bool aw_set_welddata(int index, const rpc_aw_welddata_t& record);
bool aw_set_weavedata(int index, const rpc_aw_weavedata_t& record);
/// Not for the system's models. A change of the driven welder wants `aw_welder_reopen`.
bool aw_set_welderdata(aw_welder_table table, int index, const rpc_aw_welderdata_t& record);
/// A change wants `aw_set_collision_di`.
bool aw_set_system_config(const rpc_aw_system_config_t& options);

}  // namespace tesmar
