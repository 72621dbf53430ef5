"""Making and shaping sound. A sound is an array of samples: (n,) in mono, (n, 2) in stereo.

Times are in seconds, pitches in hertz, levels in decibels. A curve is a number, or a list of
numbers spread evenly over the sound's length.
"""

import numpy as np

RATE = 44100  # the game's mixer runs at this rate; a loop is gapless only if they agree


def samples(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def peak(sound):
    return np.abs(sound).max()


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def trace(curve, count):
    points = np.atleast_1d(curve)
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), points)


def noise(seconds, seed):
    return np.random.RandomState(seed).standard_normal(samples(seconds))


def tone(seconds, pitch):
    """A sine wave whose pitch follows a curve."""
    return np.sin(2 * np.pi * np.cumsum(trace(pitch, samples(seconds))) / RATE)


def shaped(sound, curve):
    return sound * trace(curve, len(sound))


def struck(sound, decay, attack=0.002):
    """The envelope of a blow: a quick rise, then a fall of 60 dB in `decay` seconds."""
    time = np.arange(len(sound)) / RATE
    return sound * np.minimum(time / attack, 1) * gain(-60 * time / decay)


def ring(pitch, partials, decay):
    """A struck body. Its partials are multiples of the pitch; high ones are weaker and briefer."""
    return sum(struck(tone(decay, pitch * ratio), decay / ratio**0.5) / ratio for ratio in partials)


def filtered(sound, response):
    """Applies `response`, a function from frequencies to gains. The ends wrap around."""
    weights = response(np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3))
    return np.fft.irfft(np.fft.rfft(sound.T) * weights, len(sound)).T


def band(sound, low, high):
    return filtered(sound, lambda f: ((1 + (low / f) ** 4) * (1 + (f / high) ** 4)) ** -0.5)


def resonate(sound, pitch, sharpness):
    """A band-pass filter whose centre follows a curve."""
    low = middle = 0.0
    result = np.empty(len(sound))
    for i, step in enumerate(2 * np.sin(np.pi * trace(pitch, len(sound)) / RATE)):
        low += step * middle
        middle += step * (sound[i] - low - middle / sharpness)
        result[i] = middle
    return result


def voice(seconds, pitch, formants, rasp):
    """A cry: a buzz through one resonance for each formant curve, with `rasp` of growl in it."""
    hertz = trace(pitch, samples(seconds)) * (1 + 0.025 * tone(seconds, 7))
    phase = 2 * np.pi * np.cumsum(hertz) / RATE
    buzz = sum(np.sin(n * phase) / n for n in range(1, 30))
    throat = buzz * (1 + rasp * tone(seconds, [38, 24])) + 0.12 * noise(seconds, 1)
    return sum(resonate(throat, formant, 6) for formant in formants)


def layer(*parts):
    """Mixes mono sounds, each given as (start, level of its peak, sound)."""
    result = np.zeros(max(samples(start) + len(sound) for start, _, sound in parts))
    for start, level, sound in parts:
        result[samples(start):][:len(sound)] += sound * gain(level) / peak(sound)
    return result


def panned(sound, position):
    """Places a mono sound between -1 (left) and 1 (right), at constant power."""
    angle = (position + 1) * np.pi / 4
    return np.outer(sound, [np.cos(angle), np.sin(angle)])


def in_cave(sound, decay, level):
    """Adds the echo of a stone room to a stereo sound, which grows by `decay` seconds."""
    length = len(sound) + samples(decay)
    size = 1 << length.bit_length()
    result = np.pad(sound, ((0, samples(decay)), (0, 0)))
    source = np.fft.rfft(sound.mean(axis=1), size)
    for side in range(2):
        hiss = noise(decay, 100 + side)
        echo = struck(band(hiss, 180, 1800), decay, attack=0.03)
        echo += 0.5 * struck(band(hiss, 1800, 6000), decay / 2, attack=0.02)
        echo *= gain(level) / np.sqrt(np.sum(echo**2) * 8)  # the echo fills an eighth of the band
        result[:, side] += np.fft.irfft(source * np.fft.rfft(echo, size), size)[:length]
    return result


def limited(sound, ceiling):
    """Ducks smoothly around every peak that passes the ceiling. The ends wrap around."""
    reach = samples(0.004)
    needed = np.minimum(1, ceiling / np.maximum(np.abs(sound).max(axis=1), 1e-9))
    held = np.ones(len(sound))
    for i in np.flatnonzero(needed < 1):
        around = np.arange(i - reach, i + reach + 1) % len(sound)
        held[around] = np.minimum(held[around], needed[i])
    window = np.hanning(2 * reach + 1)
    smooth = np.convolve(np.pad(held, reach, "wrap"), window / window.sum(), "valid")
    return sound * smooth[:, None]
