#pragma once

#include <string>
#include <vector>

namespace engine {

/// Whether there is anybody to talk to.
class Network {
 public:
  /// Names the origins that the application talks to; empty ones do not count. `caFile` holds the
  /// certificates to trust in place of the system's.
  static void Configure(const std::vector<std::string>& origins, std::string caFile);
  static const std::string& CaFile();

  /// False without origins, and without a link unless one of them is on this machine.
  static bool IsReachable();
  /// Makes the network count as unreachable, like a phone's flight mode.
  static void SetOffline(bool isOffline);
};

}  // namespace engine
