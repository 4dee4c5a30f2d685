#pragma once

#include <string>

#include "core/config/service_keys.h"
#include "core/prelude.h"
#include "engine/json/record.h"
#include "service_sdk/backend_settings.h"

namespace game {

/// What differs between installations: keys, ids and hosts.
struct Settings {
  /// Six ASCII letters that scramble the save file.
  std::string saveKey;
  service_sdk::BackendSettings backend;
  AdvertKeys adverts;
  AttributionKeys attribution;

  /// The packaged defaults, with the keys of the file at `path` over them; "" for no file.
  /// Throws, with a message for the user, when the file cannot be read or is malformed.
  static Settings Load(const std::string& path);
  /// Those of the running application.
  static Settings& Current();

  void Describe(Fields& field);
};

}  // namespace game
