#include "engine/video/video_player.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "engine/video/video_decoder.h"

namespace engine {
namespace {

/// After a pause or a stall the video goes on where it was.
constexpr float kLongestStep = 0.1f;
/// Bounds the work of one frame, whatever times the file gives its pictures.
constexpr int kMostPicturesAFrame = 4;

}  // namespace

VideoPlayer::VideoPlayer(Image& screen) : screen_(screen) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play(const std::string& path) {
  position_ = 0;
  nextTime_.reset();
  try {
    decoder_ = std::make_unique<VideoDecoder>(path);
    nextTime_ = decoder_->Advance();
  } catch (const std::runtime_error& error) {
    LogError("Cannot play {}: {}", path, error.what());
  }
}

void VideoPlayer::Update() {
  position_ += std::min(Time::Delta(Clock::Real), kLongestStep);
  for (int i = 0; i < kMostPicturesAFrame && nextTime_ && *nextTime_ <= position_; ++i) {
    screen_->picture = std::make_shared<Bitmap>(decoder_->Picture());
    screen_->SetEnabled(true);
    nextTime_ = decoder_->Advance();
  }
}

}  // namespace engine
