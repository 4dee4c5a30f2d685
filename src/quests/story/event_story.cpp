/*
 * Marks the current quest's event as played, reports that quest by its own id, and gives the hint
 * a second later if it is still open.
 */
#include "quests/story/event_story.h"

#include "quests/quest_controller.h"

namespace game {

namespace {

constexpr float kHintDelay = 1;

}  // namespace

void EventStory::EventPlayed() { Quests().currentQuest->isEventStoryPlayed = true; }

void EventStory::CompleteQuest() {
  EventPlayed();
  Quests().CheckQuest(Quests().currentQuest->id);
}

Routine EventStory::ShowHintLater() {
  co_await Seconds(kHintDelay);
  if (!Quests().currentQuest->isComplete) Quests().OnClickShowTut();
}

}  // namespace game
