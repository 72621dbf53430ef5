"""Where monsters and dogs live and train. The map lays portraits, gauges and dots over these."""
import random

from brushes import *
from floors import chequer, patch, paving, planks, rug
from props import *


def nest(reach=22):
    """A ring of straw with a red blanket, centred on the origin."""
    chance = random.Random(6)
    tips, roots = around(34, reach + 2, reach * .8 + 2), around(34, reach - 2.5, reach * .8 - 2.5, -4)
    straws = "".join(f"M{x} {y}l{-y * .3 + chance.uniform(-2, 2):.1f} {x * .22 + chance.uniform(-2, 2):.1f}"
                     for x, y in around(24, reach - 4, reach * .8 - 3.5))
    bedding = solid("M-12 -6Q-3 -12 11 -7Q14 0 12 7Q2 11 -11 7Q-14 0 -12 -6Z", "#a33a48",
                    line("M-9 3Q-2 -1 3 4M3 -6Q7 -4 8 0", dim(RED, .5), .8), edge=1, sheen=.5)
    return (flat(oval(1.5, 2.5, reach + 2, reach * .8 + 1), INK, .3)
            + solid(polygon([(tips if i % 2 else roots)[i] for i in range(34)]), STRAW,
                    flat(oval(0, 0, reach - 7, reach * .8 - 6), TIMBER, .6), line(straws, WOOD, .8), edge=1.2)
            + bedding + at(-4, -3, solid(box(-6, -4, 12, 7, 4), BONE, edge=.9, depth=1.2), turn=-14))


def tusk():
    return shadow(5) + solid("M-3 0C-8 -12 -4 -24 7 -29C1 -21 0 -12 4 0Q0 2 -3 0Z", BONE,
                             line("M-6 -6L3 -7M-6 -9L2 -9", RED, 1.4), edge=1.3)


def lair(frame):
    return (paving("#7d6670") + at(50, 38, nest(25)) + at(50, 56, pair(at(-27, 0, tusk())))
            + at(12, 35, torch(frame)) + at(88, 35, torch(1 - frame)) + at(13, 63, bone_litter())
            + at(86, 61, bone(), turn=30))


def twin_lair(frame):
    return (paving("#7d6670") + at(25, 39, nest(20)) + at(75, 39, nest(20), flip=True) + at(50, 28, torch(frame))
            + at(51, 64, bone_litter(), size=.85))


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
            + pair(flat(oval(3.2, -2, 1.3), WHITE), flat(oval(3, -1.8, .8)), line("M1.4 -2.8L4.8 -4", INK, .9)))


def doghouse(frame):
    """40 high; the dots of its pack lie just below it."""
    boards = line("M-16 -6H16M-16 -12H16M-16 -18H16M-16 -24H16", TIMBER, .7)
    shingles = pair(line("M6 -37V-26M12 -33V-20", dim(RED, .45), .8))
    return (shadow(20, 4) + solid(symmetric("M0 -32L15 -20L14 0"), WOOD, boards)
            + solid(symmetric("M0 -40L19 -27L20 -15L0 -29"), RED, shingles, depth=1)
            + flat(symmetric("M0 -21Q9.5 -21 9.5 -10L9.5 0")) + at(0, -8.5, pup(frame))
            + pair(small(box(3, -2.5, 5.5, 3.5, 2), "#b98650")) + at(0, -25, bone(), size=.7))


def dog_bowl():
    return (shadow(8) + small(symmetric("M0 -5L5.5 -5L7.5 0Q4 2 0 2"), BLUE)
            + inked(oval(0, -5, 5.2, 1.8), "#a8452e", .7) + at(1, -7, bone(), size=.65, turn=-25))


def fence(pickets):
    stakes = (at(7 * i, 0, small(symmetric("M0 -15L2.2 -12L2.2 0"), WOOD)) for i in range(pickets))
    return rod(f"M-3 -6H{7 * pickets - 4}", TIMBER, 2) + "".join(stakes)


def kennel(frame):
    return (patch("#b89c58") + at(13, 33, fence(3)) + at(73, 33, fence(3)) + at(50, 48, doghouse(frame))
            + at(82, 53, dog_bowl()) + at(17, 46, paw(TIMBER), size=.7, turn=50)
            + at(25, 54, paw(TIMBER), size=.7, turn=60) + at(11, 60, tuft(STRAW)))


def keepers_lair(frame):
    return (paving("#7d6670") + at(25, 39, nest(20)) + at(74, 48, doghouse(frame), size=.95)
            + at(50, 26, torch(frame), size=.85) + at(50, 63, bone(), turn=-20))


