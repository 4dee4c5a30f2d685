#pragma once

#include <string>
#include <string_view>

#include "engine/physics/trigger_relay.h"
#include "engine/render/tiled_map.h"
#include "world/buildings/building.h"

// What the templates of all buildings share. A building's origin is the foot of its front wall.

namespace game {

/// The middle of the ground in front of a building, where its zones lie.
inline constexpr Vec2 kDoorstep{0, -1.35f};
/// The bottom of the boards and counters that float over a building.
inline constexpr Vec2 kOverRoof{0, 3.9f};

/// Lets `card`, a board that stands `height` over the foot of its building, move out from under the
/// HUD, or in from the edge of the screen, only so far as it stays over the building: a unit
/// sideways, and down no lower than the top of its button.
void KeepOverBuilding(SceneObject& card, float height);

/// A trigger for the player that he touches exactly while his figure covers the pad of `kind` drawn
/// at `offset`.
TriggerRelay& AddZone(SceneObject& parent, std::string name, std::string_view kind, Vec2 offset);
/// The mark on the ground that shows a zone: "build", "give", "take" or "pay".
SceneObject& AddPad(SceneObject& parent, std::string_view kind, Vec2 offset = {0, 0});

/// Where the parts of a construction lie.
struct SiteLayout {
  Vec2 buildZone = kDoorstep;
  Shape appearZone = Shape::Box({5.2f, 6}, {0, -0.6f});
  /// The bottom of the board with the cost.
  Vec2 board{0, 2.7f};
};

/// Makes `building` buildable as data/buildings.json says for `id`, with no looks of its own. It
/// gets the children "looks" (`scaleAnimObj`), "appear_zone", "build_zone" (`triggerObj`), "cost"
/// (`requireContainer`) and its quests. In "looks" lie the empty "site" (`unbuildObj`) and "built"
/// (`buildObj`); in "site" lies "offer" (`appearObj`), with the pad and `circleUnlock`.
void AddConstruction(Building& building, const std::string& id, const SiteLayout& layout = {});

/// A construction with the site and the rig of the place's type, a bubble, level skins, and the
/// button "button" with `icon`, which calls `UpgradeBtn` and may have a guide hand. The site is
/// solid where it draws something standing, and the "footprint" (`footprint`) once the building
/// stands.
void AddHouse(Building& building, const MapObject& place,
              std::string_view icon = "Ui/icon_upgrade");

}  // namespace game
