/*
 * Starts the application's services and moves from one scene to another, with or without a loading
 * screen between them. `LoadScene` picks the route and its pace, and the routines then wait on
 * scene operations by polling in real time. Switches that go through `TakeTurn` share
 * `canLoadScene_` and so run one after another.
 */
#include "core/flow/scene_controller.h"

#include "core/audio/audio_manager.h"
#include "core/flow/load_scene_controller.h"
#include "core/timing/constant.h"
#include "engine/app/application.h"

namespace game {
namespace {

constexpr double kStartDelay = 0.5;
constexpr double kPoll = 0.1;
/// Unloading fills the first half of the bar, by no more than a step a poll.
constexpr float kHalfway = 0.5f;
constexpr float kBarStep = 0.06f;

Routine Await(SceneOperation operation, double poll) {
  while (!operation.IsDone()) co_await RealSeconds(poll);
}

}  // namespace

void SceneController::OnRegistration() { Time::SetScale(1); }

void SceneController::Start() {
  Application::Current().keepsScreenAwake = true;
  AudioManager::Instance().Initialize();
  StartRoutine(EnterWorld());
}

// Set again every frame, so a different rate set elsewhere does not last.
void SceneController::Update() { Application::Current().targetFrameRate = Constant::kFrameRate; }

Routine SceneController::EnterWorld() {
  co_await Seconds(kStartDelay);
  LoadScene(kWorldScene);
}

void SceneController::LoadScene(std::string sceneName, bool isCurrentAddressable,
                                bool isNextAddressable) {
  constexpr Pace kUsual{.beforeUnload = 0, .poll = kPoll, .fadeOut = 0.5};
  constexpr Pace kAddressed{.beforeUnload = 0.5, .poll = 0.06, .fadeOut = 1};
  if (isCurrentAddressable) {
    if (isNextAddressable)
      StartRoutine(SwitchBehindLoadingScreen(std::move(sceneName), kAddressed));
  } else if (isNextAddressable) {
    StartRoutine(TakeTurn(SwitchDirectly(std::move(sceneName))));
  } else {
    StartRoutine(TakeTurn(SwitchBehindLoadingScreen(std::move(sceneName), kUsual)));
  }
}

void SceneController::LoadSceneInstantly(std::string sceneName) {
  Scenes::LoadAlone(std::move(sceneName));
}

// Holds the flag for the whole switch; others waiting here look again every 0.1 seconds.
Routine SceneController::TakeTurn(Routine sceneSwitch) {
  while (!canLoadScene_) co_await RealSeconds(kPoll);
  canLoadScene_ = false;
  co_await sceneSwitch;
  canLoadScene_ = true;
}

Routine SceneController::SwitchBehindLoadingScreen(std::string sceneName, Pace pace) {
  // Noted before the first wait, as the scene to unload once the loading screen covers it.
  const std::string oldScene = Scenes::Active().name;
  co_await Await(Scenes::Load(kLoadingScene), pace.poll);
  const Ref<LoadSceneController> view =
      Scenes::Root().Child(kLoadingScene).Get<LoadSceneController>();
  if (pace.beforeUnload > 0) co_await RealSeconds(pace.beforeUnload);

  const SceneOperation unload = Scenes::Unload(oldScene);
  for (float bar = 0; !unload.IsDone() && bar < kHalfway;) {
    co_await RealSeconds(pace.poll);
    // The step keeps a fast unload from making the bar jump: at full progress it shows 0.06, then
    // 0.12, and so on. A slow one holds it back: progress of 0.2 allows no more than 0.1.
    bar = std::min(bar + kBarStep, unload.Progress() * kHalfway);
    view->UpdateLoadingBar(bar);
  }

  const SceneOperation load = Scenes::Load(sceneName);
  while (!load.IsDone()) {
    // Loading fills the second half: progress of 0.4 shows as 0.7.
    view->UpdateLoadingBar(Lerp(kHalfway, 1.f, load.Progress()));
    co_await RealSeconds(pace.poll);
  }
  // The loop can end without having shown the last progress.
  view->UpdateLoadingBar(1);

  Scenes::SetActive(sceneName);
  view->FadeOut();
  // The view's fade takes 0.5 real seconds, so a shorter wait would unload the screen while still
  // visible.
  co_await RealSeconds(pace.fadeOut);
  Scenes::Unload(kLoadingScene);
}

// The old scene goes first, in the same frame: its managers would turn the new ones away.
Routine SceneController::SwitchDirectly(std::string sceneName) {
  Scenes::Unload(Scenes::Active().name);
  co_await Await(Scenes::Load(sceneName), kPoll);
  Scenes::SetActive(sceneName);
}

}  // namespace game
