/*
 * Runs a quest's introduction: a story panel if one is due, then the story event on the same
 * object, then the hint, skipping a stage that has nothing to play. Level-ready messages lead only
 * to setup; starting is a separate call. World and dungeon have parallel entry points that share
 * the panel and the attempt at an event. A variant, where one is set, takes over the hint.
 */
#include "quests/tutorials/tutorial.h"

#include "core/camera/camera_controller.h"
#include "core/flow/game_manager.h"
#include "core/messages/message_manager.h"
#include "quests/quest_controller.h"
#include "quests/story/event_story.h"
#include "quests/story/story_canvas.h"

namespace game {

namespace {

constexpr float kHintSeconds = 2.5f;

}  // namespace

void Tutorial::OnEnable() {
  Subscribe(*this, {KyrMessageType::OnDonePrepareLevel, KyrMessageType::OnDonePrepareDungeon});
}

void Tutorial::OnDisable() { Unsubscribe(*this); }

void Tutorial::Handle(const Message& message) {
  const bool isWorld = GameManager::Instance().sceneName == SceneName::World;
  // The scene is tested as well as the message, so a world message that arrives in a dungeon sets
  // nothing up.
  if (message.type == KyrMessageType::OnDonePrepareLevel && isWorld) SetupTut();
  if (message.type == KyrMessageType::OnDonePrepareDungeon && !isWorld) SetupTutDungeon();
}

void Tutorial::SetupTut() {
  Send(KyrMessageType::OnSetupTut);
  if (tutSetupVariant) tutSetupVariant->SetupTut();
}

void Tutorial::SetupTutDungeon() {
  Log("setuptutDungeon");
  Send(KyrMessageType::OnSetupTut);
}

void Tutorial::PrepareTut() {
  if (tutSetupVariant) tutSetupVariant->PrepareTut();
}

bool Tutorial::IsStoryDue() const {
  // The empty list is tested first, so a tutorial without panels never touches the current quest
  // here.
  return !listStoryCanvas.empty() && !Quests().currentQuest->isShowStory;
}

void Tutorial::StartTut() {
  if (IsStoryDue()) {
    ShowStoryCanvas();
  } else {
    PlayEventStory();
  }
}

void Tutorial::StartTutInDungeon() {
  if (IsStoryDue()) {
    ShowStoryCanvas();
  } else {
    PlayEventStoryDungeon();
  }
}

void Tutorial::ShowStoryCanvas() {
  Send(KyrMessageType::OnFreezePlayer);
  SceneObject& canvas = PanelManager::Instance().CreatePanel(listStoryCanvas.front());
  canvas.Get<StoryCanvas>().eventStory.AddListener(*this, [this] { PlayEventStory(); });
}

bool Tutorial::TryPlayEvent() {
  auto* eventStory = Object().Find<IEventStory>();
  if (!eventStory || Quests().currentQuest->isEventStoryPlayed) return false;
  eventStory->PlayEvent();
  // Callers show their hint only on false, so a started event keeps the hint back in this call.
  return true;
}

void Tutorial::PlayEventStory() {
  if (!TryPlayEvent()) OnClickShowTut();
}

void Tutorial::PlayEventStoryDungeon() {
  if (!TryPlayEvent()) OnClickShowTutInDungeon();
}

void Tutorial::OnClickShowTut() {
  if (tutSetupVariant) {
    tutSetupVariant->OnClickShowTut();
  } else {
    ShowHint(target, outlinable);
  }
}

void Tutorial::OnClickShowTutInDungeon() {
  // Without a variant the dungeon shows no hint at all: `target` is no fallback here as it is in
  // the world.
  if (tutSetupVariant) tutSetupVariant->OnClickShowTutInDungeon();
}

void ShowHint(const Ref<SceneObject>& target, Ref<SpriteRenderer> outline) {
  if (target) CameraController::Instance().MoveCam(*target, std::move(outline), kHintSeconds);
}

}  // namespace game
