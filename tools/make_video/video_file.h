#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

/// Red, green, blue and alpha, top row first.
struct Picture {
  static constexpr int kChannels = 4;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

/// Writes pictures into an MP4 file. What fails throws.
class VideoFile {
 public:
  static constexpr int kFrameRate = 24;

  VideoFile(const std::string& path, int width, int height);
  VideoFile(const VideoFile&) = delete;
  VideoFile& operator=(const VideoFile&) = delete;
  ~VideoFile();

  void Add(const Picture& picture);
  void Finish();

 private:
  void Encode(const AVFrame* frame);

  AVFormatContext* file_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* converter_ = nullptr;
  int frameCount_ = 0;
};