def hellhound_pen(frame):
    bars = line("M-6 -22V-16M0 -22V-17M6 -22V-16", STEEL, 1.4)
    jaws = flat("M-7 -7L-5 -2L-3.5 -5L-2 -3L0 -5L2 -3L3.5 -5L5 -2L7 -7Q0 -4 -7 -7Z", BONE)
    house = (shadow(24, 4) + horns(13, -30, 1.1)
             + solid(symmetric("M0 -34L18 -22L19 0"), ONYX, line("M-20 -7H20M-20 -14H20M-15 0V-7M15 -7V-14", INK, .7))
             + solid(symmetric("M0 -41L21 -27L24 -17L0 -31"), "#8f2230", depth=1)
             + inked(symmetric("M0 -23Q11 -23 11 -11L11 0"), "#2a0c14") + bars + jaws
             + at(0, -10.5, eyes_in_the_dark(frame, "#ffb02e"), size=1.25) + at(0, -33, skull(RED), size=.8))
    cracks = "M12 52l8 2l5 -3l6 4M68 57l7 -4l6 2l7 -3"
    return (paving("#5c4650") + line(cracks, INK, 2.6) + line(cracks, EMBER, 1) + at(50, 49, house)
            + at(14, 42, brazier(frame)) + at(86, 42, brazier(1 - frame)))


def dummy(frame, armoured=False):
    head = (small(symmetric("M0 -36Q5.5 -36 5.5 -26L0 -25"), STEEL, line("M-4 -30H4M0 -30V-26", INK, 1.3))
            + inked("M0 -36Q0 -42 7 -40Q4 -38 3 -35Z", BLUE, .8) if armoured else
            small(oval(0, -30, 5), "#dcc38e")
            + line("M-3 -32l2 2m0 -2l-2 2M1 -32l2 2m0 -2l-2 2M-2 -27.5h4", INK, .7))
    body = solid(symmetric("M0 -25L5 -25Q8 -17 5 -12L6.5 -8L0 -9"), STEEL if armoured else STRAW,
                 line("M-7 -13H7", TIMBER, 1.5), line(oval(0, -19, 2.3), BLUE if armoured else RED, 1.4), edge=1.3)
    return shadow(7) + at(0, 0, rod("M0 0V-12M-10 -22H10", WOOD, 2), body, head, turn=8 * frame - 4)


def target():
    return (shadow(9) + rod("M-6 0L0 -20L6 0", TIMBER, 1.8)
            + solid(oval(0, -17, 9, 10), BONE, line(oval(0, -17, 6, 6.8), RED, 2.2), flat(oval(0, -17, 2.2), RED))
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
    swords = pair(at(0, 0, inked("M-1.6 6V-13L0 -16L1.6 -13V6Z", STEEL, .8), rod("M-4 6H4M0 6V11", GOLD, 1.5, .8),
                     turn=42))
    return (planks("#8a6040") + rug(28, 15, 44, 44, "#9c2c36") + at(50, 38, swords)
            + at(15, 56, dummy(frame, armoured=True)) + at(85, 55, weapon_rack()))


def throne_room(frame):
    back = symmetric("M0 -50L6 -44L13 -48L15 -42L21 -44Q18 -30 19 -10")
    seat = (shadow(27, 5) + horns(19, -38, 1.05) + solid(back, GOLD)
            + solid(symmetric("M0 -41Q14 -41 13.5 -30L13 -12"), "#a81e38",
                    line("M-14 -36L10 -12M-4 -42L14 -24M14 -36L-10 -12M4 -42L-14 -24", dim(BLOOD, .5), .6), edge=.9)
            + solid(box(-21, -9, 42, 9), BRASS) + small(box(-15, -15, 30, 9, 4), RED)
            + pair(small(box(16, -20, 8, 20), GOLD)) + at(-21, -21, skull(), size=.85) + at(21, -21, skull(), size=.85)
            + inked("M0 -48L2.4 -45L0 -42L-2.4 -45Z", RED, .6))
    carpet = inked("M35 50H65L67 67H33Z", "#a81e38", .9) + line("M38 52L36.5 67M62 52L63.5 67", GOLD, 1)
    return (chequer("#5b3f72") + carpet + at(50, 54, seat) + at(13, 52, brazier(frame, metal=GOLD))
            + at(87, 52, brazier(1 - frame, metal=GOLD)))


ROOMS = {3: lair, 6: kennel, 7: keepers_lair, 17: twin_lair, 53: sparring_pit, 54: war_school, 55: hellhound_pen,
         62: throne_room}
