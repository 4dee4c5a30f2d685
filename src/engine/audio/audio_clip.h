#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A packaged Ogg Vorbis or WAV file. It lasts as long as the application.
struct AudioClip {
  /// The clip at an asset address such as "Sound/pop.ogg". None when it is missing or no sound,
  /// which is a counted failure.
  static const AudioClip* Load(std::string_view address);

  std::string address;
  /// In seconds.
  float length = 0;
};

}  // namespace engine
