/*
 * Collects skin names from the save, one string for each slot, and puts them together on the rig
 * that is shown. `Rebuild` runs at the start and on each skin message, fills the slots through
 * `Equip` and ends in `UpdateSkin`. The setters and `Equip` only change the strings, so a caller
 * must follow them with `UpdateSkin`.
 */
#include "player/character_skin_controller.h"

#include "combat/equipment/backpack_controller.h"
#include "core/flow/game_manager.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/skeleton.h"
#include "player/player_controller.h"

namespace game {

namespace {

/// The club of the opening is no piece of equipment: it is held from this quest on.
constexpr std::string_view kClubQuest = "q_p_club";
constexpr const char* kClubSkin = "WoondenClub";

std::string SkinName(const char* folder, const std::string& item) {
  // An empty item must stay empty: the folder alone would be a name and not an unused slot.
  return item.empty() ? "" : folder + item;
}

std::string WornBackpackId() {
  const auto& backpacks = GameManager::Instance().backpackController;
  const auto* worn = backpacks ? backpacks->CheckCurrentBackpack() : nullptr;
  return worn ? worn->backpackData.id : "";
}

}  // namespace

void CharacterSkinController::OnEnable() {
  Subscribe(*this, {KyrMessageType::OnUpdateCharacterSkin});
}

void CharacterSkinController::OnDisable() { Unsubscribe(*this); }

void CharacterSkinController::Handle(const Message& /*message*/) { Rebuild(); }

void CharacterSkinController::Rebuild() {
  const PlayerData& saved = SavedPlayer();
  // This overwrites what `ChangePetSkin` set, so a change of mount lasts only if it is in the save
  // too.
  baseSkin = saved.mountData.skin;
  backpackSkin = SkinName("backpack/", WornBackpackId());
  // `Equip` writes only the slots of worn items, so without this an item taken off would stay
  // visible. `toolSkin` is left out because it does not come from the save here.
  for (std::string* slot : {&wpSkin, &helmetSkin, &armorSkin, &ringSkin, &shoesSkin}) slot->clear();
  // The club goes in before the worn items, so that a worn weapon replaces it in `wpSkin`.
  if (saved.IsQuestComplete(kClubQuest)) Equip(kClubSkin, EquipmentType::MeleeWeapon);
  for (const auto& item : saved.equipmentWear) {
    if (const auto* definition = item->GetScriptableObjEquipment()) {
      Equip(definition->name, definition->type);
    }
  }
  UpdateSkin();
}

void CharacterSkinController::Equip(const std::string& itemSkin, EquipmentType itemType) {
  switch (itemType) {
    case EquipmentType::MeleeWeapon:
    // Both kinds of weapon share one slot; the one equipped last is seen.
    case EquipmentType::RangeWeapon: wpSkin = SkinName("wp/", itemSkin); break;
    case EquipmentType::Helmet: helmetSkin = SkinName("helmet/", itemSkin); break;
    case EquipmentType::Armor: armorSkin = SkinName("armor/", itemSkin); break;
    case EquipmentType::Ring: ringSkin = SkinName("ring/", itemSkin); break;
    case EquipmentType::Shoes: shoesSkin = SkinName("shoes/", itemSkin); break;
    default: break;
  }
}

void CharacterSkinController::UpdateSkin() {
  // Only the shown rig is dressed, so the skins have to be applied again after mounting or
  // dismounting.
  Object().Get<PlayerController>().anim->skeleton->SetSkins(
      {baseSkin, toolSkin, wpSkin, helmetSkin, armorSkin, ringSkin, shoesSkin, backpackSkin});
  // New skins can change the outlines, so the colliders built from them are renewed last.
  Object().Get<PlayerController>().UpdateFigure();
}

}  // namespace game
