#include "quests/quest_controller.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/camera/camera_controller.h"
#include "core/flow/game_manager.h"
#include "core/messages/message_manager.h"
#include "core/pool/object_pool.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "engine/ui/label.h"
#include "home/hud/home_panel.h"
#include "home/hud/top_player_info.h"
#include "player/player_controller.h"
#include "player/props/item_prop.h"
#include "quests/chest/chest.h"
#include "quests/mission_ui.h"
#include "quests/quest_log.h"
#include "quests/quest_scriptable.h"
#include "quests/tutorials/line_path.h"

namespace game {

namespace {

constexpr float kTutorialDelay = 1;
constexpr float kChestDelay = 5.5f;
constexpr int kExpPerQuest = 10;

void Absorb(ChestData& chest, const ChestData& more) {
  chest.ismultiply |= more.ismultiply;
  chest.coinValue += more.coinValue;
  chest.gemValue += more.gemValue;
  chest.equipments.insert(chest.equipments.end(), more.equipments.begin(), more.equipments.end());
  chest.blueprints.insert(chest.blueprints.end(), more.blueprints.begin(), more.blueprints.end());
  chest.quests += more.quests;
}

/// The chest in this level that holds `contents`, if there is one.
SceneObject* FindChest(const std::shared_ptr<ChestData>& contents) {
  for (SceneObject* chest :
       ObjectPool::GetSpawned(ObjectPool::GetTemplateByName(Chest::kTemplate))) {
    if (chest->Get<Chest>().chestData == contents) return chest;
  }
  return nullptr;
}

/// A hint would be ignored during a pan, and go unseen behind a window.
bool CanIntroduceQuest() {
  const auto& windows = PanelManager::Instance().panelContainer->Children();
  return !CameraController::Instance().IsCamMoving() &&
         std::ranges::none_of(windows, [](const auto& window) { return window->IsActive(); });
}

void ShowExp() { Send(KyrMessageType::OnUpdatePlayerInfo); }

}  // namespace

void QuestController::OnEnable() {
  Subscribe(*this, {KyrMessageType::OnPrepareLevel, KyrMessageType::OnDonePrepareDungeon});
}

void QuestController::OnDisable() { Unsubscribe(*this); }

void QuestController::Handle(const Message& message) {
  const bool isWorld = GameManager::Instance().sceneName == SceneName::World;
  if (isWorld != (message.type == KyrMessageType::OnPrepareLevel)) return;
  if (!isWorld) Log("Get quest dun");
  PrepareLevel();
  GetCurrentQuest();
}

void QuestController::PrepareLevel() {
  auto& records = SavedPlayer().questDatas;
  while (records.size() < questScriptables.size()) {
    const QuestScriptable& quest = questScriptables[records.size()];
    auto& record = records.emplace_back(std::make_shared<QuestData>());
    record->id = quest.id;
    record->countRequires.resize(quest.maxRequires.size());
  }
}

void QuestController::GetCurrentQuest() {
  const auto& records = SavedPlayer().questDatas;
  const auto open =
      std::ranges::find_if(records, [](const auto& quest) { return !quest->isClaim; });
  isCleared = !records.empty() && open == records.end();
  if (isCleared) {
    Log("Cleared all quest");
    if (missionUI) missionUI->ShowCleared();
  } else if (open != records.end()) {
    MakeCurrent(*open);
  }
  Send(KyrMessageType::OnSetupTut);
}

void QuestController::MakeCurrent(std::shared_ptr<QuestData> quest) {
  if (quest->id != currentQuest->id) LogQuestStart(*quest);
  currentQuest = std::move(quest);
  currentQuest->isunlock = true;
  const QuestScriptable* scriptable = CurrentScriptable();
  if (scriptable && missionUI) missionUI->SetupMission(*scriptable, *currentQuest);
  if (currentQuest->isComplete) {
    ShowCompleteQuest();
  } else {
    StartTut();
  }
}

void QuestController::StartTut() {
  const QuestScriptable* quest = CurrentScriptable();
  if (!quest) return;
  quest->PrepareTut();
  RestartRoutine(tutRoutine_, StartTutLater());
}

Routine QuestController::StartTutLater() {
  co_await RealSeconds(kTutorialDelay);
  co_await Until(CanIntroduceQuest);
  const QuestScriptable* quest = CurrentScriptable();
  if (quest && !currentQuest->isComplete) quest->StartTut();
}

bool QuestController::IsScreenTaken() const {
  const auto& lessons = PanelManager::Instance().tutPanelContainer->Children();
  const bool isLesson =
      std::ranges::any_of(lessons, [](const auto& lesson) { return lesson->IsActive(); });
  return isLesson || tutRoutine_.IsRunning() || !CanIntroduceQuest();
}

void QuestController::ShowCompleteQuest() {
  LinePath::Instance().HidePoint();
  if (missionUI) missionUI->ShowComplete();
}

bool QuestController::IsClaimOffered() const {
  return !isCleared && currentQuest->isComplete && !currentQuest->isClaim;
}

void QuestController::CheckQuest(std::string_view id, double value, int index) {
  const QuestScriptable* quest = FindScriptable(id);
  if (quest && !isCleared) quest->CheckQuest(value, index);
}

void QuestController::CheckQuest(std::string_view id) {
  const QuestScriptable* quest = FindScriptable(id);
  if (quest && !isCleared && !SavedPlayer().IsQuestComplete(id)) quest->CheckQuest();
}

void QuestController::OnClickShowTut() {
  if (const QuestScriptable* quest = CurrentScriptable()) quest->OnClickShowTut();
}

void QuestController::FindQuest() {
  if (const QuestScriptable* quest = CurrentScriptable()) quest->FindQuest();
}

void QuestController::DoneQuest() {
  const QuestScriptable* quest = CurrentScriptable();
  if (!quest) return;
  quest->DoneMission();
  PlaySound("Reward");
}

void QuestController::AwardChest(const ChestData& contents) {
  std::shared_ptr<ChestData>& chest = Saved().lastChest;
  if (!chest->collected && chest->coinValue > 0) {
    Absorb(*chest, contents);
  } else {
    chest = std::make_shared<ChestData>(contents.Copy());
  }
  // A chest on its way keeps its time and brings this reward too: waiting again from this claim
  // kept it back while the player claimed one done quest after another.
  if (!chestRoutine_.IsRunning()) RestartRoutine(chestRoutine_, PriceCor());
}

Routine QuestController::PriceCor() {
  co_await Seconds(kChestDelay);
  // Landing now, the chest would open over the card's offer of the next reward and tell of one
  // quest while the card tells of another; it waits for that claim and brings its reward too.
  co_await Until([this] { return !IsClaimOffered(); });
  // Landing under one who walks on, it would offer itself in the middle of his next walk and
  // take the drag; it lands at his feet where he stops, and once his finger is up: one that has
  // just come down to walk has not tilted the stick yet.
  co_await Until([] {
    return PlayerController::Instance().state != PlayerState::Moving &&
           !PlayerController::IsStickHeld();
  });
  const std::shared_ptr<ChestData> contents = Saved().lastChest;
  if (contents->collected) co_return;
  const Vec2 place = PlayerController::Instance().chestPos->Position();
  if (SceneObject* waiting = FindChest(contents)) {
    waiting->SetPosition(Chest::ReachablePlace(place));
    waiting->Get<Chest>().isBrought = true;
  } else {
    Chest::Spawn(contents, place).isBrought = true;
  }
}

void QuestController::AwardExp() {
  SavedPlayer().accountExp += kExpPerQuest;
  StartRoutine(ExpFly());
}

Routine QuestController::ExpFly() {
  for (int i = 0; i < kExpPerQuest; ++i) {
    ItemPropUI::SpawnUI("Exp", 1, PlayerController::Instance().Object(),
                        Hud().topPlayerInfo->lvtxt->Object(), true, true, {*this, ShowExp});
    co_await NextFrame();
  }
}

const QuestScriptable* QuestController::FindScriptable(std::string_view id) const {
  const auto found = std::ranges::find(questScriptables, id, &QuestScriptable::id);
  return found == questScriptables.end() ? nullptr : &*found;
}

const QuestScriptable* QuestController::CurrentScriptable() const {
  return isCleared ? nullptr : FindScriptable(currentQuest->id);
}

}  // namespace game
