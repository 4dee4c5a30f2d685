#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays clips, on real time. Without a sound device it is silent and behaves the same.
class AudioSource : public Component {
 public:
  ~AudioSource() override;

  const AudioClip* clip = nullptr;
  bool loop = false;
  /// From 0 to 1; the playing `clip` follows it.
  float volume = 1;
  /// Music goes on when the effects are muted.
  bool isMusic = false;
  /// The sound fades with the distance from the `AudioListener` and ends here.
  std::optional<float> maxDistance;

  /// Plays `clip` from its start, until it ends or the source is switched off.
  void Play();
  void Stop();
  bool IsPlaying() const;
  /// Plays `shot` over whatever else is playing, and to its end whatever becomes of the source.
  void PlayOneShot(const AudioClip* shot, float volumeScale = 1);

  /// The volume that reaches the listener.
  float AudibleVolume() const;

 private:
  void OnDisable() override { Stop(); }

  std::optional<double> endsAt_;
};

/// The place from which sources with a `maxDistance` are heard: the one that was enabled last.
class AudioListener : public Component {
 private:
  void OnEnable() override;
};

}  // namespace engine
