// Where the register configuration lives: the fieldbus and register pages each change their part of it.
#pragma once

#include "pendant/kit/forms/record_store.h"
#include "rpc/fieldbus.h"

/// Reads and writes the whole record; `readFailed` is said when it cannot be read.
RecordStore<rpc_register_cfg_t> registerStore(const QString& readFailed);
