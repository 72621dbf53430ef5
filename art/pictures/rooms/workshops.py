"""Rooms where work is done: trap makers, bone gatherers, the alchemist and the farmer."""
from altars import bubbles
from brushes import (BONE, BRASS, CANDLELIGHT, EMBER, GOLD, INK, IRON, LEAF, PURPLE, RED, SLATE, STEEL, STONE,
                     STRAW, TIMBER, VENOM, WHITE, WOOD, around, at, box, dim, flat, glow, inked, inside, line,
                     oval, pair, polygon, rod, shadow, small, solid, symmetric)
from floors import chequer, courses, patch, paving, planks
from props import WITCHFIRE, bone, candles, cog, crate, flame, puff, skull, table, torch, tuft, twinkles


def hammer():
    return rod("M0 0V-12", WOOD, 1.8) + small(box(-5, -16, 10, 5.5), STEEL)


def tinkers_bench(frame):
    spring = rod("M-3 0L3 -2L-3 -4L3 -6L-3 -8L3 -10", STEEL, 1, .8)
    return (paving("#66707c") + at(50, 55, table(26)) + rod("M45 38V25M63 38V32", IRON, 3)
            + at(45, 23, cog(14, frame, GOLD))
            + at(63, 29, cog(8, 1 - frame, STEEL, 6)) + at(30, 41, spring)
            + at(64, 43, hammer(), turn=68, size=.85)
            + at(14, 42, crate()) + at(87, 40, torch(frame)) + at(16, 56, cog(5, 0, BRASS, 6)))


def boiler(frame, metal):
    dial = small(oval(0, -22, 4.6), WHITE) + line(f"M0 -22l{5 * frame - 2.5} -2.5", RED, 1)
    return (shadow(15) + small(box(-3, -41, 6, 12), IRON)
            + solid(symmetric("M0 -34Q12 -34 12 -24L12 -2Q6 1 0 1"), metal,
                    line("M-12 -15Q0 -12 12 -15", dim(metal, .55), 1.6), depth=3)
            + dial + inked(box(-6, -10, 12, 7, 3), CANDLELIGHT if frame else EMBER)
            + line("M-2 -10V-3M2 -10V-3", INK, 1.1)
            + at(3 + 4 * frame, -45 - frame, puff(), size=.8 + .3 * frame))


def clockwork_shop(frame):
    return (planks("#7c5c44") + rod("M30 47H80", BRASS, 3) + at(24, 57, boiler(frame, "#c8703c"))
            + at(60, 57, shadow(15), solid("M-12 0L-4 -26H4L12 0Z", IRON))
            + at(82, 45, cog(11, 1 - frame, STEEL))
            + at(82, 19, cog(8, 1 - frame, "#c8703c", 6)) + at(60, 30, cog(19, frame, BRASS, 10)))


def master_trapworks(frame):
    tips, roots = around(28, 15, 15, 13 * frame), around(28, 11, 11, 13 * frame + 11)
    saw = solid(polygon([(tips if i % 2 else roots)[i] for i in range(28)]),
                STEEL, line(oval(0, 0, 7), IRON, .8),
                edge=1.2) + inked(oval(0, 0, 2.2), RED)
    press = (rod("M-8 0V-36H8V0", IRON, 2.4) + rod(f"M0 -36V{7 * frame - 26}", STEEL, 2.6)
             + at(0, 7 * frame - 26, inked("M-6 4L-4 11L-2 4L0 11L2 4L4 11L6 4Z", STEEL, .8),
                  small(box(-7, 0, 14, 5), GOLD)))
    rivets = flat("".join(oval(x, 54, 1) for x in range(16, 90, 8)), GOLD)
    return (chequer("#4c4c62") + at(23, 42, saw) + at(79, 50, press) + at(33, 20, cog(11, frame, GOLD))
            + at(62, 18, cog(9, 1 - frame, BRASS, 6)) + solid(box(10, 48, 80, 11), "#8f2230", rivets)
            + at(50, 57, boiler(frame, GOLD), size=1.08))


def spike_forge(frame):
    hood = symmetric("M0 -46L7 -46L8 -34Q18 -29 18 -16L18 0")
    mouth = symmetric("M0 -23Q11 -23 11 -12L11 -4")
    furnace = (shadow(21, 4) + line(hood, INK, 3.2)
               + inside(hood, courses((-20, -46, 40, 46), (9, 5.1), "#a8604c"),
                        flat("M5 -46L14 -20V0H20V-46Z", INK, .3))
               + inked(mouth, "#4a1410") + at(0, -4, flame(frame, .9)))
    anvil = (shadow(14) + small(box(-8, -8, 16, 9, 2), TIMBER)
             + solid("M-18 -21H13V-16Q5 -16 5 -12L9 -8H-9L-5 -12Q-5 -15 -9 -15Q-15 -16 -18 -21Z",
                     "#7f8aa3", depth=1.4)
             + glow(-2, -24, 14, EMBER, .7) + inked("M-13 -23L8 -26.5V-22Z", CANDLELIGHT, .8))
    return (paving("#6c6064") + at(29, 52, furnace) + at(68, 55, anvil)
            + at(84, 59, hammer(), turn=14, size=1.05)
            + twinkles(frame, CANDLELIGHT, (58, 23), (68, 17), (77, 22)))


def headstone():
    return shadow(9) + solid(symmetric("M0 -20Q8 -20 8 -12L8 0"), STONE,
                             line("M0 -16V-6M-3.5 -12.5H3.5", SLATE, 1.6))


