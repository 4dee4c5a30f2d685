/*
 * Queues replacements of whole files and makes them one at a time on a worker thread. `Replace`
 * files a write, `Work` takes the one at the front, and `Make` encodes and writes it without the
 * lock, keeping an error's message for `TakeFailures`. One mutex guards the queue, both flags and
 * the failures. One condition variable serves the worker and `Flush` alike, so each waiter tests
 * its own predicate when it wakes.
 */
#include "engine/storage/file_writer.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/base/log.h"

namespace engine {

// The thread is the last member declared, so the mutex, the queue and the flags exist before
// `Work` touches them.
FileWriter::FileWriter() : thread_([this] { Work(); }) {}

FileWriter::~FileWriter() {
  {
    const std::lock_guard lock(mutex_);
    isStopping_ = true;
  }
  changed_.notify_all();
  // After the join no other thread is left to add failures, so the loop below reads them without
  // the lock.
  thread_.join();
  for (const Failure& failure : failures_) LogError("{}", failure.message);
}

void FileWriter::Replace(std::string path, std::string bytes, Files::Durability durability,
                         Encoding encoding) {
  {
    const std::lock_guard lock(mutex_);
    const auto same = std::ranges::find(waiting_, path, &Write::path);
    if (same == waiting_.end()) {
      waiting_.push_back({std::move(path), std::move(bytes), durability, std::move(encoding)});
    } else {
      // The newer bytes take the older ones' turn, and whatever they promised.
      same->bytes = std::move(bytes);
      same->encoding = std::move(encoding);
      // Relies on `Disk` being declared after `Process`: a `Process` write that takes the place of
      // a waiting `Disk` write is still synced.
      same->durability = std::max(same->durability, durability);
    }
  }
  changed_.notify_all();
}

void FileWriter::Flush() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough, since `Work` takes a write out of it before making it.
  changed_.wait(lock, [this] { return waiting_.empty() && !isWriting_; });
}

std::vector<std::string> FileWriter::TakeFailures(const std::string& path) {
  std::vector<std::string> messages;
  const std::lock_guard lock(mutex_);
  std::erase_if(failures_, [&](Failure& failure) {
    if (failure.path != path) return false;
    messages.push_back(std::move(failure.message));
    return true;
  });
  return messages;
}

void FileWriter::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return isStopping_ || !waiting_.empty(); });
    // What is waiting is still written when the writer is stopped.
    if (waiting_.empty()) return;
    Write write = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    isWriting_ = true;
    // The write has left the queue, so a `Replace` of the same path meanwhile queues a new entry
    // and leaves the bytes in use alone.
    lock.unlock();
    Make(write);
    lock.lock();
    isWriting_ = false;
    changed_.notify_all();
  }
}

void FileWriter::Make(Write& write) {
  try {
    if (write.encoding) write.bytes = write.encoding(write.bytes);
    Files::Replace(write.path, write.bytes, write.durability);
  } catch (const std::exception& error) {
    // `Work` calls this unlocked. The failure is stored before `isWriting_` is cleared, so it can
    // be taken once `Flush` returns.
    const std::lock_guard lock(mutex_);
    failures_.push_back({std::move(write.path), error.what()});
  }
}

}  // namespace engine
