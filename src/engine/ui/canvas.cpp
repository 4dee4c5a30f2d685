#include "engine/ui/canvas.h"

#include <optional>
#include <tuple>

#include "engine/base/ref_list.h"
#include "engine/base/service.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

RefList<Canvas>& EnabledCanvases() { return Service<RefList<Canvas>>(); }

/// The sibling indices from the root down, which sort as the tree does.
std::vector<int> TreeOrder(const SceneObject& object) {
  if (!object.Parent()) return {};
  std::vector<int> indices = TreeOrder(*object.Parent());
  indices.push_back(object.SiblingIndex());
  return indices;
}

/// What a canvas is sorted by: its layer, its order, how near the bottom of the view it stands in
/// the world, and last its place in the tree. Its place in the tree takes a walk up to the root
/// past every sibling on the way, which in a large world is thousands, so it is found only for a
/// canvas that ties with another on the rest, and then once.
struct Depth {
  explicit Depth(Canvas* of)
      : canvas(of), layered(of->layer, of->order, of->IsOnScreen() ? 0 : -of->Position().y) {}

  bool IsInFront(const Depth& other) const {
    if (layered != other.layered) return layered > other.layered;
    return TreePlace() > other.TreePlace();
  }

  const std::vector<int>& TreePlace() const {
    if (!treeOrder) treeOrder = TreeOrder(canvas->Object());
    return *treeOrder;
  }

  Canvas* canvas;
  std::tuple<Layer, int, float> layered;
  mutable std::optional<std::vector<int>> treeOrder;
};

}  // namespace

Canvas::Canvas(Layer canvasLayer, int canvasOrder) : SortingGroup(canvasLayer) {
  order = canvasOrder;
}

Affine Canvas::ToScreen() const { return IsOnScreen() ? Affine() : Camera::WorldToScreen(); }

std::vector<Canvas*> Canvas::FrontToBack() {
  std::vector<Depth> depths;
  for (Canvas* canvas : EnabledCanvases().All()) depths.emplace_back(canvas);
  std::ranges::sort(depths, [](const Depth& a, const Depth& b) { return a.IsInFront(b); });
  std::vector<Canvas*> canvases;
  canvases.reserve(depths.size());
  for (const Depth& depth : depths) canvases.push_back(depth.canvas);
  return canvases;
}

void Canvas::OnEnable() { EnabledCanvases().Add(*this); }

void Canvas::OnDisable() { EnabledCanvases().Remove(*this); }

void CanvasScaler::SetMatch(float match) {
  match_ = Clamp01(match);
  hasMatch_ = true;
  Fit();
}

float CanvasScaler::ScaleFactor() const {
  if (mode_ == ScaleMode::ConstantPixelSize) return 1;
  const Vec2 ratio = Screen::Size() / kReferenceSize;
  if (!hasMatch_) return std::min(ratio.x, ratio.y);
  return std::pow(ratio.x, 1 - match_) * std::pow(ratio.y, match_);
}

void CanvasScaler::Fit() {
  const float factor = ScaleFactor();
  RectTransform::Of(Object()).Place(Placement::Centred(Screen::Size() / factor));
  // Whatever the parent's placement, the canvas's space is the screen's.
  const Affine& parent = Object().Parent()->World();
  Object().SetScale(factor / Vec2(Length(parent.xAxis), Length(parent.yAxis)));
  Object().SetPosition(Screen::Size() / 2.f);
}

void CanvasScaler::OnRegistration() {
  Screen::Resized().AddListener(*this, [this] { Fit(); });
  Fit();
}

SceneObject& AddScreenCanvas(SceneObject& parent, std::string name, int order, ScaleMode mode) {
  SceneObject& object = parent.AddChild(std::move(name));
  object.Add<Canvas>(Layer::Screen, order);
  object.Add<CanvasScaler>(mode).Fit();
  return object;
}

SceneObject& AddWorldCanvas(SceneObject& parent, std::string name, Vec2 localPosition, Vec2 size,
                            Layer layer) {
  SceneObject& object = AddRect(parent, std::move(name), Placement::Centred(size, localPosition));
  object.SetScale(1 / kUiUnitsPerUnit);
  object.Add<Canvas>(layer);
  return object;
}

}  // namespace engine
