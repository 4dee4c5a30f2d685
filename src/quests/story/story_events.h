#pragma once

#include "quests/story/event_story.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class AI1stVillager;
class BreakableGate;

/// The player lies asleep on the beach and wakes, which completes the quest.
class IntroEventStory : public EventStory {
 public:
  /// Takes the place of the player's view while it is enabled.
  Ref<VirtualCamera> closeUp;

 private:
  Routine EventCor() override;
};

/// Brings back the HUD and teaches the joystick.
class JoystickEventStory : public EventStory {
 private:
  Routine EventCor() override;
};

/// The first villager goes to the meeting point and says what to do.
class EventBBTextVillager : public EventStory {
 public:
  Ref<AI1stVillager> aI1StVillager;

 private:
  Routine EventCor() override;
};

/// The freed villager hands over the axe and walks home.
class EventSave1stVillager : public EventStory {
 public:
  Ref<AI1stVillager> aI1StVillager;

 private:
  Routine EventCor() override;
};

/// Lets the player strike the gate. It never counts as played, since every level start needs it.
class EventTurnOnAttackRange : public EventStory {
 public:
  Ref<BreakableGate> breakableGate;

  void PlayEvent() override;
};

/// Completes a quest that asks only for its story to be read.
class EventEndStory : public EventStory {
 public:
  void PlayEvent() override { CompleteQuest(); }
};

}  // namespace game
