"""Tools, treasure and masonry, each about 34 pixels across around the origin."""

from interface.brush import (BRASS, BRICK, GLASS, LIME, PAPER, RED, SOUL, at, box, cord, fill, flat,
                             glow, line, oval, paired, shape, twinkle)
from interface.signs import arrow, cross, tick
from kit import BLOOD, BLUE, BONE, FIRE, GOLD, GREEN, INK, STEEL, STONE, WOOD

PALE_STONE = ("#d0cad8", "#9a94aa", "#565068")
ARCH = "M-14 15V-2C-14-20 14-20 14-2V15Z"
OPENING = "M-8 15V-1C-8-12 8-12 8-1V15Z"


def hammer():
    return at(0, 0, shape("M-2.4-8H2.4L3 18Q0 20-3 18Z", WOOD, shade=1.6)
              + shape("M-9-16H9L12-14V-3L9-1H-9L-12-3V-14Z", STEEL, "M-8-13H3",
                      line("M-7-16V-1M7-16V-1", STEEL[2], 1), shade=2), .92, 38)


def hammer_and_bricks():
    bricks = "".join(shape(box(x, y, 14, 8, 1.5), BRICK, shade=1.8, edge=1.7)
                     for x, y in ((-3, 7), (11, 7), (4, -1), (11, -9)))
    return bricks + at(-13, 1, hammer())


def crossed_out_hammer():
    return at(-8, 1, hammer(), 1.05) + at(10, 5, cross(), .72)


def flask():
    glass = "M-4-12V-5Q-13 5-13 10Q-13 15-7 15H7Q13 15 13 10Q13 5 4-5V-12Z"
    brew = (fill("M-14 3Q-6-1 0 2T14 2V16H-14Z", LIME[1]) + line("M-9 1.5Q-5 0 0 2T10 3", LIME[0], 1.4)
            + fill(oval(-2, 9, 2) + oval(4, 6.5, 1.3), LIME[0]) + fill(oval(0, -3, 1.5), LIME[1]))
    return (shape(glass, GLASS, "M-6 2Q-9.5 7-9.5 10", brew)
            + shape(box(-6.5, -15, 13, 4.5, 2), GLASS, shade=1)
            + flat(oval(11, -9, 2.6), LIME[0], 1.2) + flat(oval(14, -15, 1.7), LIME[0], 1.1))


def flask_and_tick():
    return at(-10, 0, flask()) + at(14, 3, tick(), .75)


def chest():
    straps = line("M-10-16V16M10-16V16", INK, 5.5) + line("M-10-16V16M10-16V16", GOLD[1], 3.2)
    return (shape("M-17-1H17L16 14H-16Z", WOOD, inside=line("M-17 7H17", WOOD[2], 1) + straps)
            + shape("M-17-1Q-18-14-8-14H8Q18-14 17-1Z", WOOD, "M-6-10.5H4", line("M-17-7H17", WOOD[2], 1)
                    + straps, shade=1.5)
            + shape("M-4.5-5H4.5V3L0 7L-4.5 3Z", GOLD, edge=1.5, shade=1.3) + line("M0-1V2", INK, 2))


def open_chest(way, material):
    return (shape("M-14 3L-16-6H16L14 3Z", ("#6a4028", "#4c2e20", INK))
            + shape("M-15 3H15L14 16H-14Z", WOOD, inside=line("M-9 0V16M9 0V16", GOLD[1], 3))
            + flat(box(-3, 7, 6, 6, 1), GOLD[1], 1.2) + at(0, -7, arrow(way, material), .78))


def crown():
    tips = "".join(flat(oval(x, y, 2.4), GOLD[0], 1.4) for x, y in ((-17, -8), (0, -13), (17, -8)))
    return (flat("M-12 4C-15-14 15-14 12 4Z", BLOOD[1])
            + shape("M-13 9L-17-8Q-12 0-7 0Q-2-4 0-13Q2-4 7 0Q12 0 17-8L13 9Z", GOLD, "M-13-1L-11.5 5") + tips
            + shape("M-14 8Q0 5 14 8V14Q0 11 -14 14Z", GOLD, shade=1.6)
            + flat("M0-3L3 1L0 5L-3 1Z", RED[1], 1.1))


