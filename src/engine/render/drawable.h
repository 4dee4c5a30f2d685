#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"

namespace engine {

class Painter;

/// From back to front.
enum class Layer {
  Terrain,
  /// What lies flat: shadows, plots, markers.
  Ground,
  Standing,
  /// What flies over everything that stands.
  Air,
  /// Bubbles, bars and numbers in the world.
  Overlay,
  /// The interface, in screen pixels; for `ScreenGroup` only.
  Screen,
};

constexpr auto NamesOf(Layer) {
  return std::array{"Terrain", "Ground", "Standing", "Air", "Overlay", "Screen"};
}

/// A component that is seen. Drawables are sorted by layer, then by order, then by their objects'
/// y, the highest first; equals are drawn in tree order.
class Drawable : public Component {
 public:
  Layer layer = Layer::Standing;
  int order = 0;
  /// Above 0, a drawable of the world is drawn once more over all of the world, at this share of
  /// its alpha, so that what stands or floats in front of it does not hide it.
  float throughAlpha = 0;

  /// Must not change the scene: a run is the same with and without drawing.
  virtual void Draw(Painter& painter) = 0;
  /// What `Draw` stays within, for culling; none to be drawn wherever the camera is.
  virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }
  /// Inside a group, the rectangle of the object's space to which its children are clipped.
  virtual std::optional<Rect> ChildClip() const { return std::nullopt; }

 private:
  friend class DrawList;
  Drawable* AsDrawable() final { return this; }
  virtual bool IsGroup() const { return false; }
};

/// Draws its object and all below it in tree order, as one item that is sorted by this object's y.
/// A member that has been put on another layer than `Standing` or the group's is sorted by itself.
class SortingGroup : public Drawable {
 public:
  explicit SortingGroup(Layer groupLayer = Layer::Standing) { layer = groupLayer; }

  /// The group is skipped when its object is more than this many world units out of view.
  float reach = 6;

  void Draw(Painter& /*painter*/) override {}

 private:
  bool IsGroup() const final { return true; }
};

/// A group whose space is screen pixels, from the bottom left corner. It is drawn over the world,
/// by its order alone, also when it lies inside another group.
class ScreenGroup : public SortingGroup {
 public:
  ScreenGroup() : SortingGroup(Layer::Screen) {}
};

}  // namespace engine
