/*
 * Passes a quest's steps on to the scene's tutorial of the same id, choosing the dungeon variant
 * of start and hint while the player is in one.
 */
#include "quests/tutorials/tut_controller.h"

#include "quests/quest_controller.h"
#include "quests/tutorials/tutorial.h"

namespace game {

void TutController::PrepareTut(std::string_view id) const { Call(id, &Tutorial::PrepareTut); }

void TutController::StartTut(std::string_view id) const {
  Call(id, Quests().isInDungeon ? &Tutorial::StartTutInDungeon : &Tutorial::StartTut);
}

void TutController::OnClickShowTut(std::string_view id) const {
  Call(id, Quests().isInDungeon ? &Tutorial::OnClickShowTutInDungeon : &Tutorial::OnClickShowTut);
}

void TutController::NextStep(std::string_view id) const { Call(id, &Tutorial::NextStep); }

void TutController::DoneTut(std::string_view id) const { Call(id, &Tutorial::DoneTut); }

Tutorial* TutController::Find(std::string_view id) const {
  for (const Ref<Tutorial>& tutorial : tutorials) {
    // Empty references are skipped, and of two tutorials with the same id the first one wins.
    if (tutorial && tutorial->id == id) return tutorial.Get();
  }
  return nullptr;
}

void TutController::Call(std::string_view id, void (Tutorial::*operation)()) const {
  // If the member is virtual, the call through the pointer still reaches the subclass's override.
  if (Tutorial* tutorial = Find(id)) (tutorial->*operation)();
}

}  // namespace game
