/*
 * Keeps the mute flag and the played event together in one service, and forwards updates and
 * pauses to the mixer.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/base/service.h"

namespace engine {
namespace {

struct AudioState {
  bool areEffectsMuted = false;
  Event<const AudioClip&> played;
};

}  // namespace

void Audio::SetEffectsMuted(bool isMuted) {
  Service<AudioState>().areEffectsMuted = isMuted;
  // Muting also stops the one-shots in the mixer; unmuting only clears the flag.
  if (isMuted) Service<Mixer>().StopOneShots();
}

bool Audio::AreEffectsMuted() { return Service<AudioState>().areEffectsMuted; }

Event<const AudioClip&>& Audio::Played() { return Service<AudioState>().played; }

void Audio::Update() { Service<Mixer>().Update(); }

void Audio::SetPaused(bool isPaused) { Service<Mixer>().SetPaused(isPaused); }

}  // namespace engine
