#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/files.h"

namespace engine {

/// Replaces files on a thread of its own, so that the main loop does not wait for the disk. Each
/// file is replaced as `Files::Replace` does it, so that a kill at any time leaves its old bytes or
/// its new ones. Of the writes to one file that wait their turn, only the newest is made. The
/// application waits for them all when it pauses or quits, and when it ends. Main loop only.
class FileWriter {
 public:
  /// Why a write has failed, as the message of its `std::system_error`.
  struct Failure {
    std::string path;
    std::string message;
  };

  /// Turns the bytes handed over into the file's, on the writer's thread, so that a long pass over
  /// them, such as a scramble, does not hold up the main loop. It may use only what it holds.
  using Encoding = std::function<std::string(std::string_view)>;

  FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;
  /// Makes the writes that are waiting; a failure among them is only logged.
  ~FileWriter();

  /// Hands `bytes` over to replace the file at `path`, as `encoding` turns them when it is given.
  void Replace(std::string path, std::string bytes,
               Files::Durability durability = Files::Durability::Process, Encoding encoding = {});
  /// Returns once every write handed over has been made or has failed.
  void Flush();
  /// The failures of writes to `path` since the last call, the oldest first.
  std::vector<std::string> TakeFailures(const std::string& path);

 private:
  struct Write {
    std::string path;
    std::string bytes;
    Files::Durability durability;
    Encoding encoding;
  };

  void Work();
  void Make(Write& write);

  std::mutex mutex_;
  /// Tells the thread of new writes and the main loop of finished ones.
  std::condition_variable changed_;
  std::vector<Write> waiting_;
  bool isWriting_ = false;
  bool isStopping_ = false;
  std::vector<Failure> failures_;
  std::thread thread_;
};

}  // namespace engine
