/*
 * Plays the game on a copy of a save and reports how long updates, frames and saves take, with
 * draw calls and peak memory. Run first starts the session, whose frame listener, DrawAndTime,
 * collects the times while Harvest walks from resource to resource. After the session is killed,
 * it measures the engine alone in small applications that hold only idle objects or sprites. The
 * copy must be in place before the session starts, and is deleted at the end.
 */
#include "playtest/bench.h"

#include <sys/resource.h>

#include <array>
#include <filesystem>
#include <numeric>

#include "core/flow/scene_controller.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "engine/assets/assets.h"
#include "engine/navigation/nav_grid.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "player/resources/mineral_big.h"
#include "playtest/sight.h"
#include "scenes/game_scenes.h"
#include "scenes/resources/resource_content.h"
#include "world/world_controller.h"

namespace playtest {
namespace {

// The times of these seconds are thrown away, except that of the first frame.
constexpr double kWarmUpSeconds = 6;
constexpr double kMeasuredSeconds = 60;
constexpr double kSecondsAtAResource = 3;
/// Only what is this far away is worth the walk, so that the view keeps changing.
constexpr float kShortestWalk = 6;
/// The engine alone: what a crowd of objects that do nothing adds to a frame, and what one atlas's
/// sprites take to draw.
constexpr int kIdleObjects = 10'000;
constexpr int kAtlasSprites = 500;
constexpr int kTimedFrames = 1'000;
/// Two pictures of the same atlas.
constexpr std::array kAtlasSpriteNames{"Prop/Coin", "Fx/leaf"};

double Mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Takes a copy, as it sorts, and needs at least one value. Of 3600 values it returns the one at
// index 3564.
double Percentile99(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() * 99 / 100];
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux counts ru_maxrss in kilobytes. It is the highest value in the life of the process, so
  // Run reads it before making the bare applications.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Picks the nearest resource beyond kShortestWalk among those that have appeared and are not
// counting. Null when there is none, which Harvest answers by waiting.
const Mineral* NextResource() {
  const Mineral* nearest = nullptr;
  float shortest = std::numeric_limits<float>::max();
  for (const Mineral* mineral : World().minerals.All()) {
    const float distance = Distance(mineral->Position(), PlayerPosition());
    if (mineral->isAppear && !mineral->isCounting && distance > kShortestWalk &&
        distance < shortest) {
      nearest = mineral;
      shortest = distance;
    }
  }
  return nearest;
}

double Median(std::vector<double> values) {
  // Only the middle value has to reach its place, so no full sort is needed. For an even count
  // this is the upper of the two middle values.
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

void AddIdleObjects(SceneObject& scene) {
  for (int i = 0; i < kIdleObjects; ++i) scene.AddChild("idle").Add<Component>();
}

void AddAtlasSprites(SceneObject& scene) {
  // A block of them in the middle of the view.
  constexpr int kRow = 20;
  constexpr int kRows = kAtlasSprites / kRow;
  constexpr float kSpacing = 0.5f;
  for (int i = 0; i < kAtlasSprites; ++i) {
    // Whole columns and rows, counted from the middle.
    const int column = i % kRow - kRow / 2;
    // 500 sprites in rows of 20 make 25 rows. The first is at column -10 and row -12, so at (-5,
    // -6); the last is at column 9 and row 12, so at (4.5, 6).
    const int row = i / kRow - kRows / 2;
    const Vec2 place(static_cast<float>(column), static_cast<float>(row));
    scene.AddChild("sprite", place * kSpacing)
        .Add<SpriteRenderer>(kAtlasSpriteNames.at(i % kAtlasSpriteNames.size()));
  }
}

/// Idle objects beside ones that draw, so that drawing cannot pass them all by at once.
void AddIdleObjectsAmongSprites(SceneObject& scene) {
  AddAtlasSprites(scene);
  AddIdleObjects(scene);
}

}  // namespace

void Bench::Run(Report& report) {
  CopySave();
  session_.options.display = Display::Offscreen;
  // Added before the start, so that the first frame is drawn and timed as well.
  session_.onFrame.AddListener(*this, [this] { DrawAndTime(); });
  started_ = Stopwatch::now();
  session_.Start();

  Harvest(kWarmUpSeconds);
  // Both lists and the draw calls start afresh together, so that they describe the same frames.
  // firstFrameMs_ is kept.
  updateMs_.clear();
  frameMs_.clear();
  mostDrawCalls_ = 0;
  Harvest(kMeasuredSeconds);

  report.Add("updateMeanMs", Mean(updateMs_));
  report.Add("updateP99Ms", Percentile99(updateMs_));
  report.Add("frameMeanMs", Mean(frameMs_));
  report.Add("frameP99Ms", Percentile99(frameMs_));
  report.Add("drawCalls", mostDrawCalls_);
  report.Add("saveMs", TimeSaving());
  report.Add("firstFrameMs", firstFrameMs_);
  report.Add("peakRssMb", PeakMegabytes());
  session_.Kill();
  // Both scenes hold the same sprites, so the difference leaves what the idle objects cost.
  report.Add("idleObjectsMs", FrameMs(AddIdleObjectsAmongSprites) - FrameMs(AddAtlasSprites));
  report.Add("atlasDrawCalls", DrawCalls(AddAtlasSprites));
  // dataFolder names the copy since CopySave. Without that call this would delete the player's own
  // save.
  std::filesystem::remove_all(session_.options.dataFolder);
}

double Bench::MillisecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

void Bench::CopySave() {
  const std::string original = session_.options.dataFolder;
  const std::string copy = original + "/bench-stage";
  // Clears what an interrupted run may have left, since the copy below refuses to overwrite files.
  std::filesystem::remove_all(copy);
  Files::CreateFolder(copy);
  // Without options, only the files of the folder itself are copied.
  std::filesystem::copy(original, copy);
  session_.options.dataFolder = copy;
}

void Bench::MultiplyResources() {
  map_ = TiledMap::Get(kWorldMap);
  // Loops over a copy of the list, because adding to map_.objects may move its elements.
  for (MapObject placed : std::vector(map_.objects)) {
    if (!Content<ResourceContent>().types.contains(placed.type)) continue;
    for (int copy = 1; copy < scale_; ++copy) {
      // `placed` carries over from one turn to the next, so names and shifts add up. At scale 3,
      // on a map 100 wide, a resource at x = 5 is repeated at 105 with "+" and at 205 with "++".
      // Scale 1 adds nothing.
      placed.name += "+";
      placed.position.x += map_.Bounds().Size().x;
      map_.objects.push_back(placed);
    }
  }
  // The scene's builder uses map_ through `this`, so the Bench must live for as long as the scene
  // can be built.
  Scenes::Define(kWorldScene, [this](SceneObject& scene) { BuildWorld(scene, map_); });
}

void Bench::DrawAndTime() {
  const Stopwatch::time_point start = Stopwatch::now();
  Screen::Draw();
  updateMs_.push_back(session_.LastStepMs());
  // A frame is the session's last step plus the drawing just done, while updateMs_ holds the step
  // alone.
  frameMs_.push_back(session_.LastStepMs() + MillisecondsSince(start));
  mostDrawCalls_ = std::max(mostDrawCalls_, Screen::DrawCalls());
  // Zero marks that no frame has been timed yet, so what follows runs once, after the first
  // drawing. Its time counts from just before the session's start.
  if (firstFrameMs_ > 0) return;
  firstFrameMs_ = MillisecondsSince(started_);
  MultiplyResources();
}

void Bench::Harvest(double seconds) {
  // The time is checked only between walks, so a harvest may run past `seconds` by a walk and the
  // wait after it.
  for (const double end = session_.PlayedSeconds() + seconds; session_.PlayedSeconds() < end;) {
    fmt::print("{:.0f} s\n", session_.PlayedSeconds());
    if (PanelManager::Instance().IsWindowOpen() && FindObject("Windows/close"))
      finger_.Tap("Windows/close");
    const Mineral* resource = NextResource();
    const bool hasArrived = resource && finger_.TryWalkTo(resource->aiPos->Position());
    // With no resource to go to, or a walk that failed, a second passes before the next choice.
    session_.Wait(hasArrived ? kSecondsAtAResource : 1);
  }
}

ApplicationOptions Bench::BareOptions() const {
  ApplicationOptions bare = session_.options;
  // Lies inside the copy of the save, and so goes when Run deletes that.
  bare.dataFolder += "/bare";
  bare.display = Display::Offscreen;
  return bare;
}

// The painting itself is left out: what it costs depends on what is seen, and its wait for the
// driver is too uneven to show a few microseconds.
double Bench::FrameMs(const Template& fill) const {
  Application application(BareOptions());
  fill(Scenes::Active());
  std::vector<double> frameMs;
  for (int i = 0; i < kTimedFrames; ++i) {
    const Stopwatch::time_point start = Stopwatch::now();
    application.Step(Session::kFrame);
    // Built only for the time it takes; nothing is painted from it.
    const DrawList seen(Scenes::Root());
    frameMs.push_back(MillisecondsSince(start));
  }
  // The median keeps slow first frames and stray hitches from shifting the result.
  return Median(frameMs);
}

int Bench::DrawCalls(const Template& fill) const {
  Application application(BareOptions());
  fill(Scenes::Active());
  // One step and one drawing are enough, as this counts calls and does not time them.
  application.Step(Session::kFrame);
  Screen::Draw();
  return Screen::DrawCalls();
}

double Bench::TimeSaving() {
  constexpr int kSaves = 200;
  const Stopwatch::time_point start = Stopwatch::now();
  for (int i = 0; i < kSaves; ++i) {
    // Each save is flushed in turn, so the mean covers both calls. The files written are those of
    // the copy.
    Data().SaveData();
    Data().FlushSave();
  }
  return MillisecondsSince(start) / kSaves;
}

}  // namespace playtest
