/*
 * Starts the engine's services, runs the frame loop and takes everything down again. Run paces the
 * frames and passes the elapsed time to Step, which moves scenes, input, physics and animation on
 * in a fixed order. Pausing stops the frames but not window events or network traffic. Quit pauses
 * first, so the pause hooks come before the quit hooks.
 */
#include "engine/app/application.h"

#include <chrono>
#include <random>
#include <stdexcept>
#include <thread>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/base/service.h"
#include "engine/input/input.h"
#include "engine/input/window_input.h"
#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_writer.h"
#include "engine/time/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// How long a paused application sleeps between looks at its events.
constexpr std::chrono::milliseconds kPausedSleep{100};

Application* current = nullptr;

}  // namespace

Application::Application(ApplicationOptions options) : options_(std::move(options)) {
  if (current) throw std::logic_error("an application is running already");
  // Whatever was used without an application leaves nothing behind for this one.
  detail::EndServices();
  current = this;
  try {
    Start();
  } catch (...) {
    // A constructor that throws gets no destructor call, so what Start opened is closed here.
    End();
    throw;
  }
}

Application::~Application() { End(); }

Application& Application::Current() {
  if (!current) throw std::logic_error("no application is running");
  return *current;
}

void Application::Start() {
  Service<Window>().Open(options_);
  Service<DataFolder>().Open(options_.dataFolder);
  Service<WindowInput>().Listen();
  Random::Seed(options_.seed ? *options_.seed : std::random_device()());
  if (options_.now) Time::SetNow(*options_.now);
}

void Application::End() {
  // Destroying an object may leave new children at the root, so this repeats until there are none.
  // The services end afterwards, because the scene graph used here is one of them.
  while (!Scenes::Root().Children().empty()) {
    Scenes::Root().DestroyChildren();
    Service<SceneGraph>().DestroyDoomed();
  }
  detail::EndServices();
  current = nullptr;
}

void Application::Run() {
  Window& window = Service<Window>();
  SteadyClock::time_point lastFrame = SteadyClock::now();
  SteadyClock::time_point due = lastFrame;
  while (!isQuitRequested_) {
    if (isPaused_) std::this_thread::sleep_for(kPausedSleep);
    window.PumpEvents();
    // What was sent on pausing still goes out.
    Http::Advance();
    if (isPaused_) continue;
    const SteadyClock::time_point now = SteadyClock::now();
    Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
    Screen::Draw();
    window.KeepAwake(keepsScreenAwake);
    // A late frame is not made up for by hurrying the next ones.
    const auto frame =
        SteadyClock::duration(std::chrono::seconds(1)) / std::max(targetFrameRate, 1);
    // At 60 frames a second, in milliseconds: with due at 100, a frame done at 110 waits until
    // 116.7, while one done at 130 moves due to 130 and the next starts at once.
    due = std::max(due + frame, SteadyClock::now());
    std::this_thread::sleep_until(due);
  }
  Quit();
}

void Application::Step(double realSeconds) {
  if (isPaused_) return;
  SceneGraph& graph = Service<SceneGraph>();
  Time::BeginFrame(realSeconds);
  // Scene changes, finished loads and replies come before Settle, so what they bring is in place
  // before input and updates.
  Scenes::RunOperations();
  Assets::CompleteLoads();
  Http::Advance();
  graph.Settle();

  Input::BeginFrame();
  Pointer::Dispatch();
  graph.Update();
  ResumeRoutines();
  UpdateTweens();
  graph.FixedUpdate();
  Physics::Step(Time::Delta());
  Animator::UpdateAll();
  graph.LateUpdate();

  graph.DestroyDoomed();
  graph.Settle();
  Audio::Update();
}

void Application::SetPaused(bool isPaused) {
  // A repeated call changes nothing, so the hooks run once for each change.
  if (std::exchange(isPaused_, isPaused) == isPaused) return;
  Service<SceneGraph>().SendPause(isPaused);
  Audio::SetPaused(isPaused);
  if (!isPaused) return;
  Input::CancelTouches();
  // A paused application may be ended without another word.
  Service<FileWriter>().Flush();
}

void Application::Quit() {
  SetPaused(true);
  Service<SceneGraph>().SendQuit();
  // The flush in SetPaused came before the quit hooks, or not at all if the application was
  // already paused, so what they write needs its own.
  Service<FileWriter>().Flush();
}

}  // namespace engine
