/*
 * Plays music and sound effects and keeps the player's audio and vibration switches in the
 * preferences. Music has one source whose volume is faded, single effects share another, and a
 * looping effect gets a source of its own, listed under its clip so that it can be stopped or
 * faded later. Clips named by id are loaded asynchronously and reach the player through a
 * callback. Initialize must run before anything that touches the sources.
 */
#include "core/audio/audio_manager.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/preferences.h"

namespace game {
namespace {

constexpr std::string_view kMusicKey = "music_audio";
constexpr std::string_view kSfxKey = "sfx_audio";
constexpr std::string_view kVibrationKey = "vibration_audio";
constexpr float kFadeSeconds = 1;

// A switch that was never saved counts as on.
bool IsOn(std::string_view key) { return Preferences::GetInt(key, 1) == 1; }

void LoadClip(std::string address, AudioManager::ClipCallback onLoaded) {
  // The loader owns its address, since the caller's string may be gone by the time it runs.
  Assets::LoadAsync<const AudioClip*>(
      [address = std::move(address)] { return AudioClip::Load(address); }, std::move(onLoaded));
}

void Discard(AudioSource& loop) {
  loop.Stop();
  loop.Object().Destroy();
}

}  // namespace

void AudioManager::Initialize() {
  sfxSource_ = AddSource("SFXSource");
  musicSource_ = AddSource("MusicSource");
  musicSource_->isMusic = true;
  musicSource_->clip = defaultMusic;
  musicSource_->loop = true;
  // Remembers the volume before any fade changes it; SetMusic fades back to this value.
  originVol_ = musicSource_->volume;
  if (Music()) musicSource_->Play();
  // Loops would otherwise play on into the next scene.
  Scenes::Loaded().AddListener(*this, [this](const std::string&) { StopAllSfx(); });
}

AudioSource& AudioManager::AddSource(std::string name) {
  return Object()
      .Instantiate(std::move(name), [](SceneObject& object) { object.Add<AudioSource>(); })
      .Get<AudioSource>();
}

bool AudioManager::Music() { return IsOn(kMusicKey); }

bool AudioManager::SFX() { return IsOn(kSfxKey); }

bool AudioManager::Vibration() { return IsOn(kVibrationKey); }

void AudioManager::SetMusic(bool isOn) {
  Preferences::SetInt(kMusicKey, isOn);
  if (!isOn) return FadeAndStopMusic();
  // Music that is still fading out has not stopped yet, so it continues from its place and only
  // the volume turns round.
  if (!musicSource_->IsPlaying()) musicSource_->Play();
  FadeMusic(originVol_, Ease::InQuad);
}

void AudioManager::SetSFX(bool isOn) {
  Preferences::SetInt(kSfxKey, isOn);
  // Loops are faded and not stopped, so switching effects on again brings back those still
  // running.
  FadeLoops(isOn ? 1 : 0);
}

void AudioManager::SetVibration(bool isOn) { Preferences::SetInt(kVibrationKey, isOn); }

void AudioManager::GetSoundByAddress(std::string_view id, ClipCallback onLoadComplete) {
  LoadClip(fmt::format("Sound/{}.ogg", id), std::move(onLoadComplete));
}

void AudioManager::GetSoundCharacterFootstepByAddress(std::string_view id,
                                                      ClipCallback onLoadComplete) {
  LoadClip(fmt::format("Sound/CharacterFootsteps/{}.wav", id), std::move(onLoadComplete));
}

void AudioManager::GetSoundEnemyFootstepByAddress(std::string_view id,
                                                  ClipCallback onLoadComplete) {
  LoadClip(fmt::format("Sound/MediumMonsterFootsteps/{}.wav", id), std::move(onLoadComplete));
}

void AudioManager::PlaySfx(const AudioClip* clip, bool isLoop, float duration) {
  if (!clip || !SFX()) return;
  // A single shot ends by itself and needs no entry in the list.
  if (!isLoop) return sfxSource_->PlayOneShot(clip);

  AudioSource& copy = AddSource("SFXLoop");
  copy.clip = clip;
  copy.loop = true;
  copy.Play();
  // A loop that ended by its timer leaves its entry behind, so dead entries are dropped before a
  // new one is added.
  std::erase_if(sfxList_, [](const auto& entry) { return !entry.second; });
  sfxList_.emplace(clip, copy);
  if (duration <= 0) return;
  // Rounds the time down to whole repeats, so the loop does not break off inside the clip: 5
  // seconds of a 2 second clip last 4.
  DelayedCall(copy, std::floor(duration / clip->length) * clip->length, [&copy] { Discard(copy); });
}

void AudioManager::StopSfx(const AudioClip* clip) {
  // Loops returns a list of its own, so discarding sources does not disturb the iteration.
  for (AudioSource* loop : Loops()) {
    if (loop->clip == clip) Discard(*loop);
  }
  sfxList_.erase(clip);
}

void AudioManager::StopAllSfx() {
  for (AudioSource* loop : Loops()) Discard(*loop);
  sfxList_.clear();
}

void AudioManager::SetSfxVolume(float amount) {
  // Takes effect at once and reaches only loops that are already running.
  for (AudioSource* loop : Loops()) loop->volume = amount;
}

void AudioManager::PlayMusic(const AudioClip* clip, bool isLoop) {
  // Asking for the current clip again neither restarts nor fades it.
  if (musicSource_->clip == clip) return;
  musicSource_->clip = clip;
  musicSource_->loop = isLoop;
  // With music off the clip is still stored, so switching it on later plays the latest choice.
  Music() ? musicSource_->Play() : musicSource_->Stop();
  musicSource_->volume = 0;
  // Starting this fade also cancels a pending stop, which would otherwise silence the new clip.
  FadeMusic(1, Ease::OutQuad);
}

// Leaves the saved switches alone, because RestoreVolume reads them to decide what becomes audible
// again.
void AudioManager::ForceMuteAll() {
  FadeAndStopMusic();
  FadeLoops(0);
}

void AudioManager::RestoreVolume() {
  SetSFX(SFX());
  SetMusic(Music());
}

std::vector<AudioSource*> AudioManager::Loops() const {
  std::vector<AudioSource*> loops;
  for (const auto& [clip, source] : sfxList_) {
    // Sources destroyed in the meantime are left out, so callers may use the pointers unchecked,
    // but only right away.
    if (source) loops.push_back(source.Get());
  }
  return loops;
}

void AudioManager::FadeLoops(float volume) {
  for (AudioSource* loop : Loops()) TweenField(*loop, loop->volume, volume, kFadeSeconds);
}

// A new fade replaces the last, and with it a stop that was to follow.
void AudioManager::FadeMusic(float volume, Ease ease) {
  // Two running fades would both write the same volume.
  musicFade_.Kill();
  musicFade_ = TweenField(*musicSource_, musicSource_->volume, volume, kFadeSeconds)
                   .SetEase(ease)
                   .SetClock(Clock::Real);
}

void AudioManager::FadeAndStopMusic() {
  FadeMusic(0, Ease::OutQuad);
  // The stop hangs on the fade just started, so it must be attached after FadeMusic has replaced
  // the old one.
  musicFade_.OnComplete(*this, [this] { musicSource_->Stop(); });
}

void PlaySound(std::string_view id) {
  AudioManager& audio = AudioManager::Instance();
  AudioManager::GetSoundByAddress(
      id, {audio, [&audio](const AudioClip* clip) { audio.PlaySfx(clip); }});
}

void PlaySound(std::string_view id, AudioSource& source) {
  AudioManager::GetSoundByAddress(id, PlayOn(source));
}

AudioManager::ClipCallback PlayOn(AudioSource& source) {
  const auto play = [&source](const AudioClip* clip) {
    // The switch is read when the clip arrives, not when it was asked for, so turning effects off
    // during loading keeps it silent.
    if (clip && AudioManager::SFX()) source.PlayOneShot(clip);
  };
  return {source, play};
}

}  // namespace game
