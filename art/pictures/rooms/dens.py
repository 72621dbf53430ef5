"""Where monsters and dogs live and train. The map lays portraits, gauges and dots over these."""
import random

from brushes import (BLOOD, BLUE, BONE, BRASS, GOLD, INK, ONYX, RED, STEEL, STRAW, TIMBER, WHITE, WOOD,
                     around, at, box, dim, flat, glow, inked, line, lit, oval, pair, rod, shadow, small,
                     solid, symmetric)
from floors import chequer, patch, paving, planks, rug
from props import bone, bone_litter, brazier, horns, paw, skull, torch, tuft


def nest(reach=22):
    """A heap of straw round a fur and a pillow, centred on the origin."""
    chance = random.Random(6)

    def wisps(count, radius, colours):
        return "".join(
            at(x, y, inked("M-7 1Q0 -3 8 -1.5Q3 -.5 6 2Q0 0 -7 1Z", chance.choice(colours), .55),
               turn=round(90 + 360 * i / count + chance.uniform(-28, 12)),
               size=round(chance.uniform(.8, 1.1), 2))
            for i, (x, y) in enumerate(around(count, radius, radius * .74)))

    fur = solid("M-12 -5Q-3 -11 11 -7Q10 -2 13 4L9 4L8 8L4 6L0 9L-3 6L-8 8L-9 4L-13 3Q-10 0 -12 -5Z",
                "#a33a48",
                line("M-7 2Q-2 -1 3 3M4 -5Q7 -3 7 0", dim(RED, .5), .8), edge=.9, sheen=.5)
    pillow = small("M-6 -4Q0 -2.5 6 -4Q5 0 6 3.5Q0 2.5 -6 3.5Q-5 0 -6 -4Z", BONE)
    return (flat(oval(1.5, 3, reach + 1, reach * .74 + 1), INK, .3)
            + solid(oval(0, 0, reach - 1, reach * .74), dim(STRAW, .15), edge=1.3, depth=3)
            + glow(0, 0, reach - 2, TIMBER, 1, .7) + wisps(19, reach - 2, (STRAW, dim(STRAW, .12)))
            + wisps(14, reach - 5.5, (STRAW, lit(STRAW, .4)))
            + at(0, 1, fur, at(-4, -4, pillow, turn=-14), size=reach / 23))


def tusk():
    return shadow(5) + solid("M-3 0C-8 -12 -4 -24 7 -29C1 -21 0 -12 4 0Q0 2 -3 0Z", BONE,
                             line("M-6 -6L3 -7M-6 -9L2 -9", RED, 1.4), edge=1.3)


def lair(frame):
    return (paving("#7d6670") + at(50, 38, nest(25)) + at(50, 56, pair(at(-27, 0, tusk())))
            + at(12, 35, torch(frame)) + at(88, 35, torch(1 - frame)) + at(13, 63, bone_litter())
            + at(86, 61, bone(), turn=30))


def twin_lair(frame):
    return (paving("#7d6670") + at(25, 39, nest(20)) + at(75, 39, nest(20), flip=True)
            + at(50, 32, torch(frame)) + at(51, 64, bone_litter(), size=.85))


def eyes_in_the_dark(frame, colour):
    eye = "M1.5 0L6 -2.5Q6 1.5 1.5 0Z" if frame == 0 else "M1.5 0L6 -1.2Q5 .6 1.5 0Z"
    return glow(0, 0, 9, colour, .4) + pair(flat(eye, colour))


def pup(frame):
    """A watchdog's head, panting."""
    fur = "#b98650"
    return (pair(small("M3 -5L8 -10Q10 -5 7 -1Z", dim(fur, .35)))
            + small(symmetric("M0 -6.5Q7 -6.5 7 0Q8 6 0 6"), fur)
            + inked(box(-1.6, 3, 3.2, 4 + 1.6 * frame, 2), "#f0707a", .6)
            + inked(symmetric("M0 0Q5 0 4.6 4Q2 5.4 0 3.4"), BONE, .5) + flat(oval(0, 1, 1.9, 1.3))
            + pair(flat(oval(3.2, -2, 1.3), WHITE), flat(oval(3, -1.8, .8)),
                   line("M1.4 -2.8L4.8 -4", INK, .9)))