def horned_crown():
    horn = shape("M8 4Q17 1 15-8Q14-12 11-15Q12-7 6-4Z", BONE, shade=1.4, edge=1.7)
    return (paired(horn) + shape("M-11 10L-13-3L-5 1L0-11L5 1L13-3L11 10Z", GOLD, "M-10 1L-9 6", shade=2)
            + shape(box(-12, 8, 24, 6, 2), GOLD, shade=1.5) + flat("M0-2L3 2.5L0 7L-3 2.5Z", RED[1], 1.1))


def horned_helmet():
    horn = shape("M8 0Q17-2 14-15Q12-8 6-7Z", BONE, shade=1.4, edge=1.7)
    return (paired(horn) + shape("M0-11Q11-10 11 2V11L4 15L0 12L-4 15L-11 11V2Q-11-10 0-11Z", STEEL,
                                 "M-7.5-2Q-7-7-3-8")
            + fill("M-8 0L0 2.5L8 0V4L2.4 6V13H-2.4V6L-8 4Z") + line("M0-10V0", STEEL[2], 1.3))


def trophy():
    return (paired(cord("M9-10H16Q17 0 6 2", GOLD[1], 2)) + shape("M-2.5 2H2.5L4 11H-4Z", GOLD, shade=1.4)
            + shape("M-11-14H11Q12 4 0 6Q-12 4-11-14Z", GOLD, "M-7.5-11Q-7.5-3-4 0")
            + shape(box(-9, 10, 18, 5.5, 1.5), WOOD, shade=1.4) + flat("M0-10L3-6L0-2L-3-6Z", RED[1], 1))


def shield():
    return shape("M0-15Q7-11 14-12Q15 8 0 16Q-15 8-14-12Q-7-11 0-15Z", STEEL,
                 inside=flat("M0-10Q5-8 10-8Q10 5 0 11Q-10 5-10-8Q-5-8 0-10Z", BLOOD[1], 1)) + shape(oval(0,
                                                                                                          -1,
                                                                                                          4),
                                                                                                     GOLD,
                                                                                                     shade=1,
                                                                                                     edge=1.4)


def quill_and_tag():
    tag = (shape("M-24 4L-17-4H10V12H-17Z", PAPER, shade=2) + fill(oval(-17, 4, 1.6))
           + line("M-12 6q2-6 3-1t3-1t4 1", "#6a4a34", 1.4))
    return (tag + shape("M3 2Q-1-16 26-15Q26-8 21-5L23-4Q20 1 14 1L15 3Q9 5 3 2Z", RED, shade=1.6,
                        edge=1.7) + line("M-1 7Q6-4 18-10"))


def eraser():
    block = shape(box(-16, -8, 32, 16, 4), ("#ffc0c0", "#f08088", "#a04058"), "M-12-4.5H10",
                  flat(box(-2, -9, 20, 18), BLUE[1], 1.4))
    return line("M-13 15H3M8 15H10M14 15H15", BONE[1], 1.7) + at(1, -2, block, .95, -38)


def waste_bin():
    return (shape("M-10-6H10L8 14H-8Z", RED, inside=line("M-4.5-1L-4 10M0-1V10M4.5-1L4 10", RED[2], 1.6))
            + line("M-4-11V-14H4V-11", INK, 4) + line("M-4-11V-14H4V-11", RED[0], 1.4)
            + shape(box(-13, -11, 26, 5.5, 2), RED, shade=1.4))


def spikes():
    spike = shape("M-5.5 9L0-12L5.5 9Z", ("#ffffff", "#d4dce6", STEEL[2]), shade=2.6, edge=1.6)
    return (at(-9, 2, spike, .85, -8) + at(9, 2, spike, .85, 8) + at(0, -2, spike, 1.05)
            + shape(box(-14.5, 7, 29, 7, 2), STONE, "M-11 9.5H2", shade=1.8))


def flame():
    core = fill("M0-5Q2 0 5 3Q7 10 0 10Q-7 10-5 3Q-4 5-2 4Q-3-1 0-5Z", FIRE[0])
    return shape("M1-16Q1-9 6-6Q8-7 8-10Q14-1 10 6Q7 11 0 11Q-8 11-11 5Q-13-1-8-8Q-7-4-5-4Q-7-11 1-16Z",
                 ("#ffc040", "#f8782a", "#c02c1c"), inside=core)


