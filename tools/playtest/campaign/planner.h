#pragma once

#include "playtest/campaign/outfitter.h"
#include "playtest/campaign/purser.h"
#include "playtest/delver.h"

namespace game {
class Building;
class LandGroup;
class MissionHouse;
class Ship;
struct QuestScriptable;
struct UpgradeKind;
}  // namespace game

namespace playtest {

/// Decides from the present state alone what brings the current quest nearer, and does one errand
/// of it. What a quest asks is read from where its hint points.
class Planner {
 public:
  explicit Planner(Walker& walker) : walker_(walker) {}

  void Advance(const QuestScriptable& quest);

 private:
  void FollowHint(const QuestScriptable& quest);
  void WorkAt(Building& building, const QuestScriptable& quest);
  void Harvest(ItemType type);
  /// Like `Gatherer::Supply`, with room in the bag.
  bool Supply(const std::vector<ItemsData>& wanted);
  /// Brings what is missing of a cost to the pad where it is paid.
  void Pay(const std::vector<ItemsData>& cost, const std::vector<ItemsData>& paid, double coins,
           SceneObject& owner, std::string_view pad);
  void Upgrade(const UpgradeKind& kind);
  void AssignWorker(ItemType type);
  void EnterDungeon();
  void Delve();

  Walker& walker_;
  Gatherer gatherer_{walker_};
  Purser purser_{walker_, gatherer_};
  Outfitter outfitter_{walker_};
  Delver delver_{walker_.session, walker_.finger};
  /// What the main house asked for the next level when the player last looked.
  double upgradePrice_ = 0;
};

}  // namespace playtest
