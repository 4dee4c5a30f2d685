/*
 * Copies the six skin names of the player's character to this object's skeleton in LateUpdate.
 */
#include "combat/equipment/hero_preview.h"

#include "engine/animation/skeleton.h"
#include "player/character_skin_controller.h"
#include "player/player_controller.h"

namespace game {

void HeroPreview::LateUpdate() {
  const auto& worn = PlayerController::Instance().Object().Get<CharacterSkinController>();
  std::vector<std::string> skins{worn.wpSkin,   worn.helmetSkin, worn.armorSkin,
                                 worn.ringSkin, worn.shoesSkin,  worn.backpackSkin};
  auto& skeleton = Object().Get<Skeleton>();
  // The skins are set only when a name differs, so an unchanged outfit costs just the comparison.
  if (skins != skeleton.Skins()) skeleton.SetSkins(std::move(skins));
}

}  // namespace game
