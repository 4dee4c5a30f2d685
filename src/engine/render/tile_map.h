#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/tiled_map.h"

namespace engine {

/// Draws a map's tile layers, with the map's bottom left corner on the object. The map's background
/// is not drawn: give it to the `Camera`, which fills the screen at no cost.
class TileMap : public Drawable {
 public:
  /// `map` must outlast the component, as one from `TiledMap::Get` does.
  explicit TileMap(const TiledMap& map);

  const TiledMap& Map() const { return map_; }

  void Draw(Painter& painter) override;
  std::optional<Rect> LocalBounds() const override { return map_.Bounds(); }

 private:
  static constexpr int kNoLayer = -1;

  bool IsOpaque(const MapLayer& tiles, const MapCell& cell) const;
  void DrawCell(Painter& painter, const MapLayer& tiles, int column, int row) const;

  const TiledMap& map_;
  /// For each cell the topmost layer that is opaque there, under which nothing need be drawn.
  std::vector<int> floors_;
};

}  // namespace engine
