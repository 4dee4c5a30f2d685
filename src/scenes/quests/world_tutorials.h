#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/save/items_data.h"

namespace game {

struct WorldSite;

/// A tutorial of the world. It has a `target` or a `resource`; all else but the id is optional.
struct TutorialInfo {
  std::string id;
  /// The name of a map object, or a path from there.
  std::string target;
  /// The hint shows the nearest of this kind.
  std::optional<ItemType> resource;
  std::string story;
  // The names of classes.
  std::string step = "Tutorial";
  std::string variant;
  std::string event;

  void Describe(Fields& field);
};

struct TutorialList {
  static constexpr const char* kAddress = "data/tutorials.json";

  std::vector<TutorialInfo> tutorials;

  void Describe(Fields& field);
};

/// Adds the tutorials of the list. Throws when one names something that the world lacks.
void AddWorldTutorials(WorldSite& world);

}  // namespace game
