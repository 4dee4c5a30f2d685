#pragma once

#include <string>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Interface units to one unit of the world, on a canvas in the world.
inline constexpr float kUiUnitsPerUnit = 100;
inline constexpr float kUiUnitsPerArtPixel = kUiUnitsPerUnit / kArtPixelsPerUnit;

/// The root of a tree of widgets, drawn as one item. On `Layer::Screen` it lies over the world, by
/// its `order`; on any other layer it is a part of the world, seen and touched through the camera.
class Canvas final : public SortingGroup {
 public:
  explicit Canvas(Layer canvasLayer, int canvasOrder = 0);

  bool IsOnScreen() const { return layer == Layer::Screen; }
  /// From the space of the `Position()`s of its objects to screen pixels.
  Affine ToScreen() const;

  /// The enabled canvases, the one drawn last first.
  static std::vector<Canvas*> FrontToBack();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

enum class ScaleMode {
  /// The screen is 1080 units wide or 1920 tall, as the scaler's match says.
  WithScreenSize,
  /// A unit is a pixel.
  ConstantPixelSize,
};

/// Keeps a screen canvas's rectangle over the whole screen. It owns the object's position and
/// scale.
class CanvasScaler final : public Component {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};

  explicit CanvasScaler(ScaleMode mode) : mode_(mode) {}

  float Match() const { return match_; }
  /// 0 keeps the reference width and 1 the reference height. Until it is set, the scaler keeps
  /// whichever lets the whole reference fit.
  void SetMatch(float match);
  /// Screen pixels to a unit.
  float ScaleFactor() const;
  /// Covers the screen as it is now; done by itself whenever the screen is resized.
  void Fit();

 private:
  void OnRegistration() override;

  ScaleMode mode_;
  float match_ = 1;
  bool hasMatch_ = false;
};

/// A new child of `parent` with a canvas that covers the screen. A higher order lies on top.
SceneObject& AddScreenCanvas(SceneObject& parent, std::string name, int order,
                             ScaleMode mode = ScaleMode::WithScreenSize);

/// A new child of `parent` with a canvas in the world, centred on `localPosition` (world units) and
/// `size` interface units large. Its scale converts the units, so scale a parent or a child
/// instead.
SceneObject& AddWorldCanvas(SceneObject& parent, std::string name, Vec2 localPosition, Vec2 size,
                            Layer layer = Layer::Overlay);

}  // namespace engine
