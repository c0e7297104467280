"""Measures the baked sounds as the game plays them, and fails if they are out of line.

python3 -m tools.sound_levels build/assets
"""

import csv
import sys
from pathlib import Path

import numpy as np

from .bake.sound import MOMENT, RATE, decode, loudness

HIGHEST_PEAK = -0.5  # dBFS
WIDEST_SPREAD = 9  # LU between the softest effect and the loudest
LEAST_LEAD = 3  # LU by which even the softest effect stands above the music
SHORTEST_MUSIC = 60  # seconds
TILES = [f"tile_{number}" for number in range(1, 11)]  # each tile of a drag a step up the scale


def clicks_when_looped(samples):
    """Whether the step from the last sample to the first stands out among the steps around it."""
    steps = np.abs(np.diff(np.concatenate([samples[-MOMENT:], samples[:MOMENT]]), axis=0)).max(axis=1)
    return steps[MOMENT - 1] >= steps.max()


def pitch(samples):
    """The strongest frequency at the start of a sound, in hertz."""
    start = samples[: RATE // 4].mean(axis=1)
    spectrum = np.abs(np.fft.rfft(start * np.hanning(len(start)), 1 << 16))
    return np.fft.rfftfreq(1 << 16, 1 / RATE)[spectrum.argmax()]


def main(assets):
    faults, music, effects, pitches = [], [], [], {}
    print(f"{'sound':16} seconds   LUFS   peak")
    with open(Path(assets, "tables/DT_KX_Sound.sound.tsv"), encoding="utf-8") as table:
        rows = list(csv.DictReader(table, delimiter="\t"))
    for row in rows:
        name, is_music = row["filename"], row["category"] == "BGM"
        samples = decode(Path(assets, "Sound", "BGM" if is_music else "SE", f"{name}.ogg")) * float(row["volume"])
        level, peak = loudness(samples, None if is_music else MOMENT), 20 * np.log10(np.abs(samples).max())
        (music if is_music else effects).append(level)
        if name in TILES:
            pitches[name] = pitch(samples)
        print(f"{name:16} {len(samples) / RATE:7.2f} {level:6.1f} {peak:6.1f}")
        if peak > HIGHEST_PEAK:
            faults.append(f"{name} clips")
        if is_music and len(samples) < SHORTEST_MUSIC * RATE:
            faults.append(f"{name} is too short")
        if is_music and clicks_when_looped(samples):
            faults.append(f"{name} clicks where it loops")
    heard = [pitches.get(name, 0) for name in TILES]
    print("tiles (Hz):", " ".join(f"{hertz:.0f}" for hertz in heard))
    if any(higher <= lower for lower, higher in zip(heard, heard[1:])):
        faults.append("the tiles do not climb a scale")
    if max(effects) - min(effects) > WIDEST_SPREAD:
        faults.append("the effects are too uneven")
    if min(effects) - max(music) < LEAST_LEAD:
        faults.append("the music covers the softest effect")
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main(*sys.argv[1:])