def doorstep(colour):
    """A dark board before a kennel, on which the dots of its pack stand out."""
    return small(box(-17.5, 0, 35, 10, 2), dim(colour, .3))


def doghouse(frame):
    """40 high."""
    boards = line("M-16 -6H16M-16 -12H16M-16 -18H16M-16 -24H16", TIMBER, .7)
    shingles = pair(line("M6 -37V-26M12 -33V-20", dim(RED, .45), .8))
    return (doorstep(TIMBER) + shadow(20, 4)
            + solid(symmetric("M0 -32L15 -20L14 0"), WOOD, boards)
            + solid(symmetric("M0 -40L19 -27L20 -15L0 -29"), RED, shingles, depth=1)
            + flat(symmetric("M0 -21Q9.5 -21 9.5 -10L9.5 0")) + at(0, -8.5, pup(frame), turn=10 * frame - 5)
            + pair(small(box(3, -2.5, 5.5, 3.5, 2), "#b98650")) + at(0, -25, bone(), size=.7))


def dog_bowl():
    return (shadow(8) + small(symmetric("M0 -5L5.5 -5L7.5 0Q4 2 0 2"), BLUE)
            + inked(oval(0, -5, 5.2, 1.8), "#a8452e", .7) + at(1, -7, bone(), size=.65, turn=-25))


def fence(pickets):
    stakes = (at(7 * i, 0, small(symmetric("M0 -15L2.2 -12L2.2 0"), WOOD)) for i in range(pickets))
    return rod(f"M-3 -6H{7 * pickets - 4}", TIMBER, 2) + "".join(stakes)


def kennel(frame):
    return (patch("#c4a45e") + at(13, 33, fence(3)) + at(73, 33, fence(3)) + at(50, 49, doghouse(frame))
            + at(82, 53, dog_bowl()) + at(17, 46, paw(TIMBER), size=.7, turn=50)
            + at(25, 54, paw(TIMBER), size=.7, turn=60) + at(11, 60, tuft()))


def keepers_lair(frame):
    return (paving("#7d6670") + at(25, 39, nest(20)) + at(74.5, 49, doghouse(frame), size=.95)
            + at(49, 29, torch(frame), size=.85) + at(50, 63, bone(), turn=-20))


def hellhound_pen(frame):
    bars = line("M-6 -22V-16M0 -22V-17M6 -22V-16", STEEL, 1.4)
    jaws = flat("M-7 -7L-5 -2L-3.5 -5L-2 -3L0 -5L2 -3L3.5 -5L5 -2L7 -7Q0 -4 -7 -7Z", BONE)
    house = (doorstep(ONYX) + shadow(24, 4) + horns(13, -30, 1.1)
             + solid(symmetric("M0 -34L18 -22L19 0"), ONYX,
                     line("M-20 -7H20M-20 -14H20M-15 0V-7M15 -7V-14", INK, .7))
             + solid(symmetric("M0 -41L21 -27L24 -17L0 -31"), "#8f2230", depth=1)
             + inked(symmetric("M0 -23Q11 -23 11 -11L11 0"), "#2a0c14") + bars + jaws
             + at(0, -10.5, eyes_in_the_dark(frame, "#ffb02e"), size=1.25) + at(0, -33, skull(RED), size=.8))
    return (paving("#5c4650") + glow(50, 54, 36, RED, .6, .35) + at(50, 50, house, size=.97)
            + at(20, 61, bone_litter()) + at(14, 42, brazier(frame)) + at(86, 42, brazier(1 - frame)))


