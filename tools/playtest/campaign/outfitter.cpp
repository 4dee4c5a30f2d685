/*
 * Opens the chest of the last quest, puts on better equipment and upgrades the weapon. Each step
 * first compares the save with what is worn, owned or lying in the scene, and returns false before
 * any tap or walk if nothing is to be gained. The taps go to named buttons, each on a panel that
 * an earlier tap has opened, so their order matters.
 */
#include "playtest/campaign/outfitter.h"

#include "combat/equipment/equipment_definitions.h"
#include "core/flow/game_manager.h"
#include "core/save/data_controller.h"
#include "playtest/sight.h"
#include "quests/chest/chest.h"

namespace playtest {
namespace {

constexpr double kChestPatience = 4;

// The chest must be the very one that the save calls the last, and be active in the scene.
const Chest* FindQuestChest() {
  if (Saved().lastChest->collected) return nullptr;
  for (const Chest* chest : PropContainer().FindAll<Chest>()) {
    if (chest->chestData == Saved().lastChest && chest->Object().IsActive()) return chest;
  }
  return nullptr;
}

const EquipmentData* WornIn(EquipSlotType slot) {
  for (const auto& piece : SavedPlayer().equipmentWear) {
    const EquipmentScriptableObj* kind = piece->GetScriptableObjEquipment();
    if (kind && kind->slotType == slot) return piece.get();
  }
  return nullptr;
}

// An empty slot has power 0, so any piece with some power beats it.
float PowerOf(const EquipmentData* piece) {
  return piece ? piece->GetScriptableObjEquipment()->GetPower(piece->level) : 0;
}

// Strictly better, or two equal pieces would be swapped back and forth for ever.
bool IsBetter(const std::shared_ptr<EquipmentData>& piece) {
  const EquipmentScriptableObj* kind = piece->GetScriptableObjEquipment();
  return kind && PowerOf(piece.get()) > PowerOf(WornIn(kind->slotType));
}

// The piece must have a known kind. `WornIn` returns no others, so its result needs only a null
// check.
bool CanUpgrade(const EquipmentData& piece) {
  const EquipmentScriptableObj& kind = *piece.GetScriptableObjEquipment();
  const auto& stacks = SavedPlayer().blueprintDatas;
  const auto stack = std::ranges::find(stacks, kind.blueprintType, &BlueprintData::blueprintType);
  return stack != stacks.end() && stack->value >= kind.GetPriceBlueprint(piece.level) &&
         Data().Coin() >= kind.GetPrice(piece.level);
}

}  // namespace

bool Outfitter::OpenChest() {
  const Chest* chest = FindQuestChest();
  if (!chest || chest->Position() == lostChest_) return false;
  const Vec2 place = chest->Position();
  walker_.Visit(place);
  const auto isOpen = [this] {
    walker_.usher.ClearScreen();
    return Saved().lastChest->collected;
  };
  if (walker_.session.TryWaitUntil(isOpen, kChestPatience)) return true;
  // Remembered before the throw, so the next call passes this chest over and the quest can go on.
  lostChest_ = place;
  throw Loss("the chest is out of reach");
}

bool Outfitter::WearBetter() {
  const auto& carried = SavedPlayer().equipmentInBag;
  const auto better = std::ranges::find_if(carried, IsBetter);
  if (better == carried.end() || !Saved().showBtnEquipment) return false;
  // Built before the first tap, since equipping may change the bag that `better` points into.
  const std::string cell = "InventoryPanel/carried_" + (*better)->id;
  walker_.finger.Tap("HomePanel/inventory");
  walker_.finger.Tap(cell);
  walker_.finger.Tap("InfoEquipmentPanel/equip");
  return true;
}

bool Outfitter::HoneWeapon() {
  const EquipmentData* weapon = WornIn(EquipSlotType::Weapon);
  if (!weapon || !CanUpgrade(*weapon)) return false;
  walker_.finger.Tap("HomePanel/inventory");
  walker_.finger.Tap("InventoryPanel/worn_Weapon");
  walker_.finger.Tap("InfoEquipmentPanel/upgrade_max");
  return true;
}

}  // namespace playtest
