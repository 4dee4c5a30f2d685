#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/net/http_message.h"
#include "engine/time/routine.h"

namespace engine {

class Transfer;

/// A request on the main loop. It lives in a routine, and so ends with that routine's owner:
///
///     HttpCall call({.url = url});
///     co_await call.Finished();
///     Show(call.Response().body);
class HttpCall {
 public:
  explicit HttpCall(HttpRequest request);
  ~HttpCall();

  /// Never over within the frame's step that made the call.
  Wait Finished() const;
  const HttpResponse& Response() const;

 private:
  std::unique_ptr<Transfer> transfer_;
};

/// Requests for other threads, each on a connection of its own. Make it on the main loop.
class BlockingHttp {
 public:
  BlockingHttp();

  HttpResponse Send(HttpRequest request) const;
  /// Every `Send`, under way or still to come, returns promptly with a connection error.
  void Cancel() { isCancelled_ = true; }

 private:
  std::string caFile_;
  std::atomic<bool> isCancelled_ = false;
};

/// All requests together.
class Http {
 public:
  /// Counts as a request in flight while it exists. Work that is handed to another thread carries
  /// one, so that nobody takes it for done before it has begun.
  class Pending {
   public:
    Pending();
    Pending(const Pending&) : Pending() {}
    Pending& operator=(const Pending&) = default;
    ~Pending();
  };

  /// Moves the main loop's requests on. Their routines see the replies in the next frame.
  static void Advance();
  static int RequestsInFlight();
  /// Blocks until no request is in flight, so that a simulated clock cannot outrun one. False when
  /// that takes longer than `seconds` of the machine's time.
  static bool WaitForRequests(double seconds);
};

}  // namespace engine
