#pragma once

#include <array>
#include <map>

#include "engine/audio/audio_source.h"

struct Mix_Chunk;
// SDL_mixer's own name for its music, which a forward declaration has to repeat.
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier)

namespace engine {

/// The sound device and its channels. For the audio's own sources only; without a device every call
/// does nothing.
class Mixer {
 public:
  Mixer();
  ~Mixer();

  void Play(const AudioSource& source);
  void Stop(const AudioSource& source);
  void PlayOneShot(const AudioClip& clip, float volume);
  void StopOneShots();
  /// Brings the channels' volumes into line with their sources'.
  void Update();
  void SetPaused(bool isPaused);

 private:
  static constexpr int kChannelCount = 24;
  static constexpr int kNoChannel = -1;

  /// What a channel was last given. A one-shot has no source.
  struct Voice {
    const AudioClip* clip = nullptr;
    Ref<const AudioSource> source;
    double startedAt = 0;
  };

  bool Stream(const AudioSource& source);
  void EndStream();
  int ChannelFor(const AudioClip& clip) const;
  void Start(const AudioClip& clip, const AudioSource* source, float volume);
  Mix_Chunk* Decoded(const AudioClip& clip);

  bool isOpen_ = false;
  std::array<Voice, kChannelCount> voices_;
  std::map<const AudioClip*, Mix_Chunk*> chunks_;
  /// One piece of music is decoded as it plays, which spares the start a long wait.
  _Mix_Music* stream_ = nullptr;
  Ref<const AudioSource> streamSource_;
};

}  // namespace engine
