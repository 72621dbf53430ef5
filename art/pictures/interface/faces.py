"""The interface's creatures, each about 34 pixels across around the origin."""

from interface.brush import (RED, SOUL, at, box, fill, flat, line, oval, paired, shape, twinkle)
from interface.signs import plus
from kit import BONE, GOLD, GREEN, INK, PURPLE, STEEL, STONE, WOOD


def monster(skin=GREEN):
    """A grinning goblin."""
    ear = (shape("M8-5Q15-6 21-12Q21 3 9 5Z", skin, shade=1.5)
           + fill("M12-2Q16-3 18.5-6Q17 1 12 2Z", "#b9695a"))
    eye = (flat("M9-4L2-1Q3 3 6.5 2Q9 1 9-4Z", "#ffe45c", 1.1) + fill(oval(5.2, -.2, 1, 1.6))
           + line("M10-5L1.6-1.4", INK, 1.9))
    return (paired(ear) + flat("M-4-10L-5-16L-1-14L1-18L3-14L6-15L4-10Z", "#40283a")
            + shape("M0-12C8-12 12-7 12-1Q14 7 7 12Q0 17-7 12Q-14 7-12-1C-12-7-8-12 0-12Z", skin,
                    "M-8-7Q-6-9.5-3-9.5")
            + paired(eye) + flat("M-8 5.5Q0 9 8 5Q6 12.5 0 12.5Q-6 12.5-8 5.5Z", "#4a1420", 1.3)
            + paired(fill("M6.2 6.3L4.4 10.4L2.4 7.4Z", BONE[0])) + line("M-1.5 4Q0 5 1.5 4", INK, 1.1))


def imp(skin=PURPLE):
    """A round little horned thing."""
    horn = shape("M4-9Q10-11 10-17Q17-10 11-4Z", BONE, shade=1.4)
    eye = flat(oval(5, -1, 3, 3.4), "#fff8df", 1.1) + fill(oval(4.4, -.4, 1.4, 1.8))
    return (paired(horn) + shape("M0-11C17-11 17 14 0 14C-17 14-17-11 0-11Z", skin, "M-9-5Q-7-8-4-8.5")
            + paired(eye + flat("M5 7L3.5 11L1.5 7.5Z", BONE[0], .8)) + line("M-7 6Q0 9 7 6"))


def new_monster():
    return at(-7, 1, monster(), .92) + at(19, 3, plus())


def merging_monsters():
    dart = flat("M-14 6H-9V3L-2 8.5L-9 14V11H-14Z", GOLD[1], 1.3)
    return at(-26, 1, monster(), .76) + at(26, 1, imp(), .84) + at(0, -1, paired(dart)) + twinkle(0, -5, 7)


def rising_ghost():
    ghost = (shape("M-9-4C-10-18 9-18 10-5Q14-8 16-5Q14 0 9 1Q6 12-9 14Q-3 9-7 2Q-13 1-15-4Q-12-7-9-4Z",
                   ("#ffffff", "#d4f0ff", "#6c9cd8"))
             + fill(oval(-3, -7, 1.5, 2.2) + oval(4, -7, 1.5, 2.2) + oval(.6, -1.5, 1.6, 2)))
    return (shape("M-23 13V-3C-23-14-5-14-5-3V13Z", STONE, "M-20-3Q-19-8-15-8.5")
            + line("M-14-4V6M-18-1H-10", INK, 1.8)
            + shape("M-27 15Q-12 7 12 15Z", WOOD, shade=1) + at(10, 0, ghost))


def skull():
    socket = fill("M2-2Q5-6 9.5-4Q11 3 5.5 3Q2 3 2-2Z")
    return (shape("M0-15C16-15 17 2 10 7L7 8V13Q0 16-7 13V8L-10 7C-17 2-16-15 0-15Z", BONE,
                  "M-9-8Q-7-12-2-12")
            + paired(socket) + fill("M0 3L2.2 7.5H-2.2Z") + line("M-2.4 10.5V14M2.4 10.5V14", INK, 1.2))


