#pragma once

namespace game {

/// Something that comes and goes with the plot of land under it.
class IActiveWithGround {
 public:
  virtual void ActivewGround() = 0;
  /// The plot has just been opened.
  virtual void FirstActive() = 0;
  virtual void DeactivatewGround() = 0;

 protected:
  ~IActiveWithGround() = default;
};

}  // namespace game
