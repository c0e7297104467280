"""Reads the scores and recipes in assets/sound, whose README describes the notation, and writes MIDI."""

import re
import struct
from dataclasses import dataclass, field
from itertools import cycle, islice

from .jobs import BakeError
from .tables import lines_of

# General MIDI programs, from 0.
INSTRUMENTS = {
    "piano": 0, "electric_piano": 4, "celesta": 8, "glockenspiel": 9, "music_box": 10, "vibraphone": 11,
    "marimba": 12, "xylophone": 13, "guitar": 24, "bass": 32, "pizzicato": 45, "harp": 46, "timpani": 47,
    "strings": 49, "voice": 53, "trumpet": 56, "horn": 60, "clarinet": 71, "flute": 73, "ocarina": 79,
    "pad": 89, "kalimba": 108, "woodblock": 115, "drums": 0,
}
DRUMS = {"kick": 36, "rim": 37, "clap": 39, "tambourine": 54, "splash": 55, "bongo": 61, "shaker": 70, "triangle": 81}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
DRUM_CHANNEL = 9
TICKS = 480  # a beat
BEND_RANGE = 12  # semitones
BEND_STEPS = 24
SLIDE_CHANNELS = 4  # a slide bends its whole channel, and would drag along the notes that still ring there
ON_BEAT, OFF_BEAT = 96, 84  # velocities


@dataclass
class Part:
    instrument: str
    step: float = 0.25  # beats
    ring: float = 0  # beats for which a note sounds on after its steps
    volume: float = 100
    pan: float = 0
    transpose: float = 0
    first: float = 1  # bars
    last: float = 0
    steps: list = field(default_factory=list)


@dataclass
class Sound:
    id: str
    kind: str  # "music" or "effect"
    tempo: float = 150
    bar: float = 4
    level: float = 0  # decibels above or below the others of its kind
    room: float = 30
    seconds: float = 2.5  # at which an effect has faded out
    chords: list = field(default_factory=list)  # a list of pitches for each bar
    parts: list = field(default_factory=list)
    recipes: list = field(default_factory=list)  # (start in seconds, sox effects)

    @property
    def loop_seconds(self):
        return len(self.chords) * self.bar * 60 / self.tempo


def pitch(name):
    if name in DRUMS:
        return DRUMS[name]
    match = re.fullmatch(r"([A-G])([#b]?)([0-8])", name)
    if not match:
        raise ValueError(f"'{name}' is not a note")
    return 12 * (int(match[3]) + 1) + SEMITONES[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]]


def _with_options(item, words):
    for word in words:
        name, _, value = word.partition("=")
        if not isinstance(getattr(item, name, None), (int, float)):
            raise ValueError(f"'{name}' is not an option here")
        setattr(item, name, float(value))
    return item


def _add_steps(sound, words):
    part = sound.parts[-1]
    for word in words:
        if word == "|":
            if len(part.steps) * part.step % sound.bar:
                raise ValueError("a bar line is not at the end of a bar")
            continue
        for name in re.split("[+~]", word):
            if name.isdigit():
                if not sound.chords or not all(1 <= int(name) <= len(chord) for chord in sound.chords):
                    raise ValueError(f"the chords have no note {name}")
            elif word not in ("-", "."):
                pitch(name)
        part.steps.append(word)


def read_sounds(source):
    sounds, voicings = [], {}
    for place, line in lines_of(source):
        head, _, steps = line.partition(":") if line.split()[0] == "play" else (line, "", "")
        keyword, *words = head.split()
        try:
            if keyword in ("music", "effect"):
                sounds.append(_with_options(Sound(words[0], keyword), words[1:]))
            elif keyword == "voicing":
                voicings[words[0]] = [pitch(word) for word in words[1:]]
            elif keyword == "chords":
                sounds[-1].chords += [voicings[word] for word in words]
            elif keyword == "sox":
                sounds[-1].recipes.append((float(words[0]), words[1:]))
            elif keyword == "play":
                if words[0] not in INSTRUMENTS:
                    raise KeyError(words[0])
                sounds[-1].parts.append(_with_options(Part(words[0]), words[1:]))
                _add_steps(sounds[-1], steps.split())
            else:
                _add_steps(sounds[-1], line.split())
        except KeyError as error:
            raise BakeError(f"{place}: {error} is not known") from None
        except IndexError:
            raise BakeError(f"{place}: this line is incomplete or out of place") from None
        except ValueError as error:
            raise BakeError(f"{place}: {error}") from None
    return sounds


def _notes(sound, part):
    """Yields (beat, length in beats, step). In music a part repeats until its last bar."""
    start = (part.first - 1) * sound.bar
    end = (part.last or len(sound.chords)) * sound.bar
    count = round((end - start) / part.step) if sound.chords else len(part.steps)
    steps = [part.steps[i % len(part.steps)] for i in range(count)] + ["."]
    for i, step in enumerate(steps):
        if step not in ("-", "."):
            held = next(n for n in range(1, len(steps)) if steps[i + n] != "-")
            yield start + i * part.step, held * part.step, step


def _events(sound, part, channels):
    """Yields (beat, MIDI message). The notes take turns on the channels."""
    controls = [(7, part.volume), (10, 64 + part.pan), (91, sound.room), (101, 0), (100, 0), (6, BEND_RANGE)]
    for channel in channels:
        yield 0, [0xC0 | channel, INSTRUMENTS[part.instrument]]
        yield from ((0, [0xB0 | channel, control, round(value)]) for control, value in controls)

    def key(name, beat):
        written = sound.chords[int(beat // sound.bar)][int(name) - 1] if name.isdigit() else pitch(name)
        return written + round(part.transpose)

    def bend(semitones):
        value = max(0, min(16383, round(8192 + 8192 * semitones / BEND_RANGE)))
        return [0xE0 | channel, value & 0x7F, value >> 7]

    for (beat, length, step), channel in zip(_notes(sound, part), cycle(channels)):
        names, _, target = step.partition("~")
        keys = [key(name, beat) for name in names.split("+")]
        yield beat, bend(0)
        for i in range(1, BEND_STEPS if target else 0):
            yield beat + length * i / BEND_STEPS, bend((key(target, beat) - keys[0]) * min(1, 1.3 * i / BEND_STEPS))
        for note in keys:
            yield beat, [0x90 | channel, note, OFF_BEAT if beat % 1 else ON_BEAT]
            yield beat + 0.95 * length + part.ring, [0x80 | channel, note, 0]


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return groups


def midi_of(sound, seconds):
    """The sound's parts as a MIDI file of at least this length."""
    events = [(0, [0xFF, 0x51, 3, *round(60e6 / sound.tempo).to_bytes(3, "big")])]
    free = (channel for channel in range(16) if channel != DRUM_CHANNEL)
    for part in sound.parts:
        wanted = SLIDE_CHANNELS if any("~" in step for step in part.steps) else 1
        channels = [DRUM_CHANNEL] if part.instrument == "drums" else list(islice(free, wanted))
        if not channels:
            raise BakeError("it has too many parts")
        events += _events(sound, part, channels)
    events.sort(key=lambda event: event[0])
    events.append((max(events[-1][0], seconds * sound.tempo / 60), [0xFF, 0x2F, 0]))
    track, now = [], 0
    for beat, message in events:
        track += _variable_length(round(beat * TICKS) - now) + message
        now = round(beat * TICKS)
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS) + b"MTrk" + struct.pack(">I", len(track)) + bytes(track)
