#!/usr/bin/env python3
"""Synthesises the effects and the music from the recipes in assets/sound.

The recipes are described in docs/content.md. The same recipes always give the same files.
"""

import argparse
import array
import contextlib
import itertools
import json
import math
import operator
import random
import re
import subprocess
import sys
from pathlib import Path

RECIPES = Path(__file__).resolve().parent.parent / "assets" / "sound"
RATE = 44100
PEAK_CEILING_DB = -3
# The ear judges a short sound by its loudest tenth of a second, so effects are levelled by that.
LOUDNESS_SECONDS = 0.1
# An envelope has fallen by this much, as a power of e, when its sound ends.
DEFAULT_DECAY = 5
DEFAULT_ATTACK_SECONDS = 0.003
RELEASE_SECONDS = 0.015
# Longer than the reverb rings.
REVERB_LEAD_SECONDS = 4
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class RecipeError(Exception):
    """A recipe that cannot be synthesised."""


@contextlib.contextmanager
def reading(place):
    """Names the file or the entry in any error that a faulty recipe causes."""
    try:
        yield
    except KeyError as error:
        raise RecipeError(f"{place}: {error} is missing") from error
    except (RecipeError, TypeError, ValueError) as error:
        raise RecipeError(f"{place}: {error}") from error


def load(name):
    return json.loads((RECIPES / name).read_text(encoding="utf-8"))


def sample_count(seconds):
    return round(seconds * RATE)


def amplitude(decibels):
    return 10 ** (decibels / 20)


def frequency(note):
    """The pitch in hertz of a name such as "A4" or "F#5"."""
    match = re.fullmatch(r"([A-G])(#?)(\d)", note)
    if not match:
        raise RecipeError(f'"{note}" is not a note')
    letter, sharp, octave = match.groups()
    semitones_above_a4 = SEMITONES[letter] + len(sharp) - 9 + 12 * (int(octave) - 4)
    return 440 * 2 ** (semitones_above_a4 / 12)


def glide(points, count):
    """One frequency a sample, sliding evenly through the points."""
    if len(points) == 1:
        return [points[0]] * count
    values = []
    for index in range(count):
        leg, share = divmod(index * (len(points) - 1) / count, 1)
        start, end = points[int(leg)], points[int(leg) + 1]
        values.append(start * (end / start) ** share)
    return values


def shape(samples, recipe):
    """Applies the attack, the decay and a short release, so that neither end clicks."""
    count = len(samples)
    attack = max(1, sample_count(recipe.get("attack", DEFAULT_ATTACK_SECONDS)))
    fall = math.exp(-recipe.get("decay", DEFAULT_DECAY) / max(1, count - attack))
    envelope = [(index / attack) ** 2 for index in range(attack)]
    envelope += [fall**index for index in range(count - attack)]
    release = min(count, sample_count(recipe.get("release", RELEASE_SECONDS)))
    for index in range(release):
        envelope[count - 1 - index] *= index / release
    return list(map(operator.mul, samples, envelope))


def tone(pitches, seconds, instrument):
    """The instrument's partials over a sliding pitch, each dying away at its own rate."""
    count = sample_count(seconds)
    phases = list(itertools.accumulate(math.tau * hertz / RATE for hertz in glide(pitches, count)))
    samples = [0.0] * count
    for ratio, gain, damping in instrument["partials"]:
        if ratio * max(pitches) >= RATE / 2:
            continue
        fall = math.exp(-damping / RATE)
        for index, phase in enumerate(phases):
            samples[index] += gain * math.sin(ratio * phase)
            gain *= fall
    return samples


def band_pass(samples, centres, sharpness):
    """A state-variable filter, which stays stable while its centre slides."""
    low = band = 0.0
    filtered = []
    for sample, centre in zip(samples, centres):
        tuning = math.tan(math.pi * centre / RATE)
        output = (band + tuning * (sample - low)) / (1 + tuning * (tuning + 1 / sharpness))
        band = 2 * output - band
        low += 2 * tuning * output
        filtered.append(output)
    return filtered


def noise(centres, seconds, sharpness, dice):
    """A band of noise with a peak of 1. It is filtered twice, which takes the hiss out."""
    count = sample_count(seconds)
    sweep = glide(centres, count)
    white = [dice.uniform(-1, 1) for _ in range(count)]
    samples = band_pass(band_pass(white, sweep, sharpness), sweep, sharpness)
    return scaled(samples, 1 / peak(samples))


def peak(samples):
    return max(max(samples), -min(samples))


def scaled(samples, gain):
    return [sample * gain for sample in samples]


def mix_into(track, samples, start):
    """Adds the samples to the track, which grows if they outlast it."""
    end = start + len(samples)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = map(operator.add, track[start:end], samples)