def flame_trap():
    return at(0, 0, flame(), .92) + shape("M-14 7H14L11 14H-11Z", STONE,
                                          inside=line("M-6 9V12M0 9V12M6 9V12"), shade=1.5)


def archway(inside=""):
    joints = line("M-14 6H14M-14-2H14M-11-11L0 0L11-11M-3-16L0 0L3-16", PALE_STONE[2], 1.1)
    return (shape(ARCH, PALE_STONE, inside=joints, shade=1.8)
            + shape(OPENING, ("#2a1a2c", "#1d1418", INK), inside=inside))


def lair_and_trap():
    eyes = paired(fill("M8 1L2 4Q4 7.5 7 5.5Z", "#ffe45c"))
    den = (shape("M-19 15Q-19 3-14-3Q-12-12-4-13Q4-17 10-9Q18-4 19 15Z", PALE_STONE, "M-11-4Q-9-10-4-10")
           + fill("M-11 15Q-12-6 0-6Q12-6 11 15Z") + paired(fill("M2-6.5L4-1L7-5Z", BONE[0]))
           + at(0, 2, eyes))
    return at(-15, 0, den) + at(21, 1, spikes())


def shrine():
    candle = (flat(box(19, 4, 5, 11, 1), BONE[0]) + glow(21.5, -1, 8, 8, "#ffc050", .9)
              + at(21.5, -1, flame(), .34))
    pillar = shape(box(7.5, -6, 5, 17), PALE_STONE, shade=1.6, edge=1.6)
    return (fill(box(-9, -6, 18, 18), "#2a1a3c") + glow(0, 3, 12, 12, "#d890ff", 1) + paired(pillar + candle)
            + shape("M0-4L4.5 3L0 10L-4.5 3Z", ("#fbe8ff", "#d890ff", "#7a46b4"), edge=1.2, shade=2)
            + shape("M0-16Q7-9 18-8L15-4H-15L-18-8Q-7-9 0-16Z", BLOOD, "M-10-7.5Q-4-9.5 0-13", shade=1.6)
            + shape(box(-16, 11, 32, 4.5, 1), PALE_STONE, shade=1.3, edge=1.6))


def corridor_and_stairs():
    floor = fill("M-8 15L-2 3H2L8 15Z", "#c89858") + glow(0, 1, 7, 8, "#ffb050", .9)
    return (at(-16, 0, archway(floor))
            + shape("M3 15V8H11V1H19V-6H27V-13H35V15Z", PALE_STONE, "M5.5 10.5H12M13.5 3.5H20M21.5-3.5H28"))


def room():
    bricks = line("M-18-7H18M-18 0H18M-18 7H18M-8-14V-7M8-14V-7M-12-7V0M12-7V0M-10 7V14M10 7V14",
                  PALE_STONE[2], 1)
    return (shape("M-18 14V-14H-10V-10H-4V-14H4V-10H10V-14H18V14Z", PALE_STONE, inside=bricks)
            + shape("M-7 14V2C-7-8 7-8 7 2V14Z", ("#fff2a0", "#ff9a28", "#d8401c")))


def gate():
    return archway(glow(0, 10, 12, 16, "#ff9a28", 1)
                   + line("M-4-10V11M0-10V11M4-10V11M-8-2H8M-8 5H8", STEEL[1], 1.5))


def open_door():
    return (archway(fill(OPENING, "#ffe9a0"))
            + shape("M-8 14V-4Q-6-8 1-7V18Z", WOOD, inside=line("M-4-8V17", WOOD[2], 1), shade=1.2)
            + fill(oval(-1.6, 6, 1.1), GOLD[0]))


def loudspeaker():
    return (shape("M-15-5H-8L3-14V14L-8 5H-15Z", BRASS, "M-12-2H-7L0-8")
            + cord("M8-5Q11 0 8 5M12-10Q19 0 12 10", BONE[0], 1.8))


def globe():
    lands = (flat("M-13-9Q-5-14-2-9Q0-5-5-3Q-7 0-3 2Q0 6-5 13Q-8 6-9 2Q-15 0-13-9Z", GREEN[1], 1)
             + flat("M5-14Q2-8 6-6Q1-3 4 1Q8 1 8 8Q14 6 16-2Q14-12 5-14Z", GREEN[1], 1))
    return shape(oval(0, 0, 14.5), BLUE, "M-10.5-5Q-8-10-4-11", lands)


