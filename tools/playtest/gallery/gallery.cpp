/*
 * Runs the registered sets of pictures and checks each picture as it is taken. Sets enter a shared
 * table while the program starts up; ShootSets later runs those whose names match, and they call
 * back into the gallery to restart the game, aim the camera and shoot. The checks look at the live
 * scene and not at the saved image, and report what they find as failures without stopping the
 * set.
 */
#include "playtest/gallery/gallery.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "core/ui/panel_manager.h"
#include "engine/localization/localization.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/storage/files.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "playtest/fixture.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

constexpr float kSmallestText = 32;
// Compared with the shorter side of a button, so one of 300 by 100 is too small.
constexpr float kSmallestTarget = 120;
/// World units between two boards, so that each is seen to belong to its own place.
constexpr float kBoardGap = 0.1f;
/// The cloud intro has gone by then.
constexpr double kIntroSeconds = 2.5;

// The table is made at the first call, because the Set globals of other source files may be
// constructed before any global of this one. It is sorted by name, which is also the order of
// shooting, and a name used twice keeps only the later function.
std::map<std::string, void (*)(Gallery&)>& Sets() {
  static std::map<std::string, void (*)(Gallery&)> sets;
  return sets;
}

// A widget without a canvas above it counts as not on the screen, so its text is spared the check
// of size.
bool IsOnScreenCanvas(const Component& widget) {
  const Canvas* canvas = widget.Object().FindInParents<Canvas>();
  return canvas && canvas->IsOnScreen();
}

void CheckLayout(std::string_view picture) {
  const auto report = [picture](const Component& widget, std::string_view problem) {
    ReportFailure(fmt::format("{}: {} {}", picture, widget.Object().Path(), problem));
  };
  for (const Label* label : VisibleLabels()) {
    if (label->Text().empty()) continue;
    if (label->Overflows()) report(*label, "is cut off");
    if (IsOnScreenCanvas(*label) && label->FittedSize() < kSmallestText) {
      report(*label,
             fmt::format("is only {:.0f} high: {}", label->FittedSize(), label->PlainText()));
    }
  }
  for (const Button* button : Scenes::Root().FindAll<Button>()) {
    const Vec2 size = button->Frame().Size();
    if (button->IsActiveAndEnabled() && std::min(size.x, size.y) < kSmallestTarget) {
      report(*button, "is too small to tap");
    }
  }
}

/// Whether `a` hides a part of `b`, or, for two boards, comes so near it that a player cannot tell
/// which is whose. A board over the foot of a tree or a rock hides the guide's ring round it.
bool Crowds(const Mark& a, const Mark& b, float boardGap) {
  using enum Mark::Kind;
  // Only one of the two is grown, so the gap asked for between them is boardGap and not twice
  // that.
  if (a.kind == Board && b.kind == Board) return a.pixels.Grown(boardGap).Overlaps(b.pixels);
  // Two marks that are both no boards may overlap freely.
  return (a.kind == Board || b.kind == Board) && a.pixels.Overlaps(b.pixels);
}

void CheckOverlaps(std::string_view picture) {
  // The length of the transformed x axis is the number of pixels to a world unit: at 80 pixels,
  // the gap of 0.1 becomes 8.
  const float boardGap = kBoardGap * Length(Camera::WorldToScreen().xAxis);
  const std::vector<Mark> marks = VisibleMarks();
  for (auto a = marks.begin(); a != marks.end(); ++a) {
    // Starting after `a` compares each pair once and no mark with itself.
    for (auto b = a + 1; b != marks.end(); ++b) {
      if (!Crowds(*a, *b, boardGap)) continue;
      ReportFailure(
          fmt::format("{}: {} overlaps {}", picture, a->object->Path(), b->object->Path()));
    }
  }
}

}  // namespace

Gallery::Set::Set(std::string name, void (*shoot)(Gallery&)) { Sets()[std::move(name)] = shoot; }

bool Gallery::HasSets(std::string_view prefix) {
  return std::any_of(Sets().begin(), Sets().end(),
                     [prefix](const auto& set) { return set.first.starts_with(prefix); });
}

void Gallery::ShootSets(std::string_view prefix) {
  Files::CreateFolder(folder_);
  // The stages get a folder of their own, so that they wipe nobody's save.
  session.options.dataFolder += "/gallery-stage";
  for (const auto& [name, shoot] : Sets()) {
    if (name.starts_with(prefix)) Guard(name, [&] { shoot(*this); });
  }
  // The game is stopped before its folder is deleted, so that it does not write there any more.
  session.Kill();
  std::filesystem::remove_all(session.options.dataFolder);
}

void Gallery::Begin(std::initializer_list<std::string_view> givens) {
  session.Kill();
  std::filesystem::remove_all(session.options.dataFolder);
  // The givens are laid down between the wipe, which would delete them, and the start of the game.
  for (const std::string_view given : givens) Give(session, given);
  session.Start();
  // The language is checked and set only once the game runs, and an unknown one ends the set by an
  // exception.
  if (!Localization::HasLanguage(language_)) throw Stuck("there is no language " + language_);
  Localization::SetLanguage(language_);
  session.Wait(kIntroSeconds);
}

void Gallery::LookAt(Vec2 position, float width) {
  constexpr const char* kName = "GalleryView";
  constexpr int kAboveAll = 100;
  SceneObject& scene = Scenes::Active();
  // The view is made at the first call in a scene and moved by later ones. Its high priority lets
  // it win over the game's own cameras.
  if (!scene.FindChild(kName)) scene.AddChild(kName).Add<VirtualCamera>().priority = kAboveAll;
  scene.Child(kName).SetPosition(position);
  scene.Child(kName).Get<VirtualCamera>().width = width;
  for (Canvas* canvas : scene.FindAll<Canvas>()) {
    // The canvases are made transparent but stay active. Nothing here shows them again, so
    // pictures that need the HUD or a window belong before the first LookAt in a scene.
    if (canvas->IsOnScreen()) canvas->Object().alpha = 0;
  }
  session.Step();
  Camera::Main()->Cut();
}

void Gallery::Shoot(std::string_view name, double settleSeconds) {
  session.Wait(settleSeconds);
  Screen::CapturePng(fmt::format("{}/{}.png", folder_, name));
  fmt::print("{}\n", name);
  // No frame passes between the capture and the checks, so they judge what the picture shows.
  CheckLayout(name);
  CheckOverlaps(name);
  ++pictures_;
}

void Gallery::CloseWindows() {
  PanelManager::Instance().panelContainer->DestroyChildren();
  PanelManager::Instance().tutPanelContainer->DestroyChildren();
  // The step lets a frame pass, so that the next tap or picture meets a scene without the windows.
  session.Step();
}

}  // namespace playtest
