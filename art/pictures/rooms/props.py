"""Furniture that many rooms share. A prop stands on its origin; `frame` is 0 or 1."""
from brushes import (BONE, CANDLELIGHT, EMBER, GOLD, INK, IRON, LEAF, RED, SKY, STEEL, STONE, TIMBER, VENOM,
                     VIOLET, WHITE, WOOD, around, at, box, dim, flat, glow, graded, inked, line, lit, oval,
                     pair, polygon, rod, shadow, small, solid, symmetric)

FIRE = ("#e8431f", EMBER, "#ffe680")
WITCHFIRE = ("#2c9a48", VENOM, "#f0ffc0")
DUSKFIRE = ("#7a35c8", VIOLET, "#f6e6ff")
GHOSTFIRE = ("#2f86d0", SKY, "#f0fdff")


def flame(frame, size=1, hues=FIRE):
    """A flame 20 high at size 1 that leans the other way in each frame."""
    tongue = ("M0 0C-8 0 -9 -7 -6 -13Q-5 -10 -3 -10C-4 -15 -1 -18 3 -21C1 -16 5 -14 5 -10"
              "Q7 -11 7 -13C10 -6 7 0 0 0Z")
    heart = "M0 -1C-5 -1 -5 -6 -2 -8Q0 -10 0 -13C2 -9 5 -7 4 -4Q3 -1 0 -1Z"
    return at(0, 0, glow(0, -8, 23 + 3 * frame, hues[1], .55), line(tongue, dim(hues[0], .7), 2 / size ** .7),
              graded(tongue, hues[0], hues[1]), flat(heart, hues[2]), size=size, flip=bool(frame))


def torch(frame, hues=FIRE):
    return (glow(0, -6, 19, CANDLELIGHT if hues is FIRE else hues[1], .4) + shadow(5)
            + rod("M-3 0L0 -4L3 0M0 -4V-11", IRON, 1.6) + at(0, -13, flame(frame, .52, hues))
            + small(symmetric("M0 -14L4.5 -14Q4 -9 0 -9"), IRON))


def brazier(frame, hues=FIRE, metal=IRON):
    return (shadow(8) + rod("M-5 0L-3 -5M5 0L3 -5", metal, 1.6) + at(0, -8, flame(frame, .75, hues))
            + small(symmetric("M0 -9L8 -10Q7 -3 0 -3"), metal))


def candles(frame, hues=FIRE):
    def candle(x, y, height, beat):
        return at(x, y, small(box(-1.7, -height, 3.4, height, 1), BONE),
                  at(0, -height, flame(beat, .27, hues)))

    return shadow(6) + candle(-2, -1, 9, frame) + candle(3, 1, 5, 1 - frame)


def skull(eyes=INK, colour=BONE):
    """Centred on the origin, about 12 across."""
    return (small(symmetric("M0 -6C7 -6 7.5 1 3.6 2.6L3.4 5.5L0 5.5"), colour)
            + pair(flat(oval(2.5, -.4, 1.8, 2)), flat(oval(2.4, -.3, .9), eyes),
                   line("M1.1 3.8V5.5", INK, .7))
            + flat("M0 1.2L.9 2.8H-.9Z"))


def bone():
    return inked(symmetric("M0 -1L4 -1C5 -4 9 -2 6.8 0C9 2 5 4 4 1L0 1"), BONE, .9)


def bone_litter():
    return shadow(9) + at(3, -1, bone(), turn=-24, size=.9) + at(-3, -4, skull(), turn=-12, size=.8)


def barrel():
    return (shadow(8) + solid(symmetric("M0 -14L5.5 -14Q8 -7 5.5 -1Q3 1 0 1"), WOOD,
                              line("M-2 -14V1M2 -14V1", TIMBER, .7),
                              line("M-8 -10Q0 -7 8 -10M-8 -5Q0 -2 8 -5", dim(IRON, .3), 1.5), edge=1.3)
            + inked(oval(0, -14, 5.2, 2), lit(WOOD, .25), .8))


def crate():
    return (shadow(9) + solid(box(-7, -15, 14, 15, 1), WOOD, flat(box(-7, -15, 14, 4, 0), lit(WOOD, .35)),
                              line("M-7 -11H7M-5 -9H5V-2H-5ZL5 -2", dim(TIMBER, .3), .9), edge=1.3))


def rock(colour=STONE):
    return shadow(7) + small("M-6 0Q-7 -4 -3 -7L2 -8Q6 -6 6.5 -1Q1 2 -6 0Z", colour,
                             line("M-3 -4L2 -4L4 0", dim(colour, .3), .7))


def crystals(colour):
    def shard(x, turn, size):
        return at(x, 0, inked("M-2 0L-3.5 -10L0 -15L3.5 -10L2 0Z", colour),
                  flat("M0 -15L3.5 -10L2 0H0Z", INK, .3),
                  line("M-2 -9.5L-.6 -12", WHITE, .9), turn=turn, size=size)

    return glow(0, -6, 14, colour, .5) + shard(-2, -30, .7) + shard(2, 32, .62) + shard(0, 0, 1)


