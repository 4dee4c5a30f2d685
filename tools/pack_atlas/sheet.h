#pragma once

#include <array>
#include <string>
#include <vector>

#include "picture.h"

namespace pack_atlas {

/// A sprite cut from its sheet. Measures are art pixels from the top left of its frame.
struct Cutout {
  std::string name;
  std::string sheet;
  std::string atlas;
  /// Its place on the sheet.
  Box frame;
  Box trimmed;
  std::array<float, 2> pivot{};
  /// Left, top, right and bottom.
  std::array<float, 4> borders{};
  /// The trimmed part, at `kDensity`.
  Picture picture;
};

/// Cuts up `renderPath`, the rendering of the sheet at `svgPath`. Throws on a malformed sheet.
std::vector<Cutout> CutSheet(const std::string& svgPath, const std::string& renderPath);

}  // namespace pack_atlas
