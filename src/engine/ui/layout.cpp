/*
 * Places child rectangles in a row or a grid and notices when that has to be done again. Rebuild
 * settles inner layouts, lets the subclass arrange the children, then records the sizes that came
 * out. Each LateUpdate compares the present sizes with that record, and a rebuild passes the check
 * on to a layout on the parent.
 */
#include "engine/ui/layout.h"

#include <glm/common.hpp>

namespace engine {

void Layout::Rebuild() {
  const Items items = FindItems();
  for (const RectTransform* item : items) {
    // Inner layouts may resize themselves to fit their content, so they go before their sizes are
    // read here.
    if (auto* inner = item->Object().Find<Layout>()) inner->Rebuild();
  }
  Arrange(items);
  // Measured after Arrange, which may resize the frame or the items; an earlier record would
  // differ in the next frame and cause another rebuild.
  arranged_ = Measures(items);
}

Rect Layout::Align(Vec2 size) const {
  const Rect room = padding.Inside(Frame().LocalRect());
  const Vec2 corner = room.min + (room.Size() - size) * alignment;
  return {corner, corner + size};
}

void Layout::Put(RectTransform& item, Vec2 corner) {
  const Rect rect = item.LocalRect();
  // For a 100 by 40 item with a central pivot, the top left is (-50, 20), so a corner at (0, 0)
  // puts the pivot at (50, -20), less the anchor.
  item.Object().SetLocalPosition(corner - Vec2(rect.min.x, rect.max.y) - item.Object().Anchor());
}

void Layout::RebuildIfChanged() {
  // Compares which items there are, their order and sizes. A change of padding, spacing or
  // alignment alone goes unnoticed until Rebuild is called.
  if (Measures(FindItems()) == arranged_) return;
  Rebuild();
  // A layout further up may have had its turn in this frame already.
  if (auto* outer = Object().Parent()->Find<Layout>(); outer && outer->IsActiveAndEnabled()) {
    outer->RebuildIfChanged();
  }
}

Layout::Items Layout::FindItems() const {
  Items items;
  items.reserve(Object().Children().size());
  for (const auto& child : Object().Children()) {
    auto* frame = child->IsActiveSelf() ? child->Find<RectTransform>() : nullptr;
    if (frame && !child->IsDoomed()) items.push_back(frame);
  }
  return items;
}

std::vector<Layout::Measure> Layout::Measures(const Items& items) const {
  std::vector<Measure> measures;
  measures.reserve(items.size() + 1);
  measures.push_back({Frame(), Frame().Size()});
  for (RectTransform* item : items) measures.push_back({item, item->Size()});
  return measures;
}

RowLayout::RowLayout(Axis direction, float gap) : axis(direction), spacing(gap) {
  alignment = direction == Axis::Vertical ? anchor::kTop : anchor::kCentre;
}

void RowLayout::Arrange(const Items& items) {
  const int along = axis == Axis::Horizontal ? 0 : 1;
  Vec2 size{0, 0};
  for (const RectTransform* item : items) size[along] += item->Size()[along] + spacing;
  if (!items.empty()) size[along] -= spacing;
  if (fitsContent) {
    Vec2 fitted = Frame().Size();
    fitted[along] = size[along] + padding.Total()[along];
    Frame().SetSize(fitted);
  }

  const Rect row = Align(size);
  Vec2 next{row.min.x, row.max.y};
  for (RectTransform* item : items) {
    // Aligning the item by itself gives its place across the row; the place along it is
    // overwritten below.
    const Rect alone = Align(item->Size());
    Vec2 corner{alone.min.x, alone.max.y};
    corner[along] = next[along];
    Put(*item, corner);
    next += (item->Size() + spacing) * Vec2(1, -1);
  }
}

void GridLayout::Arrange(const Items& items) {
  const Vec2 pitch = cellSize + spacing;
  const float room = Frame().Size().x - padding.Total().x;
  // The last column needs no gap after it, hence the added spacing: a room of 320 with cells of
  // 100 and gaps of 10 holds 330 / 110 = 3.
  const int perRow = columns > 0 ? columns : std::max(1, Truncate((room + spacing.x) / pitch.x));
  const int count = static_cast<int>(items.size());
  const int rows = (count + perRow - 1) / perRow;
  // Without items there are no rows, and the height would be minus one gap but for the limit at 0.
  const Vec2 size = glm::max(Vec2(perRow, rows) * pitch - spacing, 0.f);
  if (fitsContent) Frame().SetHeight(size.y + padding.Total().y);

  const Rect grid = Align(size);
  for (int i = 0; i < count; ++i) {
    items[i]->SetSize(cellSize);
    Put(*items[i], Vec2(grid.min.x, grid.max.y) + Vec2(i % perRow, -(i / perRow)) * pitch);
  }
}

}  // namespace engine