def window():
    bar = flat(box(-16, -14, 32, 8), BLOOD[1], 1.4) + fill(oval(11, -9.4, 1.3) + oval(7, -9.4, 1.3), BONE[0])
    return (shape(box(-15, -13, 30, 26, 3), SOUL, inside=bar, shade=2)
            + line("M-10 2V-2H-6M10 4V8H6M-10-2L-4 2M10 8L4 4", INK, 1.6))


def scroll():
    return (shape("M-11-11H11Q9 0 11 11H-11Q-13 0-11-11Z", PAPER,
                  inside=line("M-7-4H5M-7 0H6M-7 4H2", "#6a4a34", 1.4), shade=2)
            + shape(box(-14, -15, 28, 6.5, 3), PAPER, shade=1.6)
            + shape(box(-14, 8.5, 28, 6.5, 3), PAPER, shade=1.6))


def bone():
    return shape("M-7 2L2-7C0-12 4-18 9-16Q12-15 12-12Q15-12 16-9C18-4 12 0 7-2L-2 7C0 12-4 18-9 16"
                 "Q-12 15-12 12"
                 "Q-15 12-16 9C-18 4-12 0-7 2Z", BONE, "M-6 4L4-6Q4-12 7-13", edge=2.3)


def meat():
    return (shape("M2 6L8 11Q7 16 11 15Q13 14 13 12Q17 11 15 8Q14 6 11 8L6 2Z", BONE, shade=1.2, edge=1.7)
            + shape("M-11-11C-2-20 11-7 8 4Q8 8 3 8C-8 11-20-2-11-11Z", ("#f0a050", "#c0582c", "#70261e"),
                    "M-10-6Q-8-11-3-11",
                    line("M-6 0L-1-5M-2 3L3-2", "#70261e", 1.4)))


def padlock():
    return (cord("M-6 0V-6C-6-15 6-15 6-6V0", STEEL[1], 2.6)
            + shape(box(-11, -2, 22, 16, 4), GOLD, "M-8 7V2H-4")
            + fill(oval(0, 4, 2.4)) + line("M0 5V9", INK, 2))


def hourglass():
    sand = fill("M-9-6H9L0 2ZM0 5L9 12H-9Z", GOLD[1])
    return (shape("M-8-11H8Q9-4 2 0Q9 4 8 11H-8Q-9 4-2 0Q-9-4-8-11Z", GLASS, inside=sand, shade=1.5)
            + shape(box(-11, -14, 22, 4, 2), WOOD, shade=1) + shape(box(-11, 10, 22, 4, 2), WOOD, shade=1))


def letter():
    folds = line("M-17 12L-4 0M17 12L4 0", PAPER[2], 1.3) + flat("M-17-12L0 3L17-12Z", PAPER[0], 1.4)
    seal = shape("M0-4Q5-5 6 0Q8 5 3 7Q-1 10-4 7Q-8 4-6 0Q-5-4 0-4Z", RED, edge=1.4, shade=1.5)
    return at(0, 0, shape(box(-17, -12, 34, 24, 2), PAPER, inside=folds) + seal
              + line(oval(0, 2, 2.3), RED[2], 1), 1, -7)


def empty_bowl():
    return (shape("M-14-3Q-17 5-18 10Q0 19 18 10Q17 5 14-3Z", BLOOD, "M-13 3L-14.5 8.5")
            + shape(oval(0, -3, 14, 5.5), STEEL, inside=fill(oval(0, -2, 11, 3.6), STEEL[2]), shade=0)
            + at(0, 8.5, bone(), .36, 45)
            + line("M-6-12q-2-2 0-4M1-12q-2-3 0-5M8-12q-2-2 0-4", "#8a7460", 1.3))


def falling_rocks():
    return (shape("M0-15L16 13H-16Z", ("#fff27a", "#ffd428", "#d09018"), edge=2.8, shade=1.5)
            + fill("M-1 3L4 1L8 5L6 10H0ZM-8 6L-4 5L-3 10H-8ZM-3-4L1-6L3-2L-1 0Z"))


def gleaming_chest():
    return chest() + twinkle(16, -11, 6) + twinkle(-21, 4, 3.5)
