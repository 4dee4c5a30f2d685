/*
 * Adapts the big resource to trees, with their own effects, a spring-up animation and the bag
 * button. Red trees add dry leaves, which take a separate path into the bag because AddItemPlayer
 * books only the tree's own wood.
 */
#include "player/resources/trees.h"

#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/timing/constant.h"
#include "engine/time/random.h"
#include "player/props/world_drop.h"

namespace game {

namespace {

constexpr int kLeafPercent = 25;
/// The particles before this one fall from the crown, which a heavily damaged tree has lost.
constexpr std::size_t kFirstTrunkParticles = 1;

}  // namespace

Tree::Tree(ItemType wood, std::string_view questId)
    : MineralBig({wood, Constant::timeTree, questId, "Chopping"}) {}

void Tree::PlayFx() {
  Shake();
  PlayParticles(mineralData->hp > hpStage2 ? 0 : kFirstTrunkParticles);
}

void Tree::AfterHit(bool isByPlayer) {
  PlaySoundFx();
  Data().SaveData();
  // The player's felling hit plays no hit effects, while a worker's does.
  if (IsStanding() || !isByPlayer) PlayFx();
}

void Tree::AddItemPlayer(int value) {
  MineralBig::AddItemPlayer(value);
  CheckBtn();
}

void Tree::CheckBtn() {
  // The saved flag is set on the first call, so the message goes out only once.
  if (!std::exchange(Saved().showBtnBag, true)) Send(KyrMessageType::OnUpdateBtn);
}

void Tree::Restock() {
  PlayReStockAnim();
  MineralBig::Restock();
}

bool RedTree::DropExtra(bool isOwed) {
  // About one drop in four sheds a leaf; an owed leaf falls whatever the draw says.
  const bool sheds = Random::Range(0, 100) < kLeafPercent || isOwed;
  if (sheds) FlyItemExtra();
  return sheds;
}

void RedTree::FlyItemExtra() {
  ItemPropMineral::SpawnDrop({ItemType::DryLeaf, 1}, Object(), true,
                             {*this, [this] { AddItemPlayerExtra(1); }});
}

void RedTree::AddItemPlayerExtra(int value) {
  AddToBag(ItemType::DryLeaf, value, "q_c_dryLeaf");
  CheckBtn();
}

}  // namespace game
