/*
 * Plays sounds through SDL_mixer: one piece of music is streamed, while other sounds are decoded
 * whole and played on a fixed set of channels. Play and PlayOneShot lead to Start, which fetches
 * the cached chunk, picks a channel and records its use in voices_. Stop, Update and ChannelFor
 * rely on that record to tell which source, if any, a channel belongs to.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/app/application.h"
#include "engine/assets/assets.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;

/// Leaves room for several sounds at once.
constexpr float kHeadroom = 0.7f;
/// Copies of a clip that start closer together than this would only add up to a louder one.
constexpr double kMinRepeatSeconds = 0.04;
constexpr int kMaxCopies = 4;

// Full volume gives 1 * 0.7 * 128 = 89.6, cut to level 89.
int ToLevel(float volume) { return Truncate(Clamp01(volume) * kHeadroom * MIX_MAX_VOLUME); }

std::string PathOf(const AudioClip& clip) { return Assets::PathOf(clip.address).value_or(""); }

}  // namespace

Mixer::Mixer() {
  if (!Application::Current().Options().hasSound) return;
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  isOpen_ = hasDriver && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) == 0;
  if (isOpen_) {
    Mix_AllocateChannels(kChannelCount);
    return;
  }
  Log("playing without sound: {}", SDL_GetError());
  // Undoes the half that succeeded when there is a driver but the device did not open; the
  // destructor does nothing while isOpen_ is false.
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::~Mixer() {
  if (!isOpen_) return;
  // Music and chunks have to be freed while the mixer is still open, so closing comes after them.
  EndStream();
  for (const auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Play(const AudioSource& source) {
  // Music that cannot have the stream, because another source holds it or the file does not load,
  // falls through to an ordinary channel.
  if (!isOpen_ || (source.isMusic && Stream(source))) return;
  Start(*source.clip, &source, source.AudibleVolume());
}

void Mixer::Stop(const AudioSource& source) {
  if (streamSource_ == &source) EndStream();
  for (int channel = 0; channel < kChannelCount; ++channel) {
    if (voices_[channel].source != &source) continue;
    Mix_HaltChannel(channel);
    voices_[channel] = {};
  }
}

void Mixer::PlayOneShot(const AudioClip& clip, float volume) {
  if (!isOpen_) return;
  // Looks at sources' voices as well as one-shots: a repeat 0.03 seconds after the last start is
  // dropped, one after 0.05 seconds is played.
  for (const Voice& voice : voices_) {
    const double age = Time::Elapsed(Clock::Real) - voice.startedAt;
    if (voice.clip == &clip && age < kMinRepeatSeconds) return;
  }
  Start(clip, nullptr, volume);
}

void Mixer::StopOneShots() {
  for (int channel = 0; channel < kChannelCount; ++channel) {
    if (voices_[channel].clip && !voices_[channel].source) Mix_HaltChannel(channel);
  }
}

void Mixer::Update() {
  if (!isOpen_) return;
  // Volumes are worked out afresh here, so muting, distance and changes to `volume` reach sounds
  // already playing. One-shots have no source and keep the level they started with.
  if (streamSource_) Mix_VolumeMusic(ToLevel(streamSource_->AudibleVolume()));
  for (int channel = 0; channel < kChannelCount; ++channel) {
    const Ref<const AudioSource>& source = voices_[channel].source;
    if (source) Mix_Volume(channel, ToLevel(source->AudibleVolume()));
  }
}

void Mixer::SetPaused(bool isPaused) {
  constexpr int kAllChannels = -1;
  if (!isOpen_) return;
  if (isPaused) {
    Mix_Pause(kAllChannels);
    Mix_PauseMusic();
  } else {
    Mix_Resume(kAllChannels);
    Mix_ResumeMusic();
  }
}

bool Mixer::Stream(const AudioSource& source) {
  // A replay is not blocked by its own stream, since AudioSource::Play stops the source first.
  if (streamSource_) return false;
  // The reference also reads as empty once its source is gone, so a stream may be left over and is
  // freed before the next is loaded.
  EndStream();
  stream_ = Mix_LoadMUS(PathOf(*source.clip).c_str());
  if (!stream_) return false;
  streamSource_ = source;
  Mix_VolumeMusic(ToLevel(source.AudibleVolume()));
  Mix_PlayMusic(stream_, source.loop ? kForever : 1);
  return true;
}

void Mixer::EndStream() {
  if (stream_) Mix_FreeMusic(std::exchange(stream_, nullptr));
  streamSource_ = nullptr;
}

/// The oldest copy of a clip that has too many, else a free channel, else the oldest one-shot.
int Mixer::ChannelFor(const AudioClip& clip) const {
  int free = kNoChannel;
  int oldest = kNoChannel;
  int oldestCopy = kNoChannel;
  int copies = 0;
  const auto older = [this](int best, int channel) {
    // The test for kNoChannel comes first, as -1 must not be used as an index.
    return best == kNoChannel || voices_[channel].startedAt < voices_[best].startedAt ? channel
                                                                                      : best;
  };
  for (int channel = 0; channel < kChannelCount; ++channel) {
    if (!Mix_Playing(channel)) {
      free = channel;
    } else if (!voices_[channel].source) {
      oldest = older(oldest, channel);
      if (voices_[channel].clip != &clip) continue;
      oldestCopy = older(oldestCopy, channel);
      ++copies;
    }
  }
  // With four one-shot copies playing, a fifth replaces the oldest even if channels are free. The
  // result is kNoChannel when sources hold every channel.
  if (copies >= kMaxCopies) return oldestCopy;
  return free != kNoChannel ? free : oldest;
}

void Mixer::Start(const AudioClip& clip, const AudioSource* source, float volume) {
  Mix_Chunk* chunk = Decoded(clip);
  const int channel = ChannelFor(clip);
  if (!chunk || channel == kNoChannel) return;
  voices_[channel] = {&clip, source, Time::Elapsed(Clock::Real)};
  // A channel keeps the level of its previous sound, so the new one is set before playback starts.
  Mix_Volume(channel, ToLevel(volume));
  // Here the number counts repeats, so 0 plays once; Mix_PlayMusic counts the plays themselves and
  // takes 1 for that.
  Mix_PlayChannel(channel, chunk, source && source->loop ? kForever : 0);
}

Mix_Chunk* Mixer::Decoded(const AudioClip& clip) {
  // The entry starts as null and stays so if loading fails, so a broken clip is tried and reported
  // once.
  const auto [entry, isNew] = chunks_.try_emplace(&clip);
  if (!isNew) return entry->second;
  entry->second = Mix_LoadWAV(PathOf(clip).c_str());
  if (!entry->second) ReportFailure(fmt::format("{}: {}", clip.address, SDL_GetError()));
  return entry->second;
}

}  // namespace engine