def dummy(frame, armoured=False):
    head = (small(symmetric("M0 -36Q5.5 -36 5.5 -26L0 -25"), STEEL, line("M-4 -30H4M0 -30V-26", INK, 1.3))
            + inked("M0 -36Q0 -42 7 -40Q4 -38 3 -35Z", BLUE, .8) if armoured else
            small(oval(0, -30, 5), "#dcc38e")
            + line("M-3 -32l2 2m0 -2l-2 2M1 -32l2 2m0 -2l-2 2M-2 -27.5h4", INK, .7))
    body = solid(symmetric("M0 -25L5 -25Q8 -17 5 -12L6.5 -8L0 -9"), STEEL if armoured else STRAW,
                 line("M-7 -13H7", TIMBER, 1.5), line(oval(0, -19, 2.3), BLUE if armoured else RED, 1.4),
                 edge=1.3)
    return shadow(7) + at(0, 0, rod("M0 0V-12M-10 -22H10", WOOD, 2), body, head, turn=8 * frame - 4)


def target():
    return (shadow(9) + rod("M-6 0L0 -20L6 0", TIMBER, 1.8)
            + solid(oval(0, -17, 9, 10), BONE, line(oval(0, -17, 6, 6.8), RED, 2.2),
                    flat(oval(0, -17, 2.2), RED))
            + rod("M0 -17L7 -25", WOOD, .9, .6) + inked("M6 -24L6 -28L10 -29L10 -25Z", BLUE, .6))


def weapon_rack():
    return (shadow(11) + rod("M-9 0V-20M9 0V-20M-9 -16H9M-9 -4H9", TIMBER, 1.8) + rod("M4 -1V-33", WOOD, 1.4)
            + small("M4 -31L10 -35Q13 -29 10 -23L4 -27Z", STEEL)
            + small("M-6 -9V-29L-4 -33L-2 -29V-9Z", STEEL) + rod("M-7.5 -9H-.5M-4 -9V-3", GOLD, 1.4, .9))


def sparring_pit(frame):
    ring = oval(50, 38, 25, 19)
    return (patch("#d2b67c") + flat(ring, TIMBER, .18) + rod(ring, BONE, 1.8, .8)
            + at(50, 38, rod("M-9 8L9 -9M9 8L-9 -9M-8 2L-3 7M8 2L3 7", WOOD, 2))
            + at(16, 54, dummy(frame)) + at(85, 52, target()))


def war_school(frame):
    swords = pair(at(0, 0, inked("M-1.6 6V-13L0 -16L1.6 -13V6Z", STEEL, .8),
                     rod("M-4 6H4M0 6V11", GOLD, 1.5, .8),
                     turn=42))
    return (planks("#8a6040") + rug(28, 15, 44, 44, "#9c2c36") + at(50, 38, swords)
            + at(15, 56, dummy(frame, armoured=True)) + at(84, 55, weapon_rack(), size=.92))


def throne_room(frame):
    back = symmetric("M0 -50L6 -44L13 -48L15 -42L21 -44Q18 -30 19 -10")
    seat = (shadow(27, 5) + horns(19, -38, 1.05) + solid(back, GOLD)
            + solid(symmetric("M0 -41Q14 -41 13.5 -30L13 -12"), "#a81e38",
                    line("M-14 -36L10 -12M-4 -42L14 -24M14 -36L-10 -12M4 -42L-14 -24", dim(BLOOD, .5), .6),
                    edge=.9)
            + solid(box(-21, -9, 42, 9), BRASS) + small(box(-15, -15, 30, 9, 4), RED)
            + pair(small(box(16, -20, 8, 20), GOLD)) + at(-21, -21, skull(), size=.85)
            + at(21, -21, skull(), size=.85) + inked("M0 -48L2.4 -45L0 -42L-2.4 -45Z", RED, .6))
    carpet = inked("M35 50H65L67 67H33Z", "#a81e38", .9) + line("M38 52L36.5 67M62 52L63.5 67", GOLD, 1)
    return (chequer("#5b3f72") + carpet + at(50, 57, seat, size=.97) + at(13, 52, brazier(frame, metal=GOLD))
            + at(87, 52, brazier(1 - frame, metal=GOLD)))


ROOMS = {3: lair, 6: kennel, 7: keepers_lair, 17: twin_lair, 53: sparring_pit,
         54: war_school, 55: hellhound_pen,
         62: throne_room}
