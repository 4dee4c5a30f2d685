#pragma once

#include <string>

#include "engine/json/record.h"
#include "engine/net/url.h"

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
    Host(field, "config", config);
    Host(field, "main", main);
    Host(field, "sso", sso);
    Host(field, "game", game);
    Host(field, "ads", ads);
    Host(field, "development", development);
    field("caFile", caFile);
  }

 private:
  /// Refused as soon as the settings are read, not at the first request, which may come much
  /// later or never.
  static void Host(engine::Fields& field, std::string_view key, std::string& host) {
    field(key, host);
    if (host.empty()) return;
    const std::string objection = engine::Url::Parse(host).Objection();
    field.Check(key, objection.empty(), objection);
  }
};

}  // namespace service_sdk
