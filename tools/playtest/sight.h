#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "playtest/session.h"

// What a player could tell by looking at the screen. Nothing here changes the game.

namespace playtest {

/// The active objects that `name` can mean, in tree order. "ShopPanel/close" is an object called
/// "close" anywhere below one called "ShopPanel".
std::vector<SceneObject*> FindObjects(std::string_view name);
/// The last of them, which among windows is the topmost; none when there is none.
SceneObject* FindObject(std::string_view name);

/// The middle of a widget, or the position of anything else, in screen pixels.
Vec2 ScreenPointOf(const SceneObject& object);
bool IsOnScreen(Vec2 pixel);
/// A tap in its middle would reach it now.
bool CanTap(const SceneObject& object);

/// The labels that are switched on, not faded out and on the screen.
std::vector<Label*> VisibleLabels();
bool IsTextVisible(std::string_view text);

Vec2 PlayerPosition();

/// The part of the world that the picture of the pad or ring called `name` below `owner` covers;
/// none while nothing of that name is drawn there.
std::optional<Rect> FindDrawnPlace(SceneObject& owner, std::string_view name);

/// Something drawn in the world that a player tells apart by where it is.
struct Mark {
  /// A foot is where the guide's ring would lie round a tree or a rock that stands.
  enum class Kind { Board, Pad, Button, Foot };

  Kind kind;
  const SceneObject* object;
  /// As drawn, in screen pixels, cut to the screen.
  Rect pixels;
};

/// The boards, the pads and guide rings, the buttons that float in the world and the feet of the
/// trees and rocks, that are drawn on the screen now.
std::vector<Mark> VisibleMarks();

}  // namespace playtest
