#include "playtest/monkey.h"

#include "combat/dungeon/map_manager.h"
#include "combat/enemies/enemy.h"
#include "core/camera/camera_controller.h"
#include "core/flow/scene_controller.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "core/ui/ui_window.h"
#include "engine/base/service.h"
#include "engine/navigation/nav_grid.h"
#include "engine/physics/trigger_relay.h"
#include "engine/render/screen.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_writer.h"
#include "engine/ui/button.h"
#include "playtest/sight.h"
#include "playtest/stall_watch.h"

namespace playtest {
namespace {

/// A thumb that gets nowhere for so long, as round a door that stays shut, tries something else.
constexpr double kPatience = 30;

void CheckCount(double count, std::string_view what) {
  if (!(count >= 0)) throw Stuck(fmt::format("{} is {}", what, count));
}

void CheckStacks(const std::vector<ItemsData>& stacks, std::string_view owner) {
  for (const ItemsData& stack : stacks)
    CheckCount(stack.value, fmt::format("{} of {}", NameOf(stack.type), owner));
}

void CheckCounts(const GameData& data) {
  for (const Collectible& currency : data.collectibles) CheckCount(currency.amount, "a currency");
  CheckCount(data.freeGemCount, "freeGemCount");
  CheckCount(data.freeGetinDunCount, "freeGetinDunCount");
  CheckCount(data.playerData.hp, "hp");
  CheckStacks(data.bagData.listItems, "the bag");
  for (const BlueprintData& stack : data.playerData.blueprintDatas)
    CheckCount(stack.value, NameOf(stack.blueprintType));
  for (const auto& building : data.playerStorage.buildings) {
    CheckStacks(building->itemsDatas, building->id);
    CheckStacks(building->itemsDatasExchange, building->id);
    CheckStacks(building->listItemRequire, building->id);
  }
  for (const auto& land : data.playerStorage.clouds) CheckStacks(land->listItemRequire, land->id);
  for (const auto& worker : data.playerStorage.aIWorkers) {
    CheckStacks({worker->itemsData}, worker->id);
    CheckStacks(worker->listItemsData, worker->id);
  }
}

/// The paths are laid once the level is ready, and in the dungeon once it has grown.
bool HasPaths() { return Session::IsLevelReady() && NavGrid::Current(); }

const SceneObject* TopWindowsClose() {
  if (!PanelManager::Instance().IsWindowOpen()) return nullptr;
  const UIWindow* window =
      PanelManager::Instance().panelContainer->Children().back()->Find<UIWindow>();
  return window && window->closeBtn ? &window->closeBtn->Object() : nullptr;
}

/// A room's enemies appear once the player has walked in.
bool HasWoken(const Room& room) {
  return !room.enemies.empty() && room.enemies.front()->Object().IsActive();
}

/// A room whose enemies still wait behind a gate that has opened.
bool IsNextToPlay(const Room& room) {
  const Room* before = room.previousRoomLink.Get();
  return !room.enemies.empty() && !HasWoken(room) && (!before || !before->HasLivingEnemy());
}

template <class T>
void AddThoseInReach(std::vector<Vec2>& pixels) {
  for (const T* button : Scenes::Root().FindAll<T>()) {
    if (CanTap(button->Object())) pixels.push_back(ScreenPointOf(button->Object()));
  }
}

}  // namespace

void Monkey::Play(double minutes) {
  session_.Start();
  DateTime latest = Time::Now();
  for (int minute = 1; session_.PlayedSeconds() < minutes * 60;) {
    Act();
    CheckCounts(Saved());
    CheckSave();
    latest = std::max(latest, Time::Now());
    if (session_.PlayedSeconds() >= minute * 60) fmt::print("minute {}\n", minute++);
  }
  // Whoever plays this save next should not have to wait for a clock that was set back.
  Time::SetNow(latest);
}

void Monkey::Act() {
  static constexpr std::pair<void (Monkey::*)(), int> kActs[] = {
      {&Monkey::Roam, 20},      {&Monkey::Visit, 40},       {&Monkey::TapSomething, 70},
      {&Monkey::DoubleTap, 25}, {&Monkey::TapAnywhere, 15}, {&Monkey::DragAnywhere, 10},
      {&Monkey::Idle, 12},      {&Monkey::Pause, 3},        {&Monkey::Restart, 2},
      {&Monkey::Crash, 2},      {&Monkey::JumpClock, 1},    {&Monkey::Delve, 8}};
  int total = 0;
  for (const auto& [act, weight] : kActs) total += weight;
  int roll = dice_.Range(0, total);
  for (const auto& [act, weight] : kActs) {
    roll -= weight;
    if (roll < 0) return (this->*act)();
  }
}

// No spot may hold the player while the stick is held, unless water or an edge is in front.
void Monkey::Roam() {
  const float angle = dice_.Range(0.f, 2 * kPi);
  const Vec2 direction{std::cos(angle), std::sin(angle)};
  StallWatch watch;
  for (int frames = dice_.Range(5, 120); frames > 0 && finger_.Steer(direction); --frames) {
    if (const std::optional<std::string> stall = watch.Check(direction)) throw Stuck(*stall);
  }
  finger_.Lift();
}

// Most of the game happens to someone who stands still in a zone.
void Monkey::Visit() {
  constexpr float kFarthest = 25;
  if (!HasPaths()) return Idle();
  std::vector<Vec2> zones;
  for (const TriggerRelay* zone : Scenes::Active().FindAll<TriggerRelay>()) {
    if (zone->IsActiveAndEnabled() && Distance(zone->Position(), PlayerPosition()) < kFarthest) {
      zones.push_back(zone->Position());
    }
  }
  if (zones.empty()) return Roam();
  if (WalkTo(zones[dice_.Range(0, static_cast<int>(zones.size()))])) Idle();
}

bool Monkey::WalkTo(Vec2 target) {
  const double deadline = session_.PlayedSeconds() + kPatience;
  return finger_.TryWalkTo(target, Finger::kArrived,
                           [this, deadline] { return session_.PlayedSeconds() > deadline; });
}

// The dungeon lies beyond a gate that a thumb which only roams seldom finds, and its rooms lie
// beyond doors that stay shut until their enemies are dead.
void Monkey::Delve() {
  if (!HasPaths()) return Idle();
  // A window that a random tap opened would hold the stick.
  if (const SceneObject* close = TopWindowsClose(); close && CanTap(*close)) {
    return finger_.TapAt(ScreenPointOf(*close));
  }
  if (Scenes::ActiveName() == kDungeonScene) return WalkIntoARoom();
  const SceneObject* gate = FindObject("dungeon_gate");
  if (!gate) return Visit();
  // On the threshold, where the window that lets him in opens.
  constexpr Vec2 kThreshold{0, -0.9f};
  if (!WalkTo(gate->Position() + kThreshold)) return;
  Idle();
  const SceneObject* enter = FindObject("InDungeonPanel/enter");
  if (!enter || !CanTap(*enter)) return;
  finger_.TapAt(ScreenPointOf(*enter));
  // Once in, he goes on into a room before anything else can call him away.
  const auto isReady = [] {
    const MapManager* map = MapManager::FindInstance();
    return HasPaths() && Scenes::ActiveName() == kDungeonScene && map && map->IsReady();
  };
  if (session_.TryWaitUntil(isReady, kPatience)) WalkIntoARoom();
}

void Monkey::WalkIntoARoom() {
  const MapManager* map = MapManager::FindInstance();
  if (!map || !map->IsReady()) return Idle();
  // Most of the time into a room that its gates let him reach, else anywhere.
  std::vector<Ref<Room>> rooms;
  for (const Ref<Room>& room : map->rooms) {
    if (IsNextToPlay(*room)) rooms.push_back(room);
  }
  if (rooms.empty() || dice_.Range(0, 4) == 0) rooms = map->rooms;
  const Ref<Room> room = rooms[dice_.Range(0, static_cast<int>(rooms.size()))];
  if (!IsNextToPlay(*room)) {
    std::ignore = WalkTo(room->Position());
    return;
  }
  // The way may end at a gate that opens only for one who stands at it.
  const double deadline = session_.PlayedSeconds() + kPatience;
  const auto isOver = [&] {
    return !room || HasWoken(*room) || session_.PlayedSeconds() > deadline;
  };
  while (!isOver()) {
    // Going in may open a window, which holds the stick until it is closed.
    if (const SceneObject* close = TopWindowsClose(); close && CanTap(*close)) {
      finger_.TapAt(ScreenPointOf(*close));
    }
    std::ignore = finger_.TryWalkTo(room->Position(), Finger::kArrived, isOver);
    session_.Step();
  }
  if (room && HasWoken(*room)) ++roomsEntered_;
}

void Monkey::TapSomething() {
  finger_.TapAt(AnyButton());
  session_.Step(dice_.Range(1, 30));
}

void Monkey::DoubleTap() {
  const Vec2 pixel = AnyButton();
  finger_.TapAt(pixel);
  session_.Step(dice_.Range(0, 8));
  finger_.TapAt(pixel);
}

void Monkey::TapAnywhere() { finger_.TapAt(AnyPixel()); }

void Monkey::DragAnywhere() {
  const Vec2 from = AnyPixel();
  const Vec2 to = AnyPixel();
  finger_.Drag(from, to, dice_.Range(0.05f, 1.f));
}

void Monkey::Idle() { session_.Wait(dice_.Range(0.1f, 6.f)); }

void Monkey::Pause() { session_.Pause(AnyGap()); }

void Monkey::Restart() { session_.Restart(AnyGap()); }

void Monkey::Crash() {
  session_.Kill();
  session_.Start();
}

void Monkey::JumpClock() {
  const TimeSpan gap = AnyGap();
  Time::SetNow(Time::Now() + (dice_.Range(0, 2) == 0 ? gap : -gap));
}

Vec2 Monkey::AnyPixel() {
  const float x = dice_.Range(0.f, 1.f);
  return Vec2(x, dice_.Range(0.f, 1.f)) * Screen::Size();
}

Vec2 Monkey::AnyButton() {
  std::vector<Vec2> pixels;
  AddThoseInReach<Button>(pixels);
  if (Session::IsLevelReady()) AddThoseInReach<OnclickObj>(pixels);
  return pixels.empty() ? AnyPixel() : pixels[dice_.Range(0, static_cast<int>(pixels.size()))];
}

TimeSpan Monkey::AnyGap() {
  constexpr double kWeek = 7 * 24 * 60 * 60;
  return std::pow(kWeek, dice_.Range(0.f, 1.f));
}

void Monkey::CheckSave() const {
  // The newest save, and not the one before it that the writer may still be replacing.
  Service<FileWriter>().Flush();
  const std::string bytes = Files::Read(DataFolder::PathOf(SaveFile::kName)).value_or("");
  CheckCounts(DecodeSave(bytes, session_.settings.saveKey, GameData()));
}

}  // namespace playtest
