#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/physics/trigger_relay.h"

// The small components that buildings share.

namespace game {

// The relays of a building's zones, which sense the player.
using OntriggerBuilding = TriggerRelay;
using TriggerAppear = TriggerRelay;
using TriggerGive = TriggerRelay;
using TriggerTake = TriggerRelay;

/// Dresses the building on its object for its level.
class ChangeSkinBuilding : public Component {
 public:
  /// The levels from which the skins "2", "3", … are worn, in ascending order.
  std::vector<int> levelsChange;

  void SetupSkin(bool isUpgrade);
  void SetupSkinFirstBuild();
};

/// Makes its object bounce as items go in or out.
class AnimInOutBuilding : public Component {
 public:
  void PlayAnimInOut();
  void PlayAnimIdle();

 private:
  void Awake() override;

  Ref<Animator> anim_;
};

/// The ground of a building that stands, which is solid while it is on. Whoever stands there when
/// it comes on is moved out onto `wayOut`, and paths go round it from then on.
class Footprint : public Component {
 public:
  /// From the building.
  Vec2 wayOut{0, 0};

 private:
  void OnEnable() override;
};

/// Marks the rig of a building, whose clips raise no events.
class BuildingAnimEvent : public Component {};

/// The counter over a factory: input, progress of the cycle, output.
struct ExchangeCanvas : Component {
  Ref<Image> icon;
  Ref<Image> iconExchange;
  Ref<Label> txt;
  Ref<Label> txtExchange;
  Ref<Image> fill;
};

/// The counter over a mine: stock and progress of the period.
struct GenerateValue : Component {
  Ref<Image> icon;
  Ref<Image> fill;
  Ref<Label> txt;
};

/// Makes a counter, whose object has an animator, pulse in red while its store is full.
void ShowAlert(Label& counter, bool isFull);

}  // namespace game
