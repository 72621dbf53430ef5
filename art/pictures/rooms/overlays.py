"""What the map lays over a tile that is broken, being built or reserved."""
from brushes import (BLUE, BONE, BRASS, GOLD, INK, SKY, STEEL, TIMBER, at, box, dim, flat, graded, inked,
                     line, lit, rod, small)
from ground import TILE, beam
from props import rock


def wreckage():
    cracks = ("M47 33L38 24L40 17L30 9L31 2L27 10L36 18L33 25L43 35L30 40L22 37L6 46L22 40L31 44L46 39"
              "L52 49L48 56L55 68L52 56L57 49L52 37L66 36L74 42L94 39L75 38L68 32"
              "L55 32L62 21L72 17L76 6L69 15L59 18Z")
    debris = (at(x, y, rock("#8d8284"), size=size, turn=turn) for x, y, size, turn in (
        (16, 59, 1.3, 0), (27, 62, .8, 20), (84, 27, 1, -10), (76, 60, 1.1, 10), (87, 62, .7, 0),
                                                                                       (14, 26, .7, 0)))
    return (flat(TILE, "#1a1420", .42) + at(.7, .9, line(cracks, "#d8c8b8", 1.3, .7)) + inked(cracks, INK, .5)
            + at(72, 53, beam(14), turn=-22) + "".join(debris))


def scaffolding():
    timber = "#f0c040"
    lashings = (line(f"M{x - 2} {y - 2}l4 4m0 -4l-4 4", TIMBER, 1.1) for x in (10, 90) for y in (12, 59))
    return (flat(TILE, GOLD, .2) + rod("M10 32L30 12M90 32L70 12M10 41L28 59M90 41L72 59", BRASS, 2)
            + rod("M10 5V66M90 5V66", timber, 3) + rod("M4 12H96M4 59H96", timber, 3) + "".join(lashings)
            + rod("M50 13V21", BONE, .8, .6) + small("M46 22H54L50 30Z", STEEL))


def reservation():
    hatching = "".join(f"M{x} 70l70 -70" for x in range(-70, 100, 10))
    corners = "M5 16V5H18M82 5H95V16M95 54V65H82M18 65H5V54"
    return flat(TILE, BLUE, .16) + line(hatching, SKY, 1.6, .35) + rod(corners, SKY, 1.6, .7)


def brick():
    clay = "#b8704a"
    return (flat(box(0, 0, 10, 7, 0), dim(clay, .6))
            + graded(box(0, 0, 9, 6, 1), lit(clay, .12), dim(clay, .15))
            + flat(box(1, 0, 7, 1, 0), lit(clay, .4)))
