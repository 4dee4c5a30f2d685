#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace dev_backend {

/// An HTTP server on this machine that runs on threads of its own.
class LoopbackServer {
 public:
  /// Binds the port, or any free one for 0. Throws when it is taken.
  explicit LoopbackServer(std::unique_ptr<httplib::Server> server, int port = 0);
  ~LoopbackServer();

  /// Add the handlers before `Start`.
  httplib::Server& Routes() { return *server_; }
  int Port() const { return port_; }

  void Start();
  /// Returns when the last handler has.
  void Stop();

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_;
  int socket_ = -1;
  std::thread thread_;
};

}  // namespace dev_backend
