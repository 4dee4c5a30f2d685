#pragma once

#include "core/save/items_data.h"
#include "quests/tutorials/craft_offer.h"
#include "quests/tutorials/tutorial.h"

namespace game {

class Mineral;

/// Shows the way to the boss.
class TutSetupBossRoom : public TutSetupVariant {
 public:
  void OnClickShowTutInDungeon() override;
};

/// Has the mission house offer a craft.
class TutSetupCraft : public TutSetupVariant {
 public:
  explicit TutSetupCraft(const CraftOffer& craft) : craft_(craft) {}

  Ref<MissionHouse> missionHouse;

  void PrepareTut() override { craft_.MakeAt(*missionHouse); }
  void OnClickShowTut() override;

 private:
  CraftOffer craft_;
};

struct TutSetupCraftPickaxe : TutSetupCraft {
  TutSetupCraftPickaxe() : TutSetupCraft(kPickaxeCraft) {}
};
struct TutSetupCraftStoneSword : TutSetupCraft {
  TutSetupCraftStoneSword() : TutSetupCraft(kSwordCraft) {}
};
struct TutSetupCraftScythe : TutSetupCraft {
  TutSetupCraftScythe() : TutSetupCraft(kScytheCraft) {}
};
struct TutSetupCraftShovel : TutSetupCraft {
  TutSetupCraftShovel() : TutSetupCraft(kShovelCraft) {}
};

/// Points at the button over the first worker.
class TutSetupFirstAI : public TutSetupVariant {
 public:
  Ref<SceneObject> btnAI;
  Ref<SceneObject> tutHand;

  void PrepareTut() override;
  void OnClickShowTut() override;
};

/// Clears the screen for the intro.
class TutSetupHomeBtn : public TutSetupVariant {
 public:
  void PrepareTut() override;
};

/// Lays out the club, which is the tutorial's target.
class TutSetupWoodenClub : public TutSetupVariant {
 public:
  void PrepareTut() override;
  void OnClickShowTut() override;
};

/// Hints at the nearest resource of a kind, and at a grown one where there is a choice.
class TutSetupResource : public TutSetupVariant {
 public:
  ItemType itemType = ItemType::Wood;

  void OnClickShowTut() override;
};

/// It can be harvested now.
bool IsGrown(const Mineral& mineral);
/// The nearest resource of a kind that can be harvested now, else the nearest that regrows; or
/// none. The walk to one that stands alone counts double.
const Mineral* FindGrownResource(ItemType type, Vec2 near);

/// Where coins are to be had now: the nearest reward chest that waits to be opened, else the
/// market, which buys the bag; or none.
SceneObject* FindCoins(Vec2 near);

/// Where an item is to be had now: a built storage house that holds some, or else the nearest of a
/// built factory that makes it, at the pad where its goods wait or else where it is fed, a built
/// mine, and a resource that gives it; or none.
SceneObject* FindSource(ItemType type, Vec2 near);
/// Whether `place` is the pad of a storage house that holds no `type` any more.
bool IsEmptiedStock(const SceneObject& place, ItemType type);

/// What of `site` the current quest's hint points at: the site or a part of it; or none.
SceneObject* HintedPart(const SceneObject& site);
/// The current quest's hint points at `site` or at a part of it.
inline bool IsHinted(const SceneObject& site) { return HintedPart(site) != nullptr; }

/// Leads the player to `place`, if there is one: the guide goes there even while the camera is
/// still busy with another hint, such as the quest's own, which he may have outrun. The camera
/// goes to look at it only where it lies off the screen.
void LeadTo(SceneObject* place);

/// The last room of the dungeon, or none.
SceneObject* FindBossRoom();

}  // namespace game
