#pragma once

#include <string>
#include <vector>

#include "sheet.h"

namespace pack_atlas {

/// One texture of an atlas. Measures are art pixels.
class Page {
 public:
  static constexpr int kSize = 2048;

  /// Takes as many of `waiting` as fit; throws when none does.
  Page(std::string name, std::vector<const Cutout*>& waiting);

  /// Writes `<name>@<density>x.png`; the density is 1 or `kDensity`.
  void Write(const std::string& folder, int density) const;
  /// The page's entry in the index, as JSON.
  std::string Describe() const;

 private:
  struct Placed {
    const Cutout* sprite;
    Box area;
  };

  std::string name_;
  int height_ = 0;
  std::vector<Placed> placed_;
};

}  // namespace pack_atlas
