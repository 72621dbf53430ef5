"""Turns an ABC score into a seamless stereo loop."""

import math
import random
import re
import subprocess
import tempfile
from fractions import Fraction
from pathlib import Path

import numpy as np

from . import dsp, meter, sampler

TICKS_PER_WHOLE_NOTE = 4 * 480  # as abc2midi writes them
MIX_LINE = re.compile(r"^%%mix +(\d+) +(\w+) +(-?\d+) +(-?\d+)", re.M)
NOTE_LINE = re.compile(r"Time=(\d+) +Note (on|off), chan=\d+ pitch=(\d+) vol=(\d+)")


def _tracks(path):
    """The score as mftext lists it: one text for the conductor, then one for each voice."""
    with tempfile.TemporaryDirectory() as folder:
        midi = Path(folder, "score.mid")
        log = subprocess.check_output(["abc2midi", path, "-o", midi], text=True)
        if "Error" in log or "Warning" in log:
            raise ValueError(f"{path}:\n{log}")
        return subprocess.check_output(["mftext", midi], text=True).split("Track start")[1:]


def _notes(track, seconds_per_tick):
    sounding = {}
    for tick, action, key, velocity in NOTE_LINE.findall(track):
        now = int(tick) * seconds_per_tick
        if action == "on":
            sounding[key] = now, int(velocity)
        else:
            start, force = sounding.pop(key)
            yield sampler.Note(start, now - start, int(key), force)


def read(path):
    """The notes of each voice by its number, and the length of the score in seconds."""
    text = path.read_text()
    beat, per_minute = re.search(r"^Q:(\S+)=(\d+)", text, re.M).groups()
    whole_note = 60 / int(per_minute) / Fraction(beat)
    bar = whole_note * Fraction(re.search(r"^M:(\S+)", text, re.M)[1])
    voices = {number: list(_notes(track, whole_note / TICKS_PER_WHOLE_NOTE))
              for number, track in enumerate(_tracks(path)[1:], 1)}
    last = max(note.start for notes in voices.values() for note in notes)
    return voices, math.ceil(last / bar) * bar


def _by_hand(notes, seed):
    """Players are never quite on time, nor twice equally loud."""
    chance = random.Random(seed)
    for note in notes:
        late = chance.uniform(0, 0.012)
        yield note._replace(start=note.start + late, length=note.length - late,
                            velocity=note.velocity - chance.randrange(4, 14))


def _looped(sound, length):
    """Lays what rings on after the end over the start, and cuts where both sides pass zero."""
    loop = sound[:length].copy()
    loop[:len(sound) - length] += sound[length:]
    before_downbeat = np.abs(loop[-dsp.samples(0.03):]).max(axis=1)
    calmest = np.argmin(before_downbeat[1:] + before_downbeat[:-1]) + 1
    return np.roll(loop, len(before_downbeat) - calmest, axis=0)


def render(path, echo_decay, echo_level):
    voices, seconds = read(path)
    mix = np.zeros((dsp.samples(seconds + sampler.RELEASE), 2))
    for number, instrument, level, pan in MIX_LINE.findall(path.read_text()):
        stem = sampler.play(instrument, _by_hand(voices[int(number)], int(number)))[:len(mix)]
        stem = dsp.panned(stem, int(pan) / 100)
        mix[:len(stem)] += stem * dsp.gain(int(level) - meter.loudness(stem))
    return _looped(dsp.in_cave(mix, echo_decay, echo_level), dsp.samples(seconds))
