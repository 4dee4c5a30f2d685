#pragma once

#include "core/prelude.h"

namespace game {

struct QuestData;
struct QuestScriptable;

/// The card that shows the current quest. A tap on it claims the quest, or repeats its hint.
class MissionUI : public Component {
 public:
  Ref<Image> iconImage;
  Ref<Image> imgBG;
  /// Takes the icon's place once every quest is claimed.
  Ref<SceneObject> imgIconClear;
  /// The well of the icon, for which `coinIcon` stands in while there is a reward to claim.
  Ref<SceneObject> bigcion;
  Ref<SceneObject> coinIcon;
  Ref<Slider> slider;
  Ref<Label> descriptiontxt;
  Ref<Label> slidertxt;
  Ref<Label> tutorialtxt;
  /// The strip behind `tutorialtxt`.
  Ref<SceneObject> tutorialBack;
  Ref<Button> buttonClaim;
  /// May be left out.
  Ref<Button> buttonFind;
  Ref<SceneObject> hand;
  const Sprite* normalSprite = nullptr;
  const Sprite* completeSprite = nullptr;

  /// Shows the quest as under way.
  void SetupMission(const QuestScriptable& quest, const QuestData& record);
  void UpdateProgress(const QuestScriptable& quest, const QuestData& record);
  void ShowComplete();
  void ShowCleared();

 private:
  enum class State { InProgress, Complete, Cleared };

  void Awake() override;
  void OnClick() const;
  void SetState(State state, bool hasBar);
  Routine HandCor();

  State state_ = State::InProgress;
  RoutineHandle handCor_;
};

}  // namespace game
