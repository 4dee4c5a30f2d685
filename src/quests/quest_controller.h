#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "core/messages/message.h"
#include "core/save/quest_data.h"
#include "engine/scene/singleton.h"

namespace game {

class MissionUI;
struct QuestScriptable;

/// Leads the player through the quest list, one quest at a time. Once all are claimed it ignores
/// every report, hint and claim.
class QuestController : public Singleton<QuestController>, public IMessageHandle {
 public:
  std::span<const QuestScriptable> questScriptables;
  /// Never empty; its id is "" until the first quest has been picked.
  std::shared_ptr<QuestData> currentQuest = std::make_shared<QuestData>();
  /// The card enters itself here when it wakes.
  Ref<MissionUI> missionUI;
  bool isInDungeon = false;
  bool isCleared = false;

  /// Adds `value` to the quest's counter `index`.
  void CheckQuest(std::string_view id, double value, int index);
  /// Completes the quest.
  void CheckQuest(std::string_view id);
  /// Shows the current quest's hint again.
  void OnClickShowTut();
  /// Claims the current quest.
  void DoneQuest();
  void FindQuest();

  /// Gives every quest that has no saved record a new one.
  void PrepareLevel();
  /// Makes the first unclaimed quest the current one.
  void GetCurrentQuest();
  void StartTut();
  void ShowCompleteQuest();

  /// Keeps the chest in the save from now on, and puts it beside the player a little later, once
  /// the card offers no reward to claim.
  /// A chest that is still unopened takes the new contents in, since the save holds only one.
  void AwardChest(const ChestData& contents);
  /// Pays a claim's experience at once; the icons that then fly to the level only show it.
  void AwardExp();

  /// Whether a window, a guided panel or a hint holds the screen, or the current quest's story or
  /// hint is still to come: what opens by itself waits for them.
  bool IsScreenTaken() const;
  /// The current quest is done and waits for its claim.
  bool IsClaimOffered() const;

  /// None when no quest has that id.
  const QuestScriptable* FindScriptable(std::string_view id) const;
  /// None before the first pick and after the last claim.
  const QuestScriptable* CurrentScriptable() const;

  void Handle(const Message& message) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void MakeCurrent(std::shared_ptr<QuestData> quest);
  Routine ExpFly();
  Routine PriceCor();
  Routine StartTutLater();

  RoutineHandle chestRoutine_;
  RoutineHandle tutRoutine_;
};

inline QuestController& Quests() { return QuestController::Instance(); }

}  // namespace game
