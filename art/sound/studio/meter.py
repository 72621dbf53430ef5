"""Loudness in LUFS, after ITU-R BS.1770, with its weighting curve approximated."""

import numpy as np

from . import dsp

BLOCK = dsp.samples(0.4)


def _ear(hertz):
    """The ear's sensitivity: 4 dB more for treble, and little for the deepest bass."""
    treble = (hertz / 1680) ** 4
    shelf = np.sqrt((1 + dsp.gain(4) ** 2 * treble) / (1 + treble))
    return shelf / (1 + (38 / hertz) ** 2)


def _block_powers(sound):
    padding = (1 << (len(sound) + BLOCK).bit_length()) - len(sound)
    weighted = dsp.filtered(np.pad(sound, ((0, padding), (0, 0))), _ear)
    energy = np.cumsum(np.append(0, np.sum(weighted**2, axis=1)))
    starts = np.arange(0, max(1, len(sound) - BLOCK), BLOCK // 8)
    return (energy[starts + BLOCK] - energy[starts]) / BLOCK


def _lufs(power):
    return 10 * np.log10(power) - 0.691


def loudness(sound):
    """The loudness of the whole, leaving out its rests."""
    powers = _block_powers(sound)
    powers = powers[powers > powers.max() * 1e-5]
    return _lufs(powers[powers > powers.mean() / 10].mean())


def loudest_moment(sound):
    return _lufs(_block_powers(sound).max())