def soul():
    flame = "M3-18Q-1-11 6-7Q9-9 9-12Q16-3 13 7C10 20-11 20-13 7Q-14 0-10-6Q-9-2-6-2Q-9-13 3-18Z"
    core = fill("M0-6Q8 1 8 7C7 16-8 16-8 7Q-8 3-5 2Q-1 0 0-6Z", "#f0fcff", .9)
    return (shape(flame, ("#a8e4ff",) + SOUL[1:], inside=core)
            + paired(fill(oval(3.6, 7, 1.6, 2.6), "#1c3070")))


def angry_spirit():
    body = ("M-13-17Q-9-12-6-12Q-3-17 2-18Q1-13 6-12Q11-12 13-17Q18-7 14 3Q12 10 7 12Q7 16 12 18Q3 19-1 14"
            "Q-5 17-9 16Q-6 13-8 11C-17 6-17-7-13-17Z")
    eye = flat("M11-7L2-2Q4 2 8 0Q11-2 11-7Z", "#fff2a0", 1.2)
    return (shape(body, PURPLE, "M-12-10Q-13-6-12.5-3") + paired(eye)
            + fill("M-7 8Q0 0 7 8L4 7L2 9.5L0 7L-2 9.5L-4 7Z"))


def guard_dog():
    coat = ("#e0a868", "#b0743c", "#68381f")
    ear = shape("M6-12Q15-14 16-2Q15 3 12 2Q11-6 6-12Z", WOOD, shade=1.4)
    return (flat(box(-10, 9, 20, 6, 3), RED[1])
            + shape("M0-13Q12-13 12-1Q14 11 0 12Q-14 11-12-1Q-12-13 0-13Z", coat, "M-6-9Q-4-10.5-1-10.5")
            + paired(ear + fill(oval(5, -3.5, 1.8, 2.1)) + line("M2.5-6.5L7.5-7.5", INK, 1.3))
            + flat("M-2.6 7V12Q0 15 2.6 12V7Z", "#f08088", 1.1)
            + flat("M0-1Q7 0 8 6Q5 11 0 7Q-5 11-8 6Q-7 0 0-1Z", "#f6e0b4", 1.3)
            + fill("M-3.4 0H3.4Q3 4 0 4Q-3 4-3.4 0Z") + line("M0 3V7", INK, 1.2))


def fierce_dog():
    coat = ("#8c7c98", "#54465f", "#281e34")
    ear = shape("M3-9L13-16Q16-8 11-2Z", coat, shade=1.2) + fill("M8-8L12-12L11-6Z", RED[1])
    eye = flat("M9.5-6L2.5-3Q6 1 9-2Z", "#ff6a3c", 1)
    return (paired(ear + flat("M9 6L16 11L8 13Z", STEEL[0], 1.2))
            + shape("M0-11Q11-11 12-2L15 3L10 5Q8 15 0 15Q-8 15-10 5L-15 3L-12-2Q-11-11 0-11Z", coat)
            + paired(eye) + flat("M-7 5Q0 3 7 5Q6 13 0 13Q-6 13-7 5Z", "#a01c2c", 1.2)
            + paired(fill("M6.4 5L4.4 11L2.2 5Z", "#fff"))
            + flat("M0-2Q6 0 7 5Q3 7 0 5Q-3 7-7 5Q-6 0 0-2Z", "#a496ac", 1.1) + fill("M-3 0H3L0 3.6Z"))


def contented_face():
    side = line("M3-3Q6-7.5 9-3", INK, 1.8) + fill(oval(9, 2, 2.6, 1.8), RED[1], .55)
    return (shape(oval(0, 0, 14.5), GOLD, "M-10-6Q-8-11-3-11.5") + paired(side)
            + flat("M-6 3Q0 5 6 3Q5 10 0 10Q-5 10-6 3Z", "#7a2028", 1.4)
            + fill(oval(0, 8, 2.6, 1.3), "#f08088"))
