#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/singleton.h"
#include "engine/tween/tween.h"

namespace engine {
struct AudioClip;
}

namespace game {

/// Plays the music and the effects, and keeps the player's sound settings.
class AudioManager : public Singleton<AudioManager> {
 public:
  /// Receives no clip when there is none of that id.
  using ClipCallback = Callback<const AudioClip*>;

  AudioManager() { isPersistent = true; }

  const AudioClip* defaultMusic = nullptr;

  void Initialize();

  static bool Music();
  static bool SFX();
  static bool Vibration();
  void SetMusic(bool isOn);
  void SetSFX(bool isOn);
  static void SetVibration(bool isOn);

  static void GetSoundByAddress(std::string_view id, ClipCallback onLoadComplete);
  static void GetSoundCharacterFootstepByAddress(std::string_view id, ClipCallback onLoadComplete);
  static void GetSoundEnemyFootstepByAddress(std::string_view id, ClipCallback onLoadComplete);

  /// A loop plays for as many whole laps as fit into `duration`, or with 0 until it is stopped.
  void PlaySfx(const AudioClip* clip, bool isLoop = false, float duration = 0);
  void PlayOneShot(const AudioClip* clip) { PlaySfx(clip); }
  // These three concern the loops only.
  void StopSfx(const AudioClip* clip);
  void StopAllSfx();
  void SetSfxVolume(float amount);

  void PlayMusic(const AudioClip* clip, bool isLoop);
  /// Fades the music and the loops out, leaving the settings as they are.
  void ForceMuteAll();
  void RestoreVolume();

  const std::type_info& GetManagerType() const { return typeid(*this); }

 private:
  AudioSource& AddSource(std::string name);
  std::vector<AudioSource*> Loops() const;
  void FadeLoops(float volume);
  void FadeMusic(float volume, Ease ease);
  void FadeAndStopMusic();

  Ref<AudioSource> sfxSource_;
  Ref<AudioSource> musicSource_;
  std::multimap<const AudioClip*, Ref<AudioSource>> sfxList_;
  float originVol_ = 1;
  Tween musicFade_;
};

/// Loads the effect `id` and plays it once.
void PlaySound(std::string_view id);
/// The same on an object's own source.
void PlaySound(std::string_view id, AudioSource& source);
/// Plays the clip that it is given once on `source`.
AudioManager::ClipCallback PlayOn(AudioSource& source);

}  // namespace game
