/*
 * Passes the settings of five crops to the shared mineral classes and adapts their setup. A hit on
 * a big crop goes through the isAppear gate into MineralBig, which calls back into AfterHit here,
 * and that asks for the advert check. Potato and carrot go through MineralSmall instead.
 */
#include "player/resources/crops.h"

#include "core/messages/message_manager.h"
#include "core/timing/constant.h"

namespace game {

void BigCrop::OnHarvest(float damage) {
  if (isAppear) MineralBig::OnHarvest(damage);
}

void BigCrop::OnAIHarvest(float damage, AIWorker& worker) {
  if (isAppear) MineralBig::OnAIHarvest(damage, worker);
}

void BigCrop::AfterHit(bool isByPlayer) {
  MineralBig::AfterHit(isByPlayer);
  Send(KyrMessageType::OnCheckAds);
}

Wheat::Wheat()
    : BigCrop({ItemType::Wheat, Constant::timeWheat, "q_c_wheat_20", "Wheat cut",
               RegrowthBar::Counted}) {}

void Wheat::SetupMineral() {
  // The base setup must come first, because ShowStage switches off every stage but one.
  BigCrop::SetupMineral();
  // The stubble lies under the ears.
  listObjSprite.at(kEmpty)->SetActive(true);
}

Apple::Apple()
    : MineralBigLock({ItemType::Apple, Constant::timeApple, "q_c_apple_12", "Tree Harvest",
                      RegrowthBar::Counted}) {}

void Apple::SetupMineral() {
  // Replaces the base setup so that the stage follows maxHp and not hpStage: with maxHp 9, a saved
  // hp of 6 shows as damaged and 3 as heavily damaged.
  SetupRegrowth();
  Show(StageByThirds());
}

Tomato::Tomato()
    : MineralBigLock({.item = ItemType::Tomato,
                      .regrowth = Constant::timeTree,
                      .bar = RegrowthBar::Counted,
                      .showsAmount = false}) {}

void Tomato::SetupMineral() {
  BigCrop::SetupMineral();
  // An empty tomato shows nothing at all, not even its empty stage, until Restock shows the full
  // one.
  if (!IsStanding()) HideStages();
}

Potato::Potato()
    : MineralSmallLock({ItemType::Potato, Constant::timePotato, "q_c_potato_20", "Harvest",
                        RegrowthBar::Elapsed}) {}

void Potato::Restock() {
  MineralSmall::Restock();
  PlayParticles();
}

Carrot::Carrot()
    : MineralSmallLock({.item = ItemType::Carrot,
                        .regrowth = Constant::timePotato,
                        .questId = "1_36",
                        .sound = "Harvest",
                        .bar = RegrowthBar::Counted,
                        .showsAmount = false}) {}

}  // namespace game
