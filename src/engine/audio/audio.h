#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"

namespace engine {

/// What holds for all sound.
class Audio {
 public:
  /// Silences every source that is not music.
  static void SetEffectsMuted(bool isMuted);
  static bool AreEffectsMuted();

  /// Raised for each clip that is started, except for one-shots that nobody could hear.
  static Event<const AudioClip&>& Played();

 private:
  friend class Application;
  static void Update();
  static void SetPaused(bool isPaused);
};

}  // namespace engine
