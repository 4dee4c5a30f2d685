#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/texture.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace engine {

/// Reads the pictures of an MP4 or WebM file, one after another.
class VideoDecoder {
 public:
  /// Throws when the file holds no video that can be played.
  explicit VideoDecoder(const std::string& path);

  /// Moves on to the next picture and tells when it is due, in seconds from the first. None at the
  /// end, which is also where a damaged file stops making sense.
  std::optional<double> Advance();
  /// The picture that `Advance` has reached last.
  Bitmap Picture();

 private:
  struct Release {
    void operator()(AVCodecContext* codec) const;
    void operator()(AVFormatContext* file) const;
    void operator()(AVFrame* frame) const;
    void operator()(AVPacket* packet) const;
    void operator()(SwsContext* converter) const;
  };
  template <class T>
  using Owned = std::unique_ptr<T, Release>;

  void OpenFile(const std::string& path);
  void OpenCodec();
  /// Gives the codec its next packet, or tells it that there is none.
  bool Feed();

  Owned<AVFormatContext> file_;
  Owned<AVCodecContext> codec_;
  Owned<AVPacket> packet_;
  Owned<AVFrame> frame_;
  Owned<SwsContext> converter_;
  int stream_ = -1;
  std::optional<double> firstTime_;
};

}  // namespace engine
