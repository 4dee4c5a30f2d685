#pragma once

#include <functional>
#include <memory>
#include <string>

#include "loopback_server.h"

namespace dev_backend {

class Endpoints;

/// Stands in for every host of the backend, with its state in memory. It shares no code with the
/// SDK, so that a mistake in an encoding cannot cancel itself out.
class Backend {
 public:
  struct Options {
    /// 0 for any that is free.
    int port = 0;
    std::string creativesFolder;
    /// Told of each request and its status, from any thread.
    std::function<void(const std::string&)> log;
    /// Shown the path and the body of each request that succeeds, before the reply goes out.
    std::function<void(const std::string&, const std::string&)> onServed;
  };

  /// Serves until it is destroyed.
  explicit Backend(const Options& options);
  ~Backend();

  std::string Origin() const;
  /// A settings file that leads an application here.
  std::string SettingsJson() const;

 private:
  LoopbackServer server_;
  std::unique_ptr<Endpoints> endpoints_;
};

}  // namespace dev_backend
