#pragma once

#include <functional>
#include <optional>
#include <string>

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
  /// What the place that a quest is for asks, as rich text for its hint's `{cost}`; empty for a
  /// quest that asks nothing. May be left out.
  std::function<std::string(const std::string& questId)> askedFor;

  /// Shows the quest as under way.
  void SetupMission(const QuestScriptable& quest, const QuestData& record);
  void UpdateProgress(const QuestScriptable& quest, const QuestData& record);
  /// Turns the card into the claim button as soon as a tap can reach it, and not while a window,
  /// a lesson or a window on its way out still covers it, nor while the card still introduces a
  /// quest that it has just moved on to.
  void ShowComplete();
  void ShowCleared();

 private:
  enum class State { InProgress, Complete, Cleared };

  void Awake() override;
  void Update() override;
  void ShowCompleteWhenUncovered();
  void OnClick() const;
  /// A tap in the middle of the card would reach its button.
  bool CanBeTapped();
  void SetState(State state, bool hasBar);
  Routine HandCor();
  Routine IntroduceCor();

  State state_ = State::InProgress;
  /// The quest that the card shows; empty until the first.
  std::string shownId_;
  /// The name of the quest shown, with its count, which the strip under the card keeps while the
  /// card offers its reward: a card that moved on to a quest done at once, and so offered a reward
  /// again, would otherwise look as if the tap had done nothing.
  std::string shownName_;
  std::optional<double> shownCount_;
  /// The quest is complete and the card waits to be uncovered to show it.
  bool isClaimWaiting_ = false;
  RoutineHandle handCor_;
  /// Runs for a moment after the card has moved on to another quest.
  RoutineHandle introduceCor_;
};

}  // namespace game