def bone_yard(frame):
    mound = solid("M-24 0Q-18 -15 0 -17Q18 -15 24 0Q0 7 -24 0Z", "#6e4a30")
    bones = (at(x, y, bone(), turn=turn, size=1.15)
             for x, y, turn in ((37, 48, 25), (61, 49, -20), (44, 38, -50), (58, 39, 60), (49, 54, 5)))
    spade = rod("M0 -8V-28M-3 -28H3", WOOD, 1.8) + small(symmetric("M0 -11L4.5 -11Q5 -2 0 1"), STEEL)
    return (patch("#66584a") + at(22, 38, headstone(), turn=-8) + at(66, 31, headstone(), turn=7, size=.9)
            + at(49, 53, mound) + "".join(bones) + at(49, 42, skull(VENOM if frame else INK), size=1.2)
            + at(81, 54, spade, turn=12) + at(16, 54, tuft("#8c9450"))
            + at(40, 24 - 2 * frame, flame(frame, .45, WITCHFIRE)))


def ossuary(frame):
    ribs = pair(*(at(x, y, solid("M0 0C9 -14 4 -34 -17 -40C-2 -30 0 -15 -6 0Q-3 2 0 0Z", BONE, edge=1.4),
                     size=size)
                  for x, y, size in ((26, -9, .95), (39, 0, .9))))
    heap = (at((i - (count - 1) / 2) * 11, (count - 4) * 8.5 - 4,
               skull(colour=dim(BONE, (i + count) % 3 * .08)), turn=(i * 5 + count * 3) % 7 * 5 - 15)
            for count in (2, 3, 4) for i in range(count))
    return (chequer("#564c58", BONE) + at(50, 57, ribs, shadow(28, 5), flat("M-22 0L0 -34L22 0Z"))
            + at(50, 56, *heap)
            + glow(50, 23, 18, VENOM, .3 + .3 * frame) + at(50, 23, skull(VENOM), size=1.45)
            + at(21, 61, candles(frame)) + at(78, 61, candles(1 - frame)))


def flask(colour):
    glass = symmetric("M0 -13L1.8 -13L1.8 -8.5C7 -6 6 0 2 0L0 0")
    cork = inked(box(-1.6, -15, 3.2, 2.4, .5), WOOD, .7)
    return small(glass, "#d4ecf0", flat(box(-7, -6, 14, 7), colour), flat(oval(-2, -4.5, .9), WHITE)) + cork


def alchemy_lab(frame):
    pot = (shadow(17) + at(-7, 2, flame(frame, .5)) + at(7, 2, flame(1 - frame, .5))
           + solid(symmetric("M0 -24L13 -24C21 -12 13 -3 0 -3"), "#524c66", depth=3)
           + at(0, 3, flame(frame, .45))
           + small(oval(0, -24, 15, 5), IRON) + inked(oval(0, -24, 12, 3.2), VENOM, .6)
           + glow(0, -28, 21, VENOM, .5)
           + bubbles(frame, VENOM, (-5, -24), (5, -24))
           + at(4 * frame - 3, -35 - 3 * frame, puff(VENOM), size=1.1))
    return (paving("#6a667c") + at(72, 50, table(19)) + rod("M61 21C61 9 74 9 73 22", "#d4ecf0", 1.2, .8)
            + at(61, 36, flask("#ff5a8a"), size=1.15) + at(73, 35, flask(GOLD), size=.9)
            + at(84, 37, flask("#48b0ff")) + at(29, 51, pot))


def wheat(lean):
    ear = small("M0 -7C-3.4 -9 -2.4 -15 0 -18C2.4 -15 3.4 -9 0 -7Z", STRAW,
                line("M-2 -13L0 -11L2 -13", WOOD, .6))
    return at(0, 0, rod("M0 0V-8", "#a8b048", 1, .7), ear, turn=lean)


def pumpkin():
    return (shadow(8) + rod("M0 -9L1.5 -12", LEAF, 1.5, .8)
            + small(symmetric("M0 -9C9 -12 10 2 0 0"), "#f08a28",
                    line(oval(0, -4.6, 2.8, 5.5), "#a84c18", .8)))


def farm(frame):
    furrows = (solid(box(9, y, 82, 10, 5), "#6e4a30", edge=.7, depth=2.4, sheen=.4) for y in (20, 30, 40, 50))
    crop = (at(x, y, wheat(10 * frame - 5 + x % 3 * 3), size=.9)
            for y, first in ((27, 15), (43, 12)) for x in (*range(first, 38, 7), *range(first + 52, 90, 7)))
    scarecrow = (rod("M0 0V-20M-12 -21H12", WOOD, 1.8)
                 + small(symmetric("M0 -25L9 -24L9 -18L5 -18L6 -8L2 -10L0 -7"), PURPLE)
                 + at(0, -24, pumpkin(), size=.85)
                 + flat("M-4 -28l1.5 -2.4l1.5 2.4ZM1 -28l1.5 -2.4l1.5 2.4ZM-3 -26.6H3L0 -24.6Z")
                 + small("M-9 -32L-4 -34L1 -42L4 -34L9 -32Q0 -30 -9 -32Z", TIMBER))
    return ("".join(furrows) + "".join(crop) + at(50, 50, scarecrow) + at(19, 58, pumpkin())
            + at(80, 58, pumpkin(), size=.9))


ROOMS = {9: tinkers_bench, 15: bone_yard, 20: clockwork_shop, 26: ossuary, 42: spike_forge, 64: alchemy_lab,
         69: master_trapworks, 71: farm}
