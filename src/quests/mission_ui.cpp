#include "quests/mission_ui.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "engine/ui/slider.h"
#include "quests/quest_controller.h"
#include "quests/quest_scriptable.h"

namespace game {

namespace {

constexpr float kHandDelay = 2;
/// Real seconds for which a quest that the card has moved on to shows its name, although it is
/// done already: a card that went straight from one reward to the next looked as if the tap on
/// it had done nothing.
constexpr double kIntroduceSeconds = 1.2;
/// Where the description lies in the card, and how much room it has.
struct DescriptionRow {
  float y;
  float height;
};
constexpr DescriptionRow kOverBar{36, 56};
constexpr DescriptionRow kAlone{5, 116};
constexpr float kPopScale = 0.88f;
constexpr float kPopSeconds = 0.35f;

}  // namespace

void MissionUI::Awake() {
  Quests().missionUI = this;
  buttonClaim->onClick.AddListener(*this, [this] { OnClick(); });
  if (buttonFind) buttonFind->onClick.AddListener(*this, [this] { OnClick(); });
}

void MissionUI::Update() { ShowCompleteWhenUncovered(); }

void MissionUI::ShowCompleteWhenUncovered() {
  if (!isClaimWaiting_ || introduceCor_.IsRunning() || !CanBeTapped()) return;
  SetState(State::Complete, false);
  descriptiontxt->SetTerm("UI_q_complete");
  tutorialtxt->SetTerm(shownName_);
  if (shownCount_) tutorialtxt->SetParameter("count", fmt::format("{}", *shownCount_));
  tutorialBack->SetActive(true);
  RestartRoutine(handCor_, HandCor());
}

void MissionUI::OnClick() const {
  if (state_ == State::Complete || isClaimWaiting_) {
    Quests().DoneQuest();
  } else {
    Quests().OnClickShowTut();
  }
}

void MissionUI::SetupMission(const QuestScriptable& quest, const QuestData& record) {
  if (!shownId_.empty() && shownId_ != quest.id) RestartRoutine(introduceCor_, IntroduceCor());
  shownId_ = quest.id;
  SetState(State::InProgress, !quest.maxRequires.empty());
  iconImage->SetSprite(quest.sprite);
  shownName_ = quest.localizeDescription();
  shownCount_.reset();
  if (!quest.maxRequires.empty()) shownCount_ = quest.maxRequires.front();
  descriptiontxt->SetTerm(shownName_);
  if (shownCount_) descriptiontxt->SetParameter("count", fmt::format("{}", *shownCount_));
  tutorialtxt->SetTerm(quest.localizedTutorial());
  if (askedFor) tutorialtxt->SetParameter("cost", askedFor(quest.id));
  UpdateProgress(quest, record);
}

void MissionUI::UpdateProgress(const QuestScriptable& quest, const QuestData& record) {
  // Of several targets the bar shows the last.
  const std::size_t count = std::min(quest.maxRequires.size(), record.countRequires.size());
  if (count == 0) return;
  const double target = quest.maxRequires[count - 1];
  const double reached = std::clamp(record.countRequires[count - 1], 0.0, target);
  slider->SetValue(target > 0 ? static_cast<float>(reached / target) : 1);
  slidertxt->SetText(fmt::format("{} / {}", reached, target));
}

void MissionUI::ShowComplete() {
  if (state_ == State::Complete) return;
  // Looked at from the next update on: the event that completed the quest may call up a window
  // of its own right after (the forge calls up the mount's), and a card that offered its reward
  // now would lie under that window's shade while it came in, its first tap lost.
  isClaimWaiting_ = true;
}

bool MissionUI::CanBeTapped() {
  SceneObject& plate = buttonClaim->Object();
  const Affine toScreen = plate.FindInParents<Canvas>()->ToScreen();
  const Vec2 middle = toScreen.Apply(RectTransform::Of(plate).WorldRect()).Centre();
  return buttonClaim->IsInteractable() && Pointer::PressTargetAt(middle) == &plate;
}

void MissionUI::ShowCleared() {
  SetState(State::Cleared, false);
  descriptiontxt->SetTerm("q_z_clear_name");
}

void MissionUI::SetState(State state, bool hasBar) {
  state_ = state;
  isClaimWaiting_ = false;
  handCor_.Stop();
  hand->SetActive(false);
  imgBG->sprite = state == State::Complete ? completeSprite : normalSprite;
  bigcion->SetActive(state != State::Complete);
  coinIcon->SetActive(state == State::Complete);
  iconImage->Object().SetActive(state != State::Cleared);
  imgIconClear->SetActive(state == State::Cleared);
  tutorialBack->SetActive(state == State::InProgress);
  slider->Object().SetActive(hasBar);
  slidertxt->Object().SetActive(hasBar);

  SceneObject& description = descriptiontxt->Object();
  const DescriptionRow row = hasBar ? kOverBar : kAlone;
  description.SetLocalPosition({description.LocalPosition().x, row.y});
  descriptiontxt->Frame().SetHeight(row.height);
  KillTweens(Object());
  Object().SetScale(kPopScale);
  TweenScale(Object(), 1, kPopSeconds).SetEase(Ease::OutBack);
}

Routine MissionUI::IntroduceCor() { co_await RealSeconds(kIntroduceSeconds); }

Routine MissionUI::HandCor() {
  co_await Seconds(kHandDelay);
  hand->SetActive(true);
}

}  // namespace game
