#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace engine {

/// What is in view in one frame, from back to front.
class DrawList {
 public:
  explicit DrawList(const SceneObject& root);

  void Draw(Painter& painter) const;

 private:
  struct Item {
    Drawable* drawable;
    /// The drawable's, or the last of the world's for its showing through what lies in front.
    Layer layer;
    int order;
    float y;
    /// In tree order.
    std::size_t index;
    /// Of the object and all above it.
    float alpha;
  };

  void DrawItem(Painter& painter, const Item& item) const;

  static SortingGroup* GroupOn(const SceneObject& object);
  static bool IsMember(const Drawable& drawable, const SortingGroup* group);

  void Collect(const SceneObject& object, float parentAlpha, const SortingGroup* group);
  void Add(Drawable& drawable, float alpha);
  void DrawMembers(Painter& painter, const SceneObject& object, float alpha,
                   const SortingGroup& group) const;
  Affine ToScreen(const SceneObject& object, Layer layer) const;

  Affine worldToScreen_;
  Rect view_;
  std::vector<Item> items_;
};

}  // namespace engine
