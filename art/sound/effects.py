"""The recipes of the sound effects. Each returns a dry mono sound.

The interface is wood, bone and plucked strings. Its notes come from D minor's five-note scale,
which sits well on both the day and the night theme.
"""

import random
from collections import namedtuple

from studio.dsp import band, layer, noise, resonate, ring, shaped, struck, tone, voice
from studio.sampler import phrase

Effect = namedtuple("Effect", "recipe seconds loudness echo")
EFFECTS = {}

WOOD = [1, 2.32, 3.87, 5.4]
IRON = [1, 1.47, 2.09, 2.56, 3.39, 4.17]


def effect(seconds, loudness, echo=-12):
    """Lists a recipe with its length, the LUFS of its loudest moment and the dB of its echo."""
    def register(recipe):
        EFFECTS[recipe.__name__] = Effect(recipe, seconds, loudness, echo)
    return register


def burst(decay, low, high, seed):
    return struck(band(noise(decay, seed), low, high), decay)


def knock(pitch, decay=0.1):
    return layer((0, 0, ring(pitch, WOOD, decay)), (0, -8, burst(0.03, pitch, 5000, pitch)))


def thud(pitch, decay):
    skin = struck(tone(decay, [pitch * 1.8, pitch, pitch * 0.8, pitch * 0.7]), decay)
    return layer((0, 0, skin), (0, -5, burst(decay / 2, 120, 900, pitch)))


def whoosh(seconds, pitch, swell, seed):
    return shaped(resonate(noise(seconds, seed), pitch, 4), swell)


def clatter(seconds, count, low, high):
    """Pieces falling, ever fewer and fainter."""
    chance = random.Random(count)
    times = [chance.random() ** 1.5 for _ in range(count)]
    return layer(*[(time * seconds, -14 * time - chance.uniform(0, 5),
                    knock(chance.randrange(low, high), 0.07)) for time in times])


# The interface

@effect(0.16, -30, echo=-18)
def system():
    """A bone counter set down on a table."""
    return layer((0, -4, knock(1175, 0.04)), (0.018, 0, knock(587, 0.13)))


@effect(0.55, -24)
def ok():
    """A seal is stamped, and two notes nod upward."""
    return layer((0, -7, thud(150, 0.14)),
                 (0, 0, phrase("marimba", "A4 D5+A5", 0.08, 0.3)),
                 (0, -6, phrase("pizzicato", "A3 D4", 0.08, 0.2)))


@effect(0.4, -26)
def cancel():
    """A lid slides shut on two falling notes."""
    return layer((0, -12, whoosh(0.12, [2400, 700], [0, 1, 0], 2)),
                 (0, 0, phrase("marimba", "G4 D4", 0.075, 0.2)),
                 (0.08, -8, knock(220)))


@effect(0.8, -24)
def hint():
    """A scroll unrolls to a harp."""
    return layer((0, -10, whoosh(0.22, [1500, 4200], [0, 1, 0.3, 0.9, 0.2, 0.6, 0], 3)),
                 (0.04, 0, phrase("harp", "D4 A4 C5 G5", 0.05, 0.5)))


@effect(0.7, -27)
def hint_2():
    """A servant's little bell, rung twice."""
    handbell = [1, 1.004, 2.4, 3.02, 4.5]
    return layer((0, -4, ring(1175, handbell, 0.5)), (0.09, 0, ring(1760, handbell, 0.8)))


@effect(1.0, -24)
def manyhappen():
    """A spell comes off: a run upward that ends in sparks."""
    return layer((0, -2, phrase("harp", "F4 A4 C5 F5 A5", 0.05, 0.5)),
                 (0.1, 0, phrase("celesta", "C5 F5 A5 C6+F6", 0.06, 0.5)),
                 (0.15, -20, whoosh(0.7, [3500, 6500], [0, 1, 0.4, 0.1, 0], 4)))


@effect(3.0, -19, echo=-8)
def gong():
    """The great gong, whose shimmer blooms after the stroke. It lasts as long as the banner."""
    chance = random.Random(5)
    body = ring(110, [1, 1.012, 1.52, 2, 2.02, 2.67, 2.98, 3.55, 4.21, 4.25, 5.1, 6.3], 7)
    shimmer = ring(480, [chance.uniform(1, 8) for _ in range(70)], 7)
    return layer((0, -5, thud(80, 0.4)), (0, 0, body),
                 (0, -5, shaped(shimmer, [0.1] + [1] * 16)))


# The battle

@effect(0.12, -33, echo=-20)
def normal_atk():
    """A padded blow with a glint of steel. Mostly noise, so that a run of them makes no note."""
    return layer((0, 0, burst(0.1, 160, 900, 6)), (0, -7, thud(140, 0.08)),
                 (0.004, -7, burst(0.05, 1500, 4500, 7)), (0.004, -15, ring(1900, IRON, 0.09)))


@effect(0.42, -27)
def trap():
    """A latch trips, a spring twangs and the spikes shoot home."""
    spring = struck(tone(0.3, [260, 420, 300, 390, 310, 370, 320, 350]), 0.45)
    return layer((0, -5, knock(1500, 0.03)), (0.03, -7, spring),
                 (0.02, -3, whoosh(0.09, [1500, 5500], [0, 0.5, 1, 0], 8)),
                 (0.1, 0, ring(1040, IRON, 0.3)), (0.1, -3, thud(130, 0.14)))


