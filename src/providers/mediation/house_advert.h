#pragma once

#include <string>

namespace engine {
class Fields;
}

namespace providers {

/// An advert of the game's own, for a place or an offer that the game has. The local service shows
/// these where a bought advert would play.
struct HouseAdvert {
  /// The sprites of the card's picture and of the banner's small one.
  std::string poster;
  std::string icon;
  /// The terms of the card's heading and text, and of the banner's one line.
  std::string title;
  std::string text;
  std::string line;

  /// Rejects a sprite or a term that does not exist.
  void Describe(engine::Fields& field);
};

}  // namespace providers
