"""Measures the finished files, as the game will decode and mix them."""

import subprocess

import numpy as np

from . import dsp, meter

TICK = dsp.samples(1 / 24)
CLICK = -48  # dB: a greater step from or to silence, or across a seam, can be heard

# One pass of the simulation can start all of these, and one of the two sounds of a struck room,
# while the interface channel plays one of its own.
BATTLE = ["normal_atk", "trap", "creature_dead", "man_dead", "teleport", "manyhappen", "magic_trap"]
ROOM = ["room_atk", "room_break"]
INTERFACE = ["system", "ok", "cancel", "hint", "hint_2", "manyhappen", "gong"]


def decode(path):
    raw = subprocess.check_output(["sox", path, "-t", "f32", "-"])
    return np.frombuffer(raw, np.float32).reshape(-1, 2).astype(float)


def _together(sounds, ticks):
    """The peak of the sounds all started on each of so many ticks in a row."""
    mix = np.zeros((ticks * TICK + max(map(len, sounds)), 2))
    for tick in range(ticks):
        for sound in sounds:
            mix[tick * TICK:][:len(sound)] += sound
    return dsp.peak(mix)


def _measure(name, sound, loops):
    level = meter.loudness(sound) if loops else meter.loudest_moment(sound)
    start = dsp.decibels(dsp.peak(sound[0]))
    end = dsp.decibels(dsp.peak(sound[-1] - sound[0] if loops else sound[-1]))
    print(f"{name:16}{len(sound) / dsp.RATE:8.2f}{level:8.1f}"
          f"{dsp.decibels(dsp.peak(sound)):8.1f}{start:8.0f}{end:10.0f}")
    return [f"{name} clicks"] if max(start, end) > CLICK else []


def report(music, effects):
    """Prints the figures of the sounds, given by name, and returns the faults found."""
    print(f"{'':16}{'seconds':>8}{'LUFS':>8}{'peak':>8}{'start':>8}{'end/seam':>10}")
    faults = []
    for name, sound in (music | effects).items():
        faults += _measure(name, sound, loops=name in music)

    music_peak = max(dsp.peak(sound) for name, sound in music.items() if name.startswith("dungeon"))
    for case, volume, ticks in [("at once, full volume", 1, 1), ("every tick, half volume", 0.5, 48)]:
        battle_peak = max(_together([effects[name] for name in BATTLE + [room, ui]], ticks)
                          for room in ROOM for ui in INTERFACE)
        level = dsp.decibels(volume * (music_peak + battle_peak))
        print(f"nine effect channels on the music's peak, {case}: {level:.1f} dB")
        if level >= 0:
            faults.append(f"the channels clip {case}")
    return faults