@effect(0.85, -25)
def creature_dead():
    """A sinking growl, and a heap of bones."""
    growl = voice(0.5, [130, 150, 110, 80, 58], [[620, 520, 300], [1100, 900, 650]], rasp=0.7)
    return layer((0, 0, shaped(growl, [0, 1, 0.9, 0.8, 0.6, 0.4, 0])),
                 (0.4, -3, thud(85, 0.3)), (0.42, -4, clatter(0.28, 7, 600, 1300)))


@effect(0.75, -25)
def man_dead():
    """A stagey "aow!", and a helmet that bounces away."""
    cry = voice(0.34, [290, 370, 310, 230, 170], [[780, 760, 400], [1300, 1150, 800], 2600], rasp=0.1)
    return layer((0, 0, shaped(cry, [0, 1, 1, 0.8, 0.7, 0.4, 0])), (0.31, -3, thud(115, 0.18)),
                 (0.34, -4, ring(760, IRON, 0.2)), (0.47, -9, ring(790, IRON, 0.16)),
                 (0.55, -14, ring(775, IRON, 0.14)))


@effect(0.24, -30, echo=-15)
def room_atk():
    """An axe bites into a beam."""
    return layer((0, 0, knock(245, 0.17)), (0, -4, burst(0.09, 700, 3200, 9)),
                 (0.05, -14, clatter(0.08, 3, 1200, 2200)))


@effect(1.2, -24, echo=-9)
def room_break():
    """Timber cracks, and the roof comes down."""
    return layer((0, -3, burst(0.12, 900, 6000, 10)), (0.05, -3, knock(190, 0.2)),
                 (0.11, -2, thud(70, 0.6)), (0.09, 0, burst(1.6, 60, 600, 11)),
                 (0.12, -10, burst(1.1, 1000, 4000, 12)), (0.14, -1, clatter(0.8, 34, 220, 1300)))


@effect(0.7, -27, echo=-7)
def teleport():
    """A whirl that winds upward and pops out of the world."""
    whirl = tone(0.42, [260, 380, 640, 1150, 2100]) * (1 + 0.8 * tone(0.42, [16, 42]))
    return layer((0, -3, shaped(whirl, [0, 0.7, 1, 0.7, 0])),
                 (0, -1, whoosh(0.44, [400, 1200, 5000], [0, 0.6, 1, 0], 13)),
                 (0.42, -2, struck(tone(0.07, [500, 1500]), 0.12)),
                 (0.44, -11, ring(2349, [1, 1.5, 2], 0.3)))


@effect(1.0, -26, echo=-5)
def magic_trap():
    """Two ghosts moan a tritone apart, over shivering strings."""
    def ghost(pitch):
        moan = voice(0.8, [pitch * 0.8, pitch * 1.2, pitch * 1.1, pitch * 0.75], [[380, 560, 340]], rasp=0)
        return shaped(moan, [0, 0.9, 1, 0.6, 0])
    return layer((0, 0, ghost(349)), (0.07, -4, ghost(494)),
                 (0, -7, phrase("tremolo", "D5+G#5+A5", 0, 0.55)),
                 (0, -10, whoosh(0.7, [2600, 900], [0, 1, 0.4, 0], 14)))


# Made for the registry, though nothing in the game plays them

@effect(1.0, -24)
def happen():
    """Something is afoot: the king's motif on tiptoe."""
    return layer((0, 0, phrase("pizzicato", "D4 F4 A4 G#4 A4", 0.1, 0.3)),
                 (0.4, -8, phrase("glockenspiel", "A5", 0, 0.4)))


@effect(2.2, -21, echo=-8)
def dungeon_upgrade():
    """Stone grinds aside on a greater hall."""
    return layer((0, -5, whoosh(0.7, [120, 320], [0, 1, 0.7, 1, 0], 15)),
                 (0.2, 0, phrase("horn", "D3 A3 D4 D4+F#4+A4", 0.16, 0.9)),
                 (0.68, -4, phrase("bells", "D5", 0, 1.2)), (0.68, -4, thud(73, 0.6)))


@effect(1.8, -21, echo=-7)
def defend():
    """The war horn and its drums."""
    return layer((0, 0, phrase("horn", "D3+D4 - D3+D4 A3+A4", 0.14, 0.8)),
                 (0, -3, phrase("timpani", "D3 - D3 A2", 0.14, 0.8)))


@effect(2.2, -21, echo=-8)
def defend_win():
    """The king's motif as a fanfare."""
    return layer((0, 0, phrase("trumpet", "D4 F#4 A4 G#4 A4 F#4+A4+D5", 0.13, 0.9)),
                 (0.65, -5, phrase("trombone", "D3+A3", 0, 0.9)),
                 (0.39, -4, phrase("timpani", "A2 A2 D3", 0.13, 0.9)))


@effect(2.4, -22, echo=-8)
def defend_lose():
    """The same motif, backwards and deflating."""
    return layer((0, 0, phrase("bassoon", "A3 G#3 A3 F3 D3", 0.26, 0.8)),
                 (1.04, -3, phrase("tuba", "D2", 0, 0.8)), (1.04, -6, thud(73, 0.5)))


@effect(0.7, -26)
def speed_up():
    """Clockwork is wound, faster and faster."""
    clicks = [(0.5 * (1 - 0.8**n), n / 2 - 6, knock(520 + 75 * n, 0.05)) for n in range(11)]
    return layer(*clicks, (0.1, -8, whoosh(0.45, [600, 3800], [0, 0.5, 1, 0], 16)))
