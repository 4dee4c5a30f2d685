#pragma once

#include "quests/tutorials/craft_offer.h"
#include "quests/tutorials/tutorial.h"

// The tutorials that have behaviour of their own.

namespace game {

/// The first steps, on a screen that shows little more than the card.
class Tt1_0 : public Tutorial {
 public:
  void SetupTut() override;
  void StartTut() override;
  void OnClickShowTut() override;
  void DoneTut() override;
};

/// An axe that lies ready to be picked up.
class Tt1_1 : public Tutorial {
 public:
  Ref<SceneObject> pickupAxe;

  void StartTut() override;
  void OnClickShowTut() override;
  void DoneTut() override;
  void OnPickupAxe();

 private:
  void ShowAxe();
};

/// An axe that drops at the target.
class Tt1_2 : public Tutorial {
 public:
  void DoneTut() override;
};

/// A step of the main line, whose end reports "1_10".
class TutMainStep : public Tutorial {
 public:
  void NextStep() override { ++stepIndex; }
  void DoneTut() override;
};

/// A craft at the mission house, for the quest at one position of the list.
class TutCraft : public TutMainStep {
 public:
  TutCraft(std::size_t questPosition, const CraftOffer& craft)
      : questPosition_(questPosition), craft_(craft) {}

  Ref<MissionHouse> missionHouse;

  void SetupTut() override;
  void StartTut() override;
  void OnClickShowTut() override;

 private:
  void ShowCraft();

  std::size_t questPosition_;
  CraftOffer craft_;
};

struct Tt1_13 : TutCraft {
  Tt1_13() : TutCraft(13, kPickaxeCraft) {}
};
struct Tt1_25 : TutCraft {
  Tt1_25() : TutCraft(25, kSwordCraft) {}
};
struct Tt1_37 : TutCraft {
  Tt1_37() : TutCraft(37, kScytheCraft) {}
};

/// The way to the boss.
class Tt1_44 : public TutMainStep {
 public:
  void SetupTut() override {}
  void StartTut() override {}
  void StartTutInDungeon() override;
  void OnClickShowTutInDungeon() override;

 private:
  void ShowBossRoom();
};

}  // namespace game
