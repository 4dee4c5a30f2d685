#include "loopback_server.h"

#include <httplib.h>

namespace dev_backend {
namespace {

constexpr const char* kHost = "127.0.0.1";

}  // namespace

LoopbackServer::LoopbackServer(std::unique_ptr<httplib::Server> server, int port)
    : server_(std::move(server)), port_(port) {
  // An idle connection would keep one of the few threads to itself.
  server_->set_keep_alive_max_count(1);
  server_->set_tcp_nodelay(true);
  server_->set_socket_options([this](int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    socket_ = socket;
  });
  if (port == 0) port_ = server_->bind_to_any_port(kHost);
  if (port == 0 ? port_ < 0 : !server_->bind_to_port(kHost, port)) {
    throw std::runtime_error("cannot listen on port " + std::to_string(port));
  }
  // The library's backlog of five makes a burst of requests wait for seconds.
  listen(socket_, SOMAXCONN);
}

LoopbackServer::~LoopbackServer() { Stop(); }

void LoopbackServer::Start() {
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

void LoopbackServer::Stop() {
  if (!thread_.joinable()) return;
  server_->stop();
  thread_.join();
}

}  // namespace dev_backend
