/*
 * Events wait in `events_` until the main loop marks the front ones as due or moves the rest to
 * `flushing_`. Worker threads then cut batches under the mutex and send them with the mutex
 * released. Full batches may go out in parallel, flushed ones only one at a time.
 */
#include "service_sdk/analytics/event_queue.h"

#include <algorithm>
#include <iterator>

#include "engine/base/log.h"

namespace service_sdk {

EventBatch TakeBatch(std::deque<EventItem>& events, std::size_t count) {
  const auto end = events.begin() + static_cast<std::ptrdiff_t>(std::min(count, events.size()));
  EventBatch batch(std::make_move_iterator(events.begin()), std::make_move_iterator(end));
  events.erase(events.begin(), end);
  return batch;
}

void EventQueue::Enqueue(EventItem event) {
  const std::lock_guard lock(mutex_);
  events_.push_back(std::move(event));
}

// The batch goes to the back, so the first `dueCount_` events remain the ones that were marked.
void EventQueue::PutBack(EventBatch batch) {
  const std::lock_guard lock(mutex_);
  std::ranges::move(batch, std::back_inserter(events_));
}

std::size_t EventQueue::Count() const {
  const std::lock_guard lock(mutex_);
  return events_.size();
}

void EventQueue::SendFullBatches(std::size_t batchSize, Sender sender) {
  std::unique_lock lock(mutex_);
  // With 25 events and batches of 10, 20 become due and 5 wait.
  dueCount_ = events_.size() / batchSize * batchSize;
  Wake(batchSize, std::move(sender), std::move(lock));
}

void EventQueue::Flush(std::size_t batchSize, Sender sender) {
  std::unique_lock lock(mutex_);
  // The due events stay in front for the full batches; the flush takes only those behind them.
  const auto firstWaiting = events_.begin() + static_cast<std::ptrdiff_t>(dueCount_);
  std::move(firstWaiting, events_.end(), std::back_inserter(flushing_));
  events_.erase(firstWaiting, events_.end());
  Wake(batchSize, std::move(sender), std::move(lock));
}

void EventQueue::Wake(std::size_t batchSize, Sender sender, std::unique_lock<std::mutex> lock) {
  batchSize_ = batchSize;
  sender_ = std::move(sender);
  if (isStopped_ || !HasWork()) return;
  if (!pending_) pending_.emplace();
  const std::size_t wanted = busyCount_ + dueCount_ / batchSize + (flushing_.empty() ? 0 : 1);
  // `threads_` is used without the mutex from here on, so `SendFullBatches`, `Flush` and `Stop`
  // must not run at the same time as one another.
  lock.unlock();
  while (threads_.size() < std::min(wanted, kMaxThreads)) threads_.emplace_back([this] { Work(); });
  changed_.notify_one();
}

void EventQueue::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return isStopped_ || HasWork(); });
    if (isStopped_) return;
    const bool isFlush = !flushing_.empty() && !isFlushOnWire_;
    EventBatch batch = isFlush ? TakeBatch(flushing_, batchSize_)
                               : TakeBatch(events_, std::min(batchSize_, dueCount_));
    if (isFlush) {
      isFlushOnWire_ = true;
    } else {
      dueCount_ -= batch.size();
    }
    ++busyCount_;
    // `Wake` notifies a single thread, so each one that takes a batch wakes the next while work is
    // left.
    if (HasWork()) changed_.notify_one();
    // Copied under the mutex, because a later `Wake` may replace `sender_` during the send.
    const Sender sender = sender_;

    lock.unlock();
    engine::Guard("event batch", [&] { sender(std::move(batch)); });
    lock.lock();

    if (isFlush) isFlushOnWire_ = false;
    if (--busyCount_ == 0 && !HasWork()) pending_.reset();
  }
}

void EventQueue::Stop() {
  {
    const std::lock_guard lock(mutex_);
    // Set under the mutex, so that a worker about to wait can't miss it.
    isStopped_ = true;
  }
  changed_.notify_all();
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
  pending_.reset();
}

}  // namespace service_sdk
