/*
 * Turns a component's clip, volume and position into calls on the Mixer. The end of a clip is
 * reckoned from its length and the real-time clock, not asked of the device, so IsPlaying answers
 * alike with and without sound.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/base/service.h"

namespace engine {
namespace {

/// The share of its distance within which a source is heard in full.
constexpr float kNearShare = 0.5f;

struct Hearing {
  Ref<AudioListener> listener;
};

}  // namespace

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Play() {
  Stop();
  if (!clip) return;
  endsAt_ = Time::Elapsed(Clock::Real) + clip->length;
  Service<Mixer>().Play(*this);
  Audio::Played()(*clip);
}

void AudioSource::Stop() {
  // Empties endsAt_ in the same step, so the mixer is told once, however often Stop follows a
  // Play.
  if (std::exchange(endsAt_, std::nullopt)) Service<Mixer>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
  return endsAt_ && (loop || Time::Elapsed(Clock::Real) < *endsAt_);
}

void AudioSource::PlayOneShot(const AudioClip* shot, float volumeScale) {
  const float audible = AudibleVolume() * volumeScale;
  if (!shot || audible <= 0) return;
  Service<Mixer>().PlayOneShot(*shot, audible);
  Audio::Played()(*shot);
}

float AudioSource::AudibleVolume() const {
  if (!isMusic && Audio::AreEffectsMuted()) return 0;
  const Ref<AudioListener>& listener = Service<Hearing>().listener;
  if (!maxDistance || !listener) return volume;
  const float share = Distance(Position(), listener->Position()) / *maxDistance;
  // With a maxDistance of 10 the volume is full up to 5, half at 7.5 and zero from 10 on.
  return volume * Clamp01((1 - share) / (1 - kNearShare));
}

void AudioListener::OnEnable() { Service<Hearing>().listener = this; }

}  // namespace engine
