#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/ui/panel_manager.h"
#include "engine/json/record.h"

namespace game {

struct StoryLine {
  std::string term;
  /// The name of a portrait; "" for the narrator.
  std::string speaker;
  /// The sprite over the line; may be left out, as may the sound.
  std::string picture;
  std::string audioName;

  std::string Portrait() const { return "Portraits/" + speaker; }
  std::string SpeakerTerm() const { return "story_speaker_" + speaker; }

  void Describe(Fields& field);
};

struct StoryBook {
  static constexpr const char* kAddress = "data/stories.json";

  std::map<std::string, std::vector<StoryLine>> stories;

  void Describe(Fields& field);
};

/// The dialogue window of a story of the book. Throws when there is none of that name.
PanelTemplate StoryWindow(const std::string& story);

}  // namespace game
