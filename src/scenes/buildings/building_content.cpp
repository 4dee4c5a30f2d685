/*
 * Names the fields by which the building data is read and checked, and looks buildings up in the
 * loaded content. BuildingContent takes in buildings, workers and elder, each of which describes
 * its own fields. The two lookups hand out references into that shared content, not copies.
 */
#include "scenes/buildings/building_content.h"

#include <stdexcept>

#include "engine/assets/assets.h"

namespace game {

void BuildingInfo::Describe(Fields& field) {
  field("quest", quest);
  field("opensWith", opensWith);
  field.Required("cost", cost);
  field("bubble", bubble);
  field("exchangeCost", exchangeCost);
  field("skinLevels", skinLevels);
  field("handQuest", handQuest);
  // AddQuests waits for `opensWith` and falls back to `quest`, so with both empty it would have no
  // quest to wait for.
  field.Check(!quest.empty() || !opensWith.empty(), "no quest opens it");
  field.Check(!cost.empty(), "a building without a cost is never built");
  field.Check(exchangeCost >= 0, "the exchange cost is negative");
}

void WorkerInfo::Describe(Fields& field) {
  field.Required("id", id);
  field.Required("name", name);
  field("kind", kind);
  field.Required("look", look);
  field("speed", speed);
  field.Required("home", home);
  field("offset", offset);
  field("handQuest", handQuest);
}

void ElderInfo::Describe(Fields& field) {
  field.Required("look", look);
  field("speed", speed);
  field.Required("strollsAfter", strollsAfter);
}

void BuildingContent::Describe(Fields& field) {
  field.Required("buildings", buildings);
  field.Required("workers", workers);
  field.Required("elder", elder);
}

const BuildingInfo& BuildingInfoOf(const std::string& id) {
  const auto& buildings = Content<BuildingContent>().buildings;
  const auto found = buildings.find(id);
  if (found == buildings.end()) {
    throw std::runtime_error(fmt::format("{} has no building {}", BuildingContent::kAddress, id));
  }
  return found->second;
}

// Give a quest that is not empty: a building with only `opensWith` keeps an empty `quest` and
// would match it.
const BuildingInfo* BuildingOfQuest(std::string_view quest) {
  for (const auto& [id, info] : Content<BuildingContent>().buildings) {
    if (info.quest == quest) return &info;
  }
  return nullptr;
}

}  // namespace game
