/*
 * Judges whether a request has a chance of getting out, from the configured origins, the offline
 * switch and the machine's network interfaces. Configure fills the one NetworkState that all
 * methods share. IsReachable goes through the cheap answers first and asks the system last,
 * keeping that answer for kLinkCheckInterval.
 */
#include "engine/net/network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/base/service.h"
#include "engine/net/url.h"
#include "engine/time/time.h"

namespace engine {
namespace {

/// Asking the system takes too long to do it in every call.
constexpr double kLinkCheckInterval = 1;

struct NetworkState {
  std::string caFile;
  bool hasOrigin = false;
  bool hasLocalOrigin = false;
  bool isOffline = false;
  bool hasLink = false;
  double nextLinkCheck = 0;
};

bool HasLink() {
  ifaddrs* interfaces = nullptr;
  // When the system cannot tell, a link is assumed, so that a failed query does not make a working
  // network unreachable.
  if (getifaddrs(&interfaces) != 0) return true;
  bool hasLink = false;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // Comparing both masked bits with one demands an interface that is running and is not
    // loopback, which runs without any network.
    const bool isRunning = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    hasLink |= isRunning && (family == AF_INET || family == AF_INET6);
  }
  freeifaddrs(interfaces);
  return hasLink;
}

}  // namespace

void Network::Configure(const std::vector<std::string>& origins, std::string caFile) {
  NetworkState& state = Service<NetworkState>();
  // Offline mode outlasts a new configuration; all else starts afresh, including the time of the
  // next link check.
  state = {.caFile = std::move(caFile), .isOffline = state.isOffline};
  for (const std::string& origin : origins) {
    state.hasOrigin |= !origin.empty();
    state.hasLocalOrigin |= Url::Parse(origin).IsLoopback();
  }
}

const std::string& Network::CaFile() { return Service<NetworkState>().caFile; }

bool Network::IsReachable() {
  NetworkState& state = Service<NetworkState>();
  if (state.isOffline || !state.hasOrigin) return false;
  if (state.hasLocalOrigin) return true;
  if (const double now = Time::Elapsed(Clock::Real); now >= state.nextLinkCheck) {
    state.hasLink = HasLink();
    state.nextLinkCheck = now + kLinkCheckInterval;
  }
  return state.hasLink;
}

void Network::SetOffline(bool isOffline) { Service<NetworkState>().isOffline = isOffline; }

}  // namespace engine
