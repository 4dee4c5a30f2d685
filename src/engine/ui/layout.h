#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace engine {

/// Positions the children that have a rectangle, are switched on and are not about to be destroyed.
/// It does so at the end of a frame in which they or their sizes have changed.
class Layout : public Widget {
 public:
  Margins padding;
  /// Where the children lie when there is room to spare.
  Vec2 alignment = anchor::kTop;
  /// Makes the rectangle as long as the children need: along a row's axis, or a grid's height.
  bool fitsContent = false;

  /// Arranges now, layouts among the children first.
  void Rebuild();

 protected:
  using Items = std::vector<RectTransform*>;

  /// The part of the padded rectangle that a block of `size` takes.
  Rect Align(Vec2 size) const;
  /// Moves `item` so that its top left corner is at `corner`.
  static void Put(RectTransform& item, Vec2 corner);

 private:
  struct Measure {
    Ref<RectTransform> frame;
    Vec2 size;
    bool operator==(const Measure&) const = default;
  };

  virtual void Arrange(const Items& items) = 0;
  void OnEnable() override { Rebuild(); }
  void LateUpdate() override { RebuildIfChanged(); }
  void RebuildIfChanged();
  Items FindItems() const;
  std::vector<Measure> Measures(const Items& items) const;

  std::vector<Measure> arranged_;
};

/// Children one after another, from the left or from the top, each at its own size.
class RowLayout final : public Layout {
 public:
  explicit RowLayout(Axis direction, float gap = 0);

  Axis axis;
  float spacing;

 private:
  void Arrange(const Items& items) override;
};

/// Children in cells of one size, row by row from the top left.
class GridLayout final : public Layout {
 public:
  explicit GridLayout(Vec2 cell, Vec2 gap = {0, 0}) : cellSize(cell), spacing(gap) {}

  Vec2 cellSize;
  Vec2 spacing;
  /// 0 for as many as fit.
  int columns = 0;

 private:
  void Arrange(const Items& items) override;
};

}  // namespace engine
