"""Corridors, dead ends and stairs."""
from functools import partial

from brushes import (CANDLELIGHT, INK, STONE, WHITE, at, box, dim, flat, glow, graded, inked, inside, line,
                     lit, pair, polygon, small, solid, symmetric)
from floors import courses, slab
from props import barrel, bone_litter, crate, rock, skull, toadstool, torch

# A corridor is three by three cells: its middle is floor, its corners wall, and each side either.
COLUMNS, ROWS = (0, 26, 74, 100), (0, 14, 54, 70)
SIDES = {"U": (1, 0), "L": (0, 1), "D": (1, 2), "R": (2, 1)}
COPING, FACE = 6, 9
MASONRY = "#8d84a0"


def _bounds(column, row):
    return COLUMNS[column], ROWS[row], COLUMNS[column + 1] - COLUMNS[column], ROWS[row + 1] - ROWS[row]


def _coping(x, y, width, height):
    """A row of cap stones along a strip of wall."""
    count = round(max(width, height) / 11)
    across, down = (width / count, 0) if width > height else (0, height / count)
    return "".join(slab(box(x + i * across + .4, y + i * down + .4,
                            (across or width) - .8, (down or height) - .8),
                        dim(MASONRY, i % 3 * .06), .8) for i in range(count))


def corridor(open_sides, _frame, clutter=""):
    floor = {(1, 1)} | {SIDES[side] for side in open_sides}
    walls = [(column, row) for row in range(3) for column in range(3) if (column, row) not in floor]
    plan = "".join(box(*_bounds(*cell), 0) for cell in walls)
    faces, copings = [], []
    for column, row in walls:
        x, y, width, height = _bounds(column, row)
        if (column, row + 1) in floor:
            face = (x, y + height, width, FACE)
            faces += [line(box(*face, 0), INK, 2), courses(face, (9, 4.5), dim(MASONRY, .36))]
        edges = {(0, 1): (x, y + height - COPING, width, COPING), (0, -1): (x, y, width, COPING),
                 (1, 0): (x + width - COPING, y, COPING, height), (-1, 0): (x, y, COPING, height)}
        copings += [_coping(*strip) for (dx, dy), strip in edges.items() if (column + dx, row + dy) in floor]
    posts = (small(box(x, y, 8, 8), lit(MASONRY, .1)) for x in (18.5, 73.5) for y in (6.5, 53.5))
    return (at(3.5, 0, flat(plan), at(0, FACE + 3, flat(plan)), opacity=.24)
            + "".join(faces) + line(plan, INK, 2.6)
            + inside(plan, courses((0, 0, 100, 70), (12.5, 7), "#4b425e")) + "".join(copings) + "".join(posts)
            + clutter)


def cobweb():
    return line("M0 0H15M0 0L13 8M0 0L7 13M0 0V15M12 0Q9 3 10 6Q6 6 5.5 10Q3 9 0 12"
                "M6 0Q4 2 5 3Q3 3 3 5Q1 5 0 6", WHITE, .6, .75)


def _arrow(colour):
    """Points up."""
    return glow(0, 0, 12, colour, .5) + small(symmetric("M0 -7L6.5 0L2.6 0L2.6 6L0 6"), colour)


def flight_up(half, frame):
    """Steps that climb from y = 60 to a bright archway, `half` wide either side of x = 0."""
    top = half - 5
    arch = symmetric(f"M0 3Q{top + 6} 3 {top + 6} 20L{top + 6} 34")
    opening = symmetric(f"M0 8.5Q{top} 8.5 {top} 21L{top} 34")
    joints = pair(line(f"M3 2L2 9M{top} 6L{top - 5} 12M{top + 7} 16L{top - 1} 18M{top} 25h7", INK, .8, .7))
    steps = []
    for i in range(5):
        reach, y, tone = top + i * 1.2, 27 + i * 6.5, dim("#e2d6c2", i * .08)
        steps += [inked(box(-reach, y, 2 * reach, 6.5, .6), dim(tone, .42), .7),
                  flat(box(-reach, y, 2 * reach, 3.7, .6), tone)]
    rail = polygon([(top, 28), (top + 5, 28), (half + 5, 54), (half + 5, 60),
                    (half - .5, 60), (half - .5, 54)])
    return (flat(box(-half - 3, 30, 2 * half + 13, 34, 4), INK, .3) + solid(arch, STONE, joints)
            + line(opening, INK, 2) + graded(opening, "#fffbe0", "#ffbe55") + "".join(steps)
            + pair(small(rail, STONE, line(f"M{half - 1} 54h7", INK, .8)))
            + glow(0, 25, half + 9, CANDLELIGHT, .4 + .15 * frame)
            + at(0, 19.5 - frame, _arrow("#58b8f0"), size=.9))


def flight_down(half, frame):
    """A kerbed pit whose steps sink from the far edge into the dark."""
    pit = box(-half, 19, 2 * half, 37, 0)
    steps = []
    for i in reversed(range(6)):
        reach, y, tone = half - i * 1.1, 19 + 6.4 * i, dim("#d6cabc", i * .19)
        steps += [inked(box(-reach, y, 2 * reach, 6.4, .5), dim(tone, .5), .6),
                  flat(box(-reach, y, 2 * reach, 3.8, .5), tone)]
    kerb = box(-half - 5, 14, 2 * half + 10, 47)
    posts = pair(*(small(box(half - 1, y, 7, 7), lit(MASONRY, .2)) for y in (12, 55)))
    return (at(2.5, 2.5, flat(kerb, INK, .3)) + inked(kerb, INK, 1.4) + flat(pit, "#1c1426") + "".join(steps)
            + flat(f"M{-half} 19h2l11 37h-13Z", INK, .4)
            + inside(pit, glow(0, 58, half + 8, "#0a060e", .9, .6))
            + _coping(-half - 5, 19, 5, 37) + _coping(half, 19, 5, 37) + _coping(-half, 56, 2 * half, 5)
            + slab(box(-half, 13.5, 2 * half, 5), "#e2d6c2") + posts
            + at(0, 43 + frame, _arrow("#ff7a3c"), turn=180))


def stairs_up(frame):
    return (at(50, 6, flight_up(20, frame), size=.94) + at(15, 44, torch(frame))
            + at(85, 44, torch(1 - frame)) + at(83, 61, rock(), size=.7))


def stairs_down(frame):
    return (at(50, 0, flight_down(19, frame)) + at(15, 44, torch(frame)) + at(85, 44, torch(1 - frame))
            + at(85, 60, skull(), size=.75, turn=15))


def stairwell(frame):
    return at(27, 6, flight_up(16, frame), size=.94) + at(73, 1, flight_down(14, frame))


OPEN_SIDES = {29: "LR", 30: "UD", 31: "DR", 32: "UR", 33: "UL", 34: "LD", 35: "LDR",
              36: "UDR", 37: "ULR", 38: "ULD"}
DEAD_ENDS = {
    65: ("U", at(38, 49, bone_litter()) + at(73, 52, cobweb(), turn=180)),
    66: ("L", at(64, 32, barrel()) + at(73, 52, cobweb(), turn=180)),
    67: ("D", at(27, 15, cobweb()) + at(63, 31, crate())),
    68: ("R", at(27, 15, cobweb()) + at(34, 48, toadstool()) + at(42, 51, toadstool(), size=.7)),
}
ROOMS = {39: stairs_up, 40: stairs_down, 46: stairwell,
         **{kind: partial(corridor, sides) for kind, sides in OPEN_SIDES.items()},
         **{kind: partial(corridor, side, clutter=clutter) for kind, (side, clutter) in DEAD_ENDS.items()}}
