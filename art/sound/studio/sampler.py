"""Plays notes on the soundfont's instruments, through FluidSynth."""

import struct
import subprocess
import tempfile
from collections import namedtuple
from pathlib import Path

import numpy as np

from .dsp import RATE

SOUNDFONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")

# General MIDI programs, counted from 0.
PROGRAMS = {
    "celesta": 8, "glockenspiel": 9, "marimba": 12, "xylophone": 13, "bells": 14, "accordion": 21,
    "guitar": 24, "bass": 32, "fiddle": 40, "cello": 42, "contrabass": 43, "tremolo": 44,
    "pizzicato": 45, "harp": 46, "timpani": 47, "violins": 48, "strings": 49, "choir": 52,
    "trumpet": 56, "trombone": 57, "tuba": 58, "horn": 60, "cor_anglais": 69, "bassoon": 70,
    "clarinet": 71, "flute": 73, "drums": 0,
}
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
RELEASE = 3  # seconds left for the last note to die away

Note = namedtuple("Note", "start length key velocity")  # times in seconds


def _varint(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


def _midi_file(instrument, notes):
    channel = DRUM_CHANNEL if instrument == "drums" else 0
    events = [(0, [PROGRAM | channel, PROGRAMS[instrument]])]
    for note in notes:
        events.append((note.start, [NOTE_ON | channel, note.key, note.velocity]))
        events.append((note.start + note.length, [NOTE_OFF | channel, note.key, 0]))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + RELEASE, [CONTROL | channel, 1, 0]))  # only marks the end

    track, now = bytearray(), 0
    for seconds, message in events:
        tick = round(seconds * 1000)  # 500 ticks a beat at the default 120 beats a minute
        track += _varint(tick - now) + bytes(message)
        now = tick
    track += b"\x00\xff\x2f\x00"
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def play(instrument, notes):
    """The notes as a dry mono sound."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "in.mid"), Path(folder, "out.raw")
        midi.write_bytes(_midi_file(instrument, notes))
        subprocess.run(
            ["fluidsynth", "-niq", "-R0", "-C0", "-r", str(RATE), "-T", "raw", "-O", "float",
             "-o", "synth.dynamic-sample-loading=1", "-F", raw, SOUNDFONT, midi],
            check=True, capture_output=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)


def _key(name):
    return "C.D.EF.G.A.B".index(name[0]) + name.count("#") - name.count("b") + 12 * int(name[-1]) + 12


def phrase(instrument, text, step, hold):
    """Plays "D4 F#4 - A4+D5", a note, rest or chord each `step`; the last is held for `hold`."""
    words = text.split()
    return play(instrument, [
        Note(i * step, hold if i == len(words) - 1 else step * 0.95, _key(name), 96)
        for i, word in enumerate(words) if word != "-" for name in word.split("+")])
