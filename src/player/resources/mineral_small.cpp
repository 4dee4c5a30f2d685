/*
 * Gives one item per pick. Player and worker both go through Pick, so a resource that is regrowing
 * or has not appeared yields nothing to either.
 */
#include "player/resources/mineral_small.h"

#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "world/workers/ai_worker.h"

namespace game {

void MineralSmall::SetupMineral() {
  // Must run first, since it sets isCounting, which chooses the stage.
  SetupRegrowth();
  ShowStage(isCounting ? kPicked : kRipe);
}

bool MineralSmall::Pick() {
  if (isCounting || !isAppear) return false;
  ShowStage(kPicked);
  StartCount();
  return true;
}

void MineralSmall::Harvest(Collider& /*other*/) {
  if (!Pick()) return;
  FlyItem(1);
  PlayFx();
  PlaySoundFx();
  Send(KyrMessageType::OnCheckAds);
}

void MineralSmall::OnAIHarvest(float /*damage*/, AIWorker& worker) {
  if (!Pick()) return;
  worker.AddItem(1);
  FlyToWorker(worker);
  Data().SaveData();
}

void MineralSmall::Restock() { ShowStage(kRipe); }

}  // namespace game
