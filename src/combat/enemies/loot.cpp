/*
 * Spawns drops that fly to the player and pay on arrival. The public functions choose an icon and
 * a payment, and `SpawnLoot` joins them to the flight, so the saved data stays unchanged until the
 * drop arrives.
 */
#include "combat/enemies/loot.h"

#include "core/save/data_controller.h"
#include "core/visuals/damage_popup.h"
#include "engine/time/random.h"
#include "player/player_controller.h"
#include "player/props/world_drop.h"

namespace game {
namespace {

void SpawnLoot(std::string_view icon, const SceneObject& source, int amount,
               std::function<void()> pay) {
  PlayerController& player = PlayerController::Instance();
  const auto arrive = [&player, amount, pay = std::move(pay)] {
    pay();
    // Reads the position on arrival, so the amount appears where the player is then, not where the
    // drop began.
    AmountPopup::CreateAmountPopup(player.Position(), amount);
  };
  ItemPropPhysics::SpawnDrop(icon, source, true, {player, arrive});
}

}  // namespace

void DropCoins(const SceneObject& source, int amount, std::string reason) {
  SpawnLoot("Coin", source, amount,
            [amount, reason = std::move(reason)] { Data().ChangeCoin(amount, reason); });
}

void DropBlueprint(const SceneObject& source, int amount) {
  // The type is rolled once, before the flight, so the icon and the blueprint that is paid out
  // agree.
  const BlueprintData blueprint{RandomBlueprintType(), amount};
  SpawnLoot(NameOf(blueprint.blueprintType), source, amount,
            [blueprint] { SavedPlayer().AddNewBlueprint(blueprint); });
}

void DropEquipment(const SceneObject& source, std::string id) {
  SpawnLoot(id, source, 1, [id] { SavedPlayer().AddNewEquipment(id, 0, Tier::Common); });
}

BlueprintType RandomBlueprintType() {
  constexpr int kTypeCount = NamesOf(BlueprintType{}).size();
  // The cast relies on the enum's values running from 0 without gaps.
  return static_cast<BlueprintType>(Random::Range(0, kTypeCount));
}

}  // namespace game
