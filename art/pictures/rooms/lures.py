"""The pleasant rooms that keep adventurers coming back, in the adventurers' own blues and golds."""
from brushes import (BONE, BRASS, GOLD, INK, LEAF, MARBLE, RED, SKY, TIMBER, VIOLET, WHITE, WOOD, around, at,
                     box, dim, flat, glow, graded, inked, line, oval, pair, rod, shadow, small, solid,
                     symmetric)
from floors import patch, planks, rug
from props import basin, drum, puff, toadstool, twinkles


def flower(colour):
    petals = "".join(oval(x, y - 9, 1.9) for x, y in around(5, 2.4, 2.4, -90))
    return rod("M0 0V-7", LEAF, 1, .7) + inked(petals, colour, .8) + flat(oval(0, -9, 1.4), GOLD)


def blessed_spring(frame):
    water = "#58c4f0"
    ripples = line(oval(0, 0, 13 + 6 * frame, 3.6 + 1.5 * frame), WHITE, .8, .8)
    jets = pair(rod("M0 -21C1 -37 17 -35 19 -2", "#b8eeff", 2, .6),
                flat(oval(16.4 + 1.8 * frame, -18 + 9 * frame, .8, 2), WHITE),
                at(19, -1, puff(), size=.55 + .15 * frame))
    return (patch("#4a7650") + at(50, 47, basin(30, 5, MARBLE, water, ripples)) + glow(50, 24, 28, SKY, .45)
            + at(50, 42, jets,
                 solid(symmetric("M0 -19L11 -20Q10 -12 2.5 -11L2.5 -4L6 0L0 2"), MARBLE, edge=1.3),
                 inked(oval(0, -19.5, 9.5, 2.2), water, .7), rod("M0 -20V-31", "#b8eeff", 2.2, .6))
            + at(13, 52, flower(WHITE)) + at(87, 54, flower("#ffa8c8"))
            + twinkles(frame, "#fff3b0", (22, 17), (78, 15)))


def herb(colour, lean):
    leaf = small("M0 0C-5 -5 -4 -12 0 -16C4 -12 5 -5 0 0Z", colour, line("M0 0V-12", dim(colour, .45), .6))
    return at(0, 0, *(at(0, 0, leaf, turn=turn, size=size)
                      for turn, size in ((-62, .75), (62, .75), (-28, .92), (28, .92), (0, 1))), turn=lean)


def herb_garden(frame):
    lean = 8 * frame - 4
    bed = solid(box(15, 22, 70, 30, 4), WOOD, edge=1.3) + inked(box(18, 24, 64, 22, 3), "#54382a", .6)
    blooms = (at(x, y, flower(hue), turn=-lean)
              for x, y, hue in ((40, 45, "#ffa8c8"), (50, 47, WHITE), (60, 45, VIOLET)))
    return (patch("#4a7650") + bed + at(30, 31, herb(LEAF, lean)) + at(70, 31, herb(LEAF, lean))
            + at(50, 31, herb("#58c08c", -lean), size=1.35) + at(26, 45, herb("#9cc850", -lean), size=.75)
            + at(74, 45, herb("#9cc850", lean), size=.75) + "".join(blooms)
            + glow(13, 54, 11, SKY, .4 + .3 * frame)
            + at(13, 60, toadstool("#58b8f0")) + at(86, 60, toadstool())
            + twinkles(frame, "#f0ffc0", (19, 14), (80, 13)))


def note(colour):
    return inked("M0 -9Q2 -7 5 -6L4.5 -3.6L1.4 -5V1C1 4.6 -5 4.6 -4.4 1.4Q-3 -1.4 0 -.8Z", colour, .9)


def music_room(frame):
    strings = line("M-6 -35V-5M-2 -33V-9M2 -31V-13M6 -30V-18M10 -31V-23", WHITE, .7)
    harp = (shadow(14) + flat("M-10 -36L14 -30L-6 -2Z", INK, .35) + strings + rod("M-6 -2L15 -29", BRASS, 4)
            + rod("M-10 -2V-37C-3 -44 3 -26 15 -32", GOLD, 3.2) + small(oval(-10, -39, 3.2), GOLD)
            + small(box(-14, -3, 18, 4.5, 2), GOLD))
    tabor = drum(8, 9, RED) + inked(oval(0, -9, 7.4, 2.6), BONE,
                                    .6) + line("M-7 -5L-4 1L0 -4L4 1L7 -5", GOLD, .8)
    lute = (rod("M0 -10V-27", TIMBER, 2.2) + small(symmetric("M0 -17C4 -16 10 0 0 0"), "#dc9c50")
            + flat(oval(0, -8, 1.8)) + line("M0 -3V-26", WHITE, .5))
    return (planks("#a87c50") + rug(24, 24, 52, 33, "#3a62a8") + at(49, 51, harp, size=.96)
            + at(17, 51, tabor)
            + at(83, 54, shadow(6), at(0, 0, lute, turn=10)) + at(24, 22 - 3 * frame, note(SKY), turn=-12)
            + at(74, 16 + 3 * frame, note("#ffa8c8"), turn=10))


def starlight_room(frame):
    sky = oval(50, 34, 39, 25)
    stars = ((24, 30), (33, 21), (42, 44), (66, 19), (77, 30), (30, 42))
    moon = solid("M3 -13A13.4 13.4 0 1 0 12 6A11 11 0 0 1 3 -13Z", "#ffe68c",
                 line("M-8 0q2 2 4 0", INK, .9), edge=1.3)
    telescope = (shadow(9) + rod("M-6 0L0 -13L6 0M0 -13V1", WOOD, 1.4)
                 + at(0, -15, small(box(-1, -2, 11, 4), BRASS), small(box(-11, -3.4, 13, 6.8), GOLD),
                      small(box(-13, -4.2, 3.4, 8.4), SKY), turn=32))
    return (rod(sky, GOLD, 3, 1.2) + graded(sky, "#16144a", "#3c48a0")
            + line("M33 21L24 30L30 42L42 44M66 19L77 30", SKY, .6, .6)
            + glow(51, 29, 24, "#ffe68c", .35 + .15 * frame)
            + at(52, 29, moon) + twinkles(frame, WHITE, *stars) + at(81, 60, telescope))


ROOMS = {47: blessed_spring, 58: herb_garden, 59: music_room, 60: starlight_room}
