#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/net/http.h"
#include "service_sdk/analytics/event_item.h"

namespace service_sdk {

/// Removes up to `count` events from the front.
EventBatch TakeBatch(std::deque<EventItem>& events, std::size_t count);

/// A first-in first-out queue of events, and the few threads that send them.
///
/// The main loop only marks how many events at the front are due; the threads cut the batches. So a
/// send costs the same however long the queue has grown, and a batch that is put back stays until
/// the next one.
class EventQueue {
 public:
  /// Runs on one of the threads.
  using Sender = std::function<void(EventBatch)>;
  static constexpr std::size_t kMaxThreads = 4;

  ~EventQueue() { Stop(); }

  /// These three are for any thread.
  void Enqueue(EventItem event);
  void PutBack(EventBatch batch);
  std::size_t Count() const;

  /// Sends the full batches side by side; the rest waits.
  void SendFullBatches(std::size_t batchSize, Sender sender);
  /// Sends everything, one batch after another; the last may be short.
  void Flush(std::size_t batchSize, Sender sender);
  /// Waits for the batches that are on the wire. Nothing is sent afterwards.
  void Stop();

 private:
  void Wake(std::size_t batchSize, Sender sender, std::unique_lock<std::mutex> lock);
  void Work();
  bool HasWork() const { return dueCount_ > 0 || (!flushing_.empty() && !isFlushOnWire_); }

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<EventItem> events_;
  std::size_t dueCount_ = 0;
  /// What a flush has taken and not yet sent.
  std::deque<EventItem> flushing_;
  bool isFlushOnWire_ = false;
  std::size_t batchSize_ = 1;
  Sender sender_;
  std::size_t busyCount_ = 0;
  /// Held from the moment when work is handed over until the last of it is done.
  std::optional<engine::Http::Pending> pending_;
  bool isStopped_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace service_sdk
