// The part of `VSystem` that knows what the controller is and how it is doing: identity, clock, network and statistics.
#pragma once

#include "pendant/model/types.h"

class VSystem;

enum class PlatformId { Win32 = 0, X86 = 1, TX41 = 1001, TX41B = 1002, TX63 = 2001 };

class ControllerFacts {
 public:
  // Read after each connection.
  rpc_sys_info sysInfo{};
  rpc_sys_addresses rcIp{};  ///< Address, netmask, gateway.
  rpc_sys_ecat_net_info ecatInfo{};
  bool syncSysInfo();
  bool syncRcIp();
  bool syncEcatInfo();

  // Read every 200 ms.
  rpc_sys_date_time dateTime{};
  bool syncDateTime();

  // Read on demand.
  rpc_sys_probe probeInfo{};
  rpc_sys_debug_values probeDebug{};
  bool syncProbe();

  PlatformId platformId() const { return PlatformId{sysInfo.platform_id}; }
  /// The serial devices of that platform, after an empty entry for none.
  QStringList getSerialList() const;

 protected:
  explicit ControllerFacts(VSystem& system) : system_(system) {}

 private:
  VSystem& system_;
};
