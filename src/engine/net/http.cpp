/*
 * Sends HTTP requests in two ways. Main loop calls put their transfers into one shared group,
 * which Http::Advance drives while a routine waits on Finished. BlockingHttp instead drives a
 * group of its own on the calling thread until the reply is there or Cancel is called.
 * RequestsInFlight adds the shared group's running transfers to the Pending count, which a
 * blocking Send raises for as long as it runs.
 */
#include "engine/net/http.h"

#include <chrono>

#include "engine/base/service.h"
#include "engine/net/network.h"
#include "engine/net/transfer.h"

namespace engine {
namespace {

/// How long a wait lasts before it looks at what other threads have done.
constexpr int kCancelCheckMilliseconds = 20;
constexpr int kPendingCheckMilliseconds = 1;

std::atomic<int> pendingCount = 0;

/// Calls share the group, since a routine's frame may outlast the services.
struct MainLoopTransfers {
  std::shared_ptr<TransferGroup> group;
};

TransferGroup* FindGroup() { return Service<MainLoopTransfers>().group.get(); }

const std::shared_ptr<TransferGroup>& Group() {
  std::shared_ptr<TransferGroup>& group = Service<MainLoopTransfers>().group;
  if (!group) group = std::make_shared<TransferGroup>();
  return group;
}

}  // namespace

HttpCall::HttpCall(HttpRequest request)
    : transfer_(std::make_unique<Transfer>(Group(), std::move(request), Network::CaFile())) {}

HttpCall::~HttpCall() = default;

Wait HttpCall::Finished() const {
  return Until([transfer = transfer_.get(), hasWaited = false]() mutable {
    // The first check says no even when the transfer is done, as one with a refused URL is from
    // the start.
    return std::exchange(hasWaited, true) && transfer->IsDone();
  });
}

const HttpResponse& HttpCall::Response() const { return transfer_->Response(); }

BlockingHttp::BlockingHttp() : caFile_(Network::CaFile()) {}

HttpResponse BlockingHttp::Send(HttpRequest request) const {
  const Http::Pending pending;
  const auto group = std::make_shared<TransferGroup>();
  const Transfer transfer(group, std::move(request), caFile_);
  while (!isCancelled_) {
    group->Advance();
    if (transfer.IsDone()) return transfer.Response();
    group->Await(kCancelCheckMilliseconds);
  }
  // The result keeps its default, ConnectionError, and the transfer's destructor breaks off what
  // is under way.
  return {.error = "The request was cancelled"};
}

Http::Pending::Pending() { ++pendingCount; }

Http::Pending::~Pending() { --pendingCount; }

void Http::Advance() {
  if (TransferGroup* group = FindGroup()) group->Advance();
}

int Http::RequestsInFlight() {
  const TransferGroup* group = FindGroup();
  return pendingCount + (group ? group->Running() : 0);
}

bool Http::WaitForRequests(double seconds) {
  using Steady = std::chrono::steady_clock;
  const auto deadline = Steady::now() + std::chrono::duration<double>(seconds);
  for (Advance(); RequestsInFlight() > 0; Advance()) {
    if (Steady::now() >= deadline) return false;
    // Group() makes the group if need be, since Pending work alone can keep this loop going. A
    // fall of pendingCount does not wake the poll, so the wait has to be short.
    Group()->Await(kPendingCheckMilliseconds);
  }
  return true;
}

}  // namespace engine
