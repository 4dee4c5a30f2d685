// Films the development backend's video advert: a balloon that drifts over passing hills.

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "video_file.h"

namespace {

constexpr int kSeconds = 15;
/// In pixels a frame.
constexpr int kSkySpeed = 1;
constexpr int kHillSpeed = 4;
constexpr double kBobHeight = 22;
constexpr double kSwayWidth = 50;
/// The title drops in during this many seconds.
constexpr double kEntrance = 1.2;

Picture ReadPng(const std::string& path) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&image, path.c_str())) throw std::runtime_error(path);
  image.format = PNG_FORMAT_RGBA;
  Picture picture{static_cast<int>(image.width), static_cast<int>(image.height),
                  std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
  if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
    throw std::runtime_error(path);
  }
  return picture;
}

void Draw(Picture& canvas, const Picture& layer, int left, int top) {
  const int firstX = std::max(-left, 0);
  const int endX = std::min(layer.width, canvas.width - left);
  for (int y = std::max(-top, 0); y < std::min(layer.height, canvas.height - top); ++y) {
    for (int x = firstX; x < endX; ++x) {
      const std::uint8_t* from = &layer.pixels[(y * layer.width + x) * Picture::kChannels];
      std::uint8_t* to = &canvas.pixels[((top + y) * canvas.width + left + x) * Picture::kChannels];
      const int alpha = from[3];
      if (alpha == UINT8_MAX) {
        std::copy_n(from, Picture::kChannels, to);
      } else if (alpha > 0) {
        for (int i = 0; i < 3; ++i) to[i] += (from[i] - to[i]) * alpha / UINT8_MAX;
      }
    }
  }
}

/// For a layer whose right edge continues at its left.
void DrawScrolled(Picture& canvas, const Picture& layer, int offset, int top) {
  for (int left = -(offset % layer.width); left < canvas.width; left += layer.width) {
    Draw(canvas, layer, left, top);
  }
}

void DrawCentred(Picture& canvas, const Picture& layer, double x, double y) {
  Draw(canvas, layer, static_cast<int>(x) - layer.width / 2,
       static_cast<int>(y) - layer.height / 2);
}

void Film(const std::string& layers, int width, int height, const std::string& path) {
  const Picture sky = ReadPng(layers + "/sky.png");
  const Picture hills = ReadPng(layers + "/hills.png");
  const Picture balloon = ReadPng(layers + "/balloon.png");
  const Picture title = ReadPng(layers + "/title.png");
  const bool isWide = width > height;

  VideoFile video(path, width, height);
  Picture canvas{width, height, std::vector<std::uint8_t>(width * height * Picture::kChannels)};
  for (int frame = 0; frame < kSeconds * VideoFile::kFrameRate; ++frame) {
    const double time = static_cast<double>(frame) / VideoFile::kFrameRate;
    const double arrival = 1 - std::pow(1 - std::min(time / kEntrance, 1.0), 3);
    DrawScrolled(canvas, sky, frame * kSkySpeed, (height - sky.height) / 2);
    DrawScrolled(canvas, hills, frame * kHillSpeed, height - hills.height);
    DrawCentred(canvas, balloon, width * (isWide ? 0.76 : 0.5) + kSwayWidth * std::sin(time / 2),
                height * (isWide ? 0.46 : 0.57) + kBobHeight * std::sin(2 * time));
    DrawCentred(canvas, title, width * (isWide ? 0.3 : 0.5),
                std::lerp(-title.height, height * (isWide ? 0.28 : 0.2), arrival));
    video.Add(canvas);
  }
  video.Finish();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc != 5) throw std::runtime_error("usage: make_video LAYER_FOLDER WIDTH HEIGHT FILE");
    Film(argv[1], std::stoi(argv[2]), std::stoi(argv[3]), argv[4]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_video: %s\n", error.what());
    return 1;
  }
}
