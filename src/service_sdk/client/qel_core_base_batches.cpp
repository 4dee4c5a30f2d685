// How the client sends analytics events.

#include "engine/device/device.h"
#include "engine/net/network.h"
#include "service_sdk/client/qel_core_base.h"

namespace service_sdk {
namespace {

bool HasThreads() { return engine::Device::Info().platform != engine::Platform::WebGL; }

std::size_t BatchSize() { return std::max(Constants::Current().LogBatchSize, 1); }

}  // namespace

void QelCoreBase::AddLogRequestToQueue(EventItem eventItem) {
  if (HasThreads()) {
    requestQueue.Enqueue(std::move(eventItem));
  } else {
    requestQueueMainThread.push_back(std::move(eventItem));
  }
  if (IsLoggedIn()) SendEventQueue();
}

std::size_t QelCoreBase::QueuedEventCount() const {
  return HasThreads() ? requestQueue.Count() : requestQueueMainThread.size();
}

void QelCoreBase::SendEventQueue() {
  // Counted now, since a batch that is refused may be back before the loop ends.
  const std::size_t fullBatches = QueuedEventCount() / BatchSize();
  if (fullBatches == 0 || !engine::Network::IsReachable()) return;
  if (HasThreads()) return requestQueue.SendFullBatches(BatchSize(), BackgroundSender());
  for (std::size_t i = 0; i < fullBatches; ++i) {
    SendEventBatchMainThread(TakeBatch(requestQueueMainThread, BatchSize()));
  }
}

void QelCoreBase::FlushEventQueue() {
  if (HasThreads() && engine::Network::IsReachable()) {
    requestQueue.Flush(BatchSize(), BackgroundSender());
  }
}

void QelCoreBase::SendEventBatchMainThread(EventBatch batch) {
  if (batch.empty()) return;
  RequestInfo request = BatchRequest(batch, DomainHelper::GetLogEventUrl());
  auto putBack = [this, batch = std::move(batch)](std::int64_t, const std::string&) {
    requestQueueMainThread.insert(requestQueueMainThread.end(), batch.begin(), batch.end());
  };
  StartRoutine(SendRequest<std::string>(std::move(request), {}, {*this, std::move(putBack)},
                                        /*forceAuthen=*/true));
}

Task QelCoreBase::SendEventBatchBackgroundThread(EventBatch batch, const std::string& url) {
  if (batch.empty()) return [] {};
  RequestInfo request = BatchRequest(batch, url);
  return SendRequestAsync(std::move(request), [this, batch = std::move(batch)]() mutable {
    requestQueue.PutBack(std::move(batch));
  });
}

RequestInfo QelCoreBase::BatchRequest(const EventBatch& batch, const std::string& url) const {
  RequestInfo request(url, "POST");
  GetRequestResolver().Resolve(request, batch);
  return request;
}

EventQueue::Sender QelCoreBase::BackgroundSender() {
  return [this, url = DomainHelper::GetLogEventUrl()](EventBatch batch) {
    SendEventBatchBackgroundThread(std::move(batch), url)();
  };
}

void QelCoreBase::StopThreads() {
  CancelTasks();
  requestQueue.Stop();
}

}  // namespace service_sdk
