#pragma once

#include "player/resources/mineral_big.h"

namespace game {

/// A resource that is felled and springs up again. The first wood reveals the HUD's bag button.
class Tree : public MineralBig {
 public:
  Tree() : Tree(ItemType::Wood, "q_c_wood_10") {}

  void PlayFx() override;

 protected:
  Tree(ItemType wood, std::string_view questId);

  static void CheckBtn();

 private:
  void AfterHit(bool isByPlayer) override;
  void AddItemPlayer(int value) override;
  void Restock() override;
};

/// It also sheds dry leaves for the player: at least one a growth.
class RedTree : public Tree {
 public:
  RedTree() : Tree(ItemType::RedWood, "q_c_redWood") {}

 private:
  bool DropExtra(bool isOwed) override;
  void FlyItemExtra();
  void AddItemPlayerExtra(int value);
};

}  // namespace game
