#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "dev_backend/loopback_server.h"

namespace service_sdk {

struct Received {
  std::string method;
  /// The path and query as they came.
  std::string target;
  std::string authorization;
  std::string contentType;
  std::string body;
  /// A form's parts, each as "name;file name;bytes".
  std::vector<std::string> parts;
};

struct Answer {
  enum class Fault { None, CutOff, Silence };

  std::string body;
  int status = 200;
  Fault fault = Fault::None;
  std::string location;
};

/// A self-signed certificate for `address`, written as `path`; its key lies beside it.
void MakeCertificate(const std::string& path, const std::string& address = "127.0.0.1");

/// A real server that records what it gets and answers as the test has told it, by default "1".
class ScriptedServer {
 public:
  using Script = std::function<Answer(const Received&)>;

  /// With a certificate it speaks HTTPS.
  explicit ScriptedServer(std::string certificate = "");
  ~ScriptedServer() { Stop(); }

  std::string Origin() const;
  /// Connections are refused between `Stop` and `Start`.
  void Start();
  void Stop();

  /// For the targets that contain `part`; the latest script that fits is used.
  void On(std::string part, Script script);
  void On(std::string part, Answer answer);
  std::vector<Received> Requests(const std::string& part = "") const;
  std::vector<std::string> Bodies(const std::string& part) const;
  std::size_t Count(const std::string& part = "") const { return Requests(part).size(); }
  void Forget();

 private:
  Answer Respond(const Received& request);

  std::string certificate_;
  int port_ = 0;
  std::unique_ptr<dev_backend::LoopbackServer> server_;
  std::atomic<bool> isStopping_ = false;
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, Script>> scripts_;
  std::vector<Received> requests_;
};

/// Answers one connection with bytes that need not be HTTP.
class RawServer {
 public:
  explicit RawServer(std::string reply);
  ~RawServer();

  std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int socket_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace service_sdk
