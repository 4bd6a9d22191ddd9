#include "controller/devices/ethercat/pdo_notation.h"

#include <utility>

namespace tesmar::pdo {

Entries entry(int index, int subindex, int bits) {
  return {{{static_cast<std::uint16_t>(index), static_cast<std::uint8_t>(subindex)}, static_cast<std::uint8_t>(bits)}};
}

Entries array(int index, int count, int bits) {
  Entries entries;
  for (int subindex = 1; subindex <= count; ++subindex) entries.push_back(entry(index, subindex, bits).front());
  return entries;
}

Entries gap(int bits) { return entry(0, 0, bits); }

Entries shifted(Entries entries, int distance) {
  for (auto& [object, bits] : entries) {
    if (object.index != 0) object.index = static_cast<std::uint16_t>(object.index + distance);
  }
  return entries;
}

Entries join(std::initializer_list<Entries> parts) {
  Entries entries;
  for (const Entries& part : parts) entries.insert(entries.end(), part.begin(), part.end());
  return entries;
}

Pdos repeated(int first_pdo, int pdo_step, int count, const Entries& entries, int object_step) {
  Pdos pdos;
  for (int i = 0; i < count; ++i) {
    pdos.push_back({static_cast<std::uint16_t>(first_pdo + i * pdo_step), shifted(entries, i * object_step)});
  }
  return pdos;
}

ethercat::SyncManager out(Pdos pdos, Watchdog watchdog) {
  return {ethercat::Direction::Output, watchdog, std::move(pdos)};
}

ethercat::SyncManager in(Pdos pdos, Watchdog watchdog) {
  return {ethercat::Direction::Input, watchdog, std::move(pdos)};
}

PdoLayout with_mailbox(ethercat::SyncManager outputs, ethercat::SyncManager inputs, Watchdog mailbox_watchdog) {
  return {out({}, mailbox_watchdog), in({}, mailbox_watchdog), std::move(outputs), std::move(inputs)};
}

}  // namespace tesmar::pdo
