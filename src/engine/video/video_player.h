#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace engine {

class Image;
class VideoDecoder;

/// Shows a video in an image, in real time and without sound. The last picture stays.
class VideoPlayer final : public Component {
 public:
  explicit VideoPlayer(Image& screen);
  ~VideoPlayer() override;

  /// A file that cannot be played is logged and shows nothing.
  void Play(const std::string& path);
  bool IsPlaying() const { return nextTime_.has_value(); }

 private:
  void Update() override;

  Ref<Image> screen_;
  std::unique_ptr<VideoDecoder> decoder_;
  double position_ = 0;
  /// When the picture that the decoder holds is due.
  std::optional<double> nextTime_;
};

}  // namespace engine
