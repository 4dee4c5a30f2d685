/*
 * Builds the ship, which is repaired level by level at the prices in its content file. BuildShip
 * adds the rig, cost board, confetti and zones, then one quest and one cost for each level. The
 * levels' order in the file is their order in the game: a level's index ties together its cost,
 * its quest and the saved level. PriceOfShip reads the same content, so it can answer without a
 * ship.
 */
#include "core/audio/audio_manager.h"
#include "engine/assets/assets.h"
#include "engine/render/particle_system.h"
#include "player/player_controller.h"
#include "scenes/buildings/building_template.h"
#include "scenes/buildings/cost_board.h"
#include "scenes/quests/guide.h"
#include "scenes/quests/quest_bindings.h"
#include "scenes/theme/world_widgets.h"
#include "scenes/village/village_templates.h"
#include "world/ship/ship.h"

namespace game {
namespace {

// A circle around the doorstep, not around the ship's middle.
constexpr float kAppearRadius = 5.5f;
constexpr Vec2 kBoardFoot{0, 2.2f};

struct ShipLevel {
  /// Opens the level and counts it.
  std::string quest;
  std::vector<ItemsData> cost;

  void Describe(Fields& field) {
    field.Required("quest", quest);
    field.Required("cost", cost);
  }
};

struct ShipContent {
  static constexpr const char* kAddress = "data/ship.json";
  // Order matters: the first entry is level 0.
  std::vector<ShipLevel> levels;

  void Describe(Fields& field) { field.Required("levels", levels); }
};

// Sets up two zones at the doorstep. The wide one is left switched on and tells the ship when the
// player comes near or leaves; the build zone and its pad start switched off and are kept in
// triggerObj and appearObj for the ship to switch on.
void AddZones(Ship& ship) {
  TriggerRelay& near = AddTrigger(ship.Object().AddChild("appear_zone", kDoorstep),
                                  Shape::Circle(kAppearRadius), PlayerController::kTag);
  near.onEnter.AddListener(ship, [&ship](Collider&) { ship.OnTriggerAppear(); });
  near.onExit.AddListener(ship, [&ship](Collider&) { ship.OnExitAppear(); });

  TriggerRelay& build = AddZone(ship.Object(), "build_zone", "build", kDoorstep);
  build.onEnter.AddListener(ship, [&ship](Collider& other) { ship.OnPlayerEnter(other); });
  build.onExit.AddListener(ship, [&ship](Collider& other) { ship.OnPlayerExit(other); });
  ship.triggerObj = build.Object();
  ship.appearObj = AddPad(ship.Object(), "build", kDoorstep);
  ship.triggerObj->SetActive(false);
  ship.appearObj->SetActive(false);
}

void AddLevel(Ship& ship, const ShipLevel& level) {
  // Taken before this level's quest is added, so it is the level's own position. Both lists must
  // grow by one on each call, or costs and quests would no longer match.
  const auto index = std::ssize(ship.checkQuests);
  ship.listRequireItems.list.push_back({level.cost});
  ship.checkQuests.emplace_back(AddQuestReport(ship.Object(), level.quest));
  // A quest stays current until it is claimed, and must not open the level after its own.
  OnQuestCurrent(ship.Object(), level.quest, [&ship, index] {
    // The third level has index 2: its quest calls SetupTut while the saved level is 0, 1 or 2,
    // but no longer once it is 3, when the third level is done and the quest merely waits to be
    // claimed.
    if (ship.shipData->level <= index) ship.SetupTut();
  });
}

}  // namespace

// Gives the cost of the first level with this quest, or nullopt if the quest belongs to no level
// of the ship.
std::optional<Price> PriceOfShip(std::string_view quest) {
  for (const ShipLevel& level : Content<ShipContent>().levels) {
    if (level.quest == quest) return Price{0, level.cost};
  }
  return std::nullopt;
}

void BuildShip(SceneObject& object, const MapObject& placed) {
  auto& ship = object.Add<Ship>();
  ship.id = placed.name;
  ship.shipData->pos = placed.position;
  ship.anim = AddRig(object, "rig", "buildings/ship");
  ship.requireContainer = AddCostBoard(object, "cost", kBoardFoot);
  ship.particle = object.Add<ParticleSystem>("confetti");
  ship.particle->layer = Layer::Overlay;
  AddZones(ship);
  LeadToWhatIsShort(ship, ship.itemsShort, [&ship] { return ship.Lacking(); });

  for (const ShipLevel& level : Content<ShipContent>().levels) AddLevel(ship, level);
  // Counted from checkQuests, so it has to follow the loop that fills it.
  ship.maxlevel = static_cast<int>(ship.checkQuests.size());
  ship.onRepaired.AddListener(ship, [&ship] {
    // A finished repair takes away the pad at the doorstep; triggerObj is not touched here.
    ship.appearObj->SetActive(false);
    PlaySound("Land Opens");
  });
}

}  // namespace game
