#pragma once

#include <string>

#include "engine/json/record.h"

namespace service_sdk {

/// Where the backend is, as the application's settings tell it. A host is an HTTPS origin, or a
/// plain HTTP one on this machine. With no hosts the network counts as unreachable and nothing is
/// sent.
struct BackendSettings {
  std::string appId;
  std::string config;
  std::string main;
  std::string sso;
  std::string game;
  std::string ads;
  /// Takes the roles of the four hosts above it in the development environment.
  std::string development;
  /// The certificates to trust in place of the system's.
  std::string caFile;

  void Describe(engine::Fields& field) {
    field("appId", appId);
    field("config", config);
    field("main", main);
    field("sso", sso);
    field("game", game);
    field("ads", ads);
    field("development", development);
    field("caFile", caFile);
  }
};

}  // namespace service_sdk
