#pragma once

#include "core/prelude.h"

namespace game {

class IEventStory {
 public:
  virtual void PlayEvent() = 0;

 protected:
  ~IEventStory() = default;
};

/// A scripted scene on a tutorial's object, played between its story and its hint.
class EventStory : public Component, public IEventStory {
 public:
  void PlayEvent() override { RestartRoutine(eventCor_, EventCor()); }

 protected:
  virtual Routine EventCor() { co_await NextFrame(); }
  /// Keeps the current quest's event from being played again.
  static void EventPlayed();
  /// Ends the event and, with it, the current quest.
  static void CompleteQuest();
  /// Ends with the hint, after a breath.
  static Routine ShowHintLater();

 private:
  RoutineHandle eventCor_;
};

}  // namespace game