def tuft(colour=LEAF):
    return inked("M-3 0Q-3 -3 -5 -5Q-2 -4 -1 -2Q-1 -6 1 -8Q1 -4 2 -2Q3 -4 5 -4Q3 -2 3 0Z", colour, .7)


def toadstool(colour=RED):
    return (inked(box(-1.3, -5, 2.6, 5, 1), BONE, .8) + small(symmetric("M0 -10Q5 -10 5.5 -4.5L0 -4"), colour)
            + flat(oval(-2, -7.3, 1.1) + oval(2, -6.3, .9), WHITE))


def sparkle(x, y, size=1, colour=WHITE):
    return at(x, y, glow(0, 0, 6, colour, .5),
              flat(symmetric("M0 -4Q.6 -.6 4 0Q.6 .6 0 4"), colour), size=size)


def twinkles(frame, colour, *spots):
    """Sparkles that take turns at being the large one."""
    return "".join(sparkle(x, y, 1 if (i + frame) % 2 else .5, colour) for i, (x, y) in enumerate(spots))


def puff(colour=WHITE):
    return flat("M-4 2C-8 2 -7 -3 -4 -2C-4 -7 3 -7 3 -3C8 -4 8 3 3 2Q0 4 -4 2Z", colour, .8)


def cog(radius, frame, colour, teeth=8):
    """Centred on the origin; the second frame has turned it by half a tooth."""
    turn = 180 / teeth * frame
    tips, roots = (around(4 * teeth, r, r, turn) for r in (radius, radius * .76))
    rim = polygon([(tips if i % 4 < 2 else roots)[i] for i in range(4 * teeth)])
    holes = "".join(oval(x, y, radius * .11) for x, y in around(4, radius * .47, radius * .47, turn))
    return solid(rim, colour, flat(holes), edge=1.3, depth=1.2) + inked(oval(0, 0, radius * .15), STEEL, .8)


def pillar(colour, height=26):
    flutes = line(f"M-1.5 0V{-height}M1.5 0V{-height}", dim(colour, .35), .7)
    return (shadow(9) + solid(box(-4.5, -height, 9, height), colour, flutes, edge=1.4)
            + small(box(-6.5, -4, 13, 4.5), colour) + small(box(-6.5, -height - 2, 13, 4.5), colour))


def banner(colour, emblem, frame):
    """A standard 38 high with the emblem at the middle of its cloth."""
    sway = frame * 1.5
    cloth = f"M-7 -33H7Q6 -22 {7 + sway} -10L{sway} -14L{sway - 7} -10Q-8 -22 -7 -33Z"
    return (shadow(5) + rod("M0 0V-36", TIMBER, 1.6) + solid(cloth, colour, at(0, -23, emblem), edge=1.2)
            + rod("M-8 -33H8", GOLD, 1.5) + inked("M0 -40L2 -36H-2Z", GOLD, .8))


def drum(rx, height, colour, *marks):
    """A round step whose top face is centred `height` above the origin."""
    ry = rx * .34
    side = f"M{-rx} {-height}V0a{rx} {ry:g} 0 0 0 {2 * rx} 0V{-height}Z"
    joints = "".join(f"M{rx * share:g} {-height}v30" for share in (-.8, -.42, .05, .5, .84))
    top = oval(0, -height, rx, ry)
    return (shadow(rx + 3, ry + 2) + line(top, INK, 3)
            + solid(side, dim(colour, .2), line(joints, dim(colour, .6), .8), depth=1)
            + solid(top, lit(colour, .08), *marks, edge=.4, depth=.6))


def basin(rx, height, colour, liquid, *ripples):
    surface = oval(0, -height, rx - 4, rx * .34 - 2.2)
    return (drum(rx, height, colour) + line(surface, INK, 1.6)
            + graded(surface, dim(liquid, .35), lit(liquid, .12)) + at(0, -height, *ripples))


def table(half_width, colour=WOOD):
    """Things on it stand 14 above the origin."""
    return (shadow(half_width + 3, 4) + pair(small(box(half_width - 6, -10, 4, 10, 1), dim(colour, .25)))
            + solid(box(-half_width, -19, 2 * half_width, 11), colour,
                    line("M-50 -15H50", dim(colour, .3), .6),
                    flat(box(-50, -11, 100, 4), INK, .35), depth=.5))


def horns(x, y, size=1, colour=BONE):
    """A pair of horns rooted at x and -x."""
    return pair(at(x, y, small("M-1 -3Q6 -3 5 -13C12 -7 10 3 0 3Z", colour), size=size))


def paw(colour):
    toes = "".join(oval(x, y, 1.25, 1.6) for x, y in ((-4, -1), (-1.5, -3.6), (1.5, -3.6), (4, -1)))
    return flat(symmetric("M0 -1Q2 -1 3.4 2.4Q3.6 5 0 4") + toes, colour)
