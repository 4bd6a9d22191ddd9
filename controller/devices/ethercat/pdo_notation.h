/// A short notation for writing PDO layouts down. Only the device tables use it.
#pragma once

#include <cstdint>
#include <vector>

#include "controller/platform/ethercat_master.h"

namespace tesmar::pdo {

using Entries = std::vector<ethercat::PdoEntry>;
using Pdos = std::vector<ethercat::Pdo>;
using ethercat::PdoLayout;
using ethercat::Watchdog;

/// One entry.
Entries entry(int index, int subindex, int bits);
/// Subindexes 1 to `count` of one object.
Entries array(int index, int count, int bits);
Entries gap(int bits);
/// The same entries with every object moved by `distance` in the dictionary.
Entries shifted(Entries entries, int distance);
/// One after the other.
Entries join(std::initializer_list<Entries> parts);

/// `count` PDOs that repeat the entries; each lies `pdo_step`, and its objects `object_step`, above the one before.
Pdos repeated(int first_pdo, int pdo_step, int count, const Entries& entries, int object_step);

ethercat::SyncManager out(Pdos pdos = {}, Watchdog watchdog = Watchdog::Enabled);
ethercat::SyncManager in(Pdos pdos = {}, Watchdog watchdog = Watchdog::Enabled);

/// The usual slave: a mailbox on sync managers 0 and 1, and process data on 2 and 3.
PdoLayout with_mailbox(ethercat::SyncManager outputs, ethercat::SyncManager inputs,
                       Watchdog mailbox_watchdog = Watchdog::Default);

}  // namespace tesmar::pdo