def levelled(samples, decibels, window):
    """Brings the RMS of the loudest window to a level, as far as the peak ceiling allows."""
    energy = [0.0, *itertools.accumulate(sample * sample for sample in samples)]
    loudest = max(map(operator.sub, energy[window:], energy), default=energy[-1])
    gain = amplitude(decibels) / math.sqrt(loudest / window)
    return scaled(samples, min(gain, amplitude(PEAK_CEILING_DB) / peak(samples)))


def render_layer(layer, transpose, instruments, dice):
    def hertz(pitches):
        return [transpose * (frequency(p) if isinstance(p, str) else p) for p in pitches]

    if "noise" in layer:
        samples = noise(hertz(layer["noise"]), layer["length"], layer.get("sharpness", 1), dice)
        recipe = layer
    else:
        instrument = instruments[layer.get("instrument", "sine")]
        samples = tone(hertz(layer["tone"]), layer["length"], instrument)
        recipe = instrument | layer
    return scaled(shape(samples, recipe), layer.get("gain", 1))


def render_effect(name, effect, transpose, instruments):
    dice = random.Random(name)
    track = []
    for layer in effect["layers"]:
        for start in layer.get("at", [0]):
            samples = render_layer(layer, transpose, instruments, dice)
            mix_into(track, samples, sample_count(start))
    return levelled(track, effect["level"], sample_count(LOUDNESS_SECONDS))


def read_bar(bar, beats_per_bar):
    """Yields (beat, note, beats) for a bar such as "C4+E4:2 -:1 G4:1"."""
    beat = 0
    for step in bar.split():
        chord, beats = step.split(":")
        if chord != "-":
            yield from ((beat, note, float(beats)) for note in chord.split("+"))
        beat += float(beats)
    if beat != beats_per_bar:
        raise RecipeError(f'the bar "{bar}" has {beat} beats')


def play_voice(track, voice, score, instrument):
    beat_seconds = 60 / score["tempo"]
    played = {}
    for number, bar in zip(range(score["bars"]), itertools.cycle(voice["bars"])):
        for beat, note, beats in read_bar(bar, score["beatsPerBar"]):
            key = (note, voice.get("ring") or beats * beat_seconds + voice.get("overlap", 0))
            if key not in played:
                samples = shape(tone([frequency(note)], key[1], instrument), instrument)
                played[key] = scaled(samples, voice["gain"])
            start = (number * score["beatsPerBar"] + beat) * beat_seconds
            mix_into(track, played[key], sample_count(start))


def render_music(score, instruments):
    """One turn of the loop. What rings on past the last bar is heard under the first."""
    count = sample_count(score["bars"] * score["beatsPerBar"] * 60 / score["tempo"])
    track = [0.0] * count
    for name, voice in score["voices"].items():
        with reading(name):
            play_voice(track, voice, score, instruments[voice["instrument"]])
    loop = track[:count]
    mix_into(loop, track[count:], 0)
    return levelled(loop, score["level"], count)


def write(path, samples, sox_effects=()):
    path.parent.mkdir(parents=True, exist_ok=True)
    source = ["-t", "f32", "-r", str(RATE), "-c", "1", "-"]
    encoding = ["-b", "16"] if path.suffix == ".wav" else ["-C", "5"]
    command = ["sox", "-R", *source, *encoding, str(path), *sox_effects]
    subprocess.run(command, input=array.array("f", samples).tobytes(), check=True)


def write_effects(folder, effects, instruments):
    for name, effect in effects.items():
        with reading(name):
            for file, transpose in effect.get("takes", {f"{name}.ogg": 1}).items():
                write(folder / file, render_effect(file, effect, transpose, instruments))


def write_music(folder, score, instruments):
    """The loop's end is played first and cut off again, so that the reverb has no seam."""
    loop = render_music(score, instruments)
    lead = sample_count(REVERB_LEAD_SECONDS)
    reverb = ["channels", "2", "reverb", str(score["reverb"]), "trim", f"{lead}s"]
    write(folder / "Music.ogg", loop[-lead:] + loop, reverb)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out_dir", type=Path, help="the folder that receives the sound files")
    folder = parser.parse_args().out_dir.resolve()
    try:
        with reading("instruments.json"):
            instruments = load("instruments.json")
        with reading("effects.json"):
            write_effects(folder, load("effects.json"), instruments)
        with reading("music.json"):
            write_music(folder, load("music.json"), instruments)
    except (RecipeError, OSError, subprocess.CalledProcessError) as error:
        sys.exit(f"make_sounds: {error}")


if __name__ == "__main__":
    main()
