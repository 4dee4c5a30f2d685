#pragma once

#include "engine/storage/preferences.h"

namespace game {

/// A flag that is kept in the preferences, outside the save.
struct CrossSectionData {
  static constexpr std::string_view GAME_STATE_DATA_SAVED = "GameStateDataSaved";

  static bool IsGameStateDataSaved() {
    return engine::Preferences::GetInt(GAME_STATE_DATA_SAVED) == 1;
  }
  static void SetGameStateDataSaved(bool isSaved) {
    engine::Preferences::SetInt(GAME_STATE_DATA_SAVED, isSaved ? 1 : 0);
  }
};

}  // namespace game
