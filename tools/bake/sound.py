"""Renders the scores and recipes in assets/sound to Ogg files of even loudness."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np

from . import score
from .jobs import ASSETS, BakeError, Job

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
RATE = 44100
RAW = ["-t", "f32", "-r", str(RATE), "-c", "2"]
LOUDNESS = {"music": -23, "effect": -15}  # LUFS: music over its whole length, an effect at its loudest
MOMENT = RATE // 10  # most effects are over well within the 400 ms that meters usually take
HIGHEST_PEAK = 10 ** (-2 / 20)  # leaves room for the encoder to overshoot
MUSIC_TAIL_SECONDS = 4
SILENCE = 10 ** (-50 / 20)  # of the peak


def jobs(out):
    for source in sorted((ASSETS / "sound").glob("*.score")):
        for sound in score.read_sounds(source):
            target = out / "Sound" / ("BGM" if sound.kind == "music" else "SE") / f"{sound.id}.ogg"
            yield Job(sound.id, bake_sound, (source, sound, target), [Path(score.__file__)], [target])


def _run(command, data=None):
    result = subprocess.run(command, input=data, capture_output=True)
    if result.returncode:
        raise BakeError(f"{command[0]} failed: {result.stderr.decode().strip()}")
    return result.stdout


def _stereo(data):
    return np.frombuffer(data, np.float32).reshape(-1, 2)


def decode(file):
    return _stereo(_run(["sox", str(file), *RAW, "-"]))


def loudness(samples, moment=None):
    """In LUFS, K-weighted: over all the samples, or over the loudest stretch of `moment` of them."""
    size = 1 << (len(samples) + MOMENT).bit_length()
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    shelf = (1 + 10 ** 0.4 * (hertz / 1600) ** 4) / (1 + (hertz / 1600) ** 4)
    weight = np.sqrt(shelf) * hertz**2 / (hertz**2 + 38**2)
    power = sum(np.fft.irfft(np.fft.rfft(channel, size) * weight) ** 2 for channel in samples.T)
    energy = np.cumsum(np.concatenate([[0], power]))
    mean = (energy[moment:] - energy[:-moment]).max() / moment if moment else energy[-1] / len(samples)
    return -0.691 + 10 * np.log10(mean)


def _play(sound, seconds):
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "in.mid"), Path(folder, "out.raw")
        midi.write_bytes(score.midi_of(sound, seconds))
        _run(["fluidsynth", "-niq", "-g", "1", "-C", "0", "-r", str(RATE), "-o", "synth.dynamic-sample-loading=1",
              "-o", "synth.reverb.room-size=0.55", "-o", "synth.reverb.damp=0.4",
              "-T", "raw", "-O", "float", "-F", str(raw), SOUND_FONT, str(midi)])
        return _stereo(raw.read_bytes())


def _mix(sound, seconds):
    layers = [(start, _stereo(_run(["sox", "-R", "-n", *RAW, "-", *effects]))) for start, effects in sound.recipes]
    if sound.parts:
        layers.append((0, _play(sound, seconds)))
    mix = np.zeros((round(seconds * RATE), 2))
    for start, layer in layers:
        place = mix[round(start * RATE):][:len(layer)]
        place += layer[:len(place)]
    if not mix.any():
        raise BakeError("it is silent")
    return mix


def _loop(sound):
    """What still rings at the end is laid over the beginning, so the join cannot be heard."""
    samples, tail = np.split(_mix(sound, sound.loop_seconds + MUSIC_TAIL_SECONDS), [round(sound.loop_seconds * RATE)])
    samples[:len(tail)] += tail
    return samples


def _effect(sound):
    samples = _mix(sound, sound.seconds)
    level = np.abs(samples).max(axis=1)
    heard = np.flatnonzero(level > level.max() * SILENCE)
    samples = samples[heard[0]:heard[-1] + 1]
    fade = len(samples) // 3
    samples[-fade:] *= np.linspace(1, 0, fade)[:, None]
    return samples


def bake_sound(source, sound, target):
    try:
        samples = _loop(sound) if sound.kind == "music" else _effect(sound)
        shortfall = LOUDNESS[sound.kind] + sound.level - loudness(samples, MOMENT if sound.kind == "effect" else None)
        samples *= min(10 ** (shortfall / 20), HIGHEST_PEAK / np.abs(samples).max())
        _run(["sox", "-R", *RAW, "-", "-C", "5", str(target)], samples.astype(np.float32).tobytes())
    except BakeError as error:
        raise BakeError(f"{source}: {sound.id}: {error}") from None
