#include "pendant/model/parts/controller_facts.h"

#include "pendant/model/vsystem.h"
#include "pendant/rpc/system.h"

namespace {

QStringList deviceNames(const QString& pattern, int first, int count) {
  QStringList names{QString()};
  for (int number = first; number < first + count; ++number) names.append(pattern.arg(number));
  return names;
}

}  // namespace

bool ControllerFacts::syncSysInfo() { return rpc_sys_get_info(system_.rpc, sysInfo); }

bool ControllerFacts::syncRcIp() { return static_cast<bool>(rpc_sys_get_ip(system_.rpc, rcIp)); }

bool ControllerFacts::syncEcatInfo() { return rpc_sys_get_ecat_info(system_.rpc, ecatInfo); }

bool ControllerFacts::syncDateTime() { return rpc_sys_get_time(system_.rpc, dateTime); }

bool ControllerFacts::syncProbe() {
  return rpc_sys_get_probe(system_.rpc, probeInfo) && rpc_sys_get_probe_debug(system_.rpc, probeDebug);
}

QStringList ControllerFacts::getSerialList() const {
  switch (platformId()) {
    case PlatformId::X86: return deviceNames("/dev/ttyS%1", 0, 20);
    case PlatformId::TX41:
    case PlatformId::TX41B:
    case PlatformId::TX63: return deviceNames("/dev/ttySTM%1", 0, 3);
    default: return deviceNames("COM%1", 1, 20);
  }
}
