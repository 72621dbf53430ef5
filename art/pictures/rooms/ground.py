"""The four terrains, and the rock that fills a tile until it is dug."""
import math
import random

from brushes import (BONE, GOLD, HEIGHT, INK, SKY, STONE, TIMBER, WIDTH, WOOD, at, box, dim, flat, glow, graded,
                      inside, line, lit, oval, polygon, rod, rounded, small, solid)
from floors import slab, vary
from props import bone, rock, skull

TILE = box(0, 0, WIDTH, HEIGHT, 0)
NEIGHBOURS = [(x, y) for y in (-HEIGHT, 0, HEIGHT) for x in (-WIDTH, 0, WIDTH)]


def wrapped(*parts):
    """Repeats the parts round the tile, so that what leaves one side enters by the other."""
    return "".join(at(x, y, *parts) for x, y in NEIGHBOURS)


def scatter(chance, count):
    return [(round(chance.uniform(3, 97), 1), round(chance.uniform(3, 67), 1)) for _ in range(count)]


def _cut(corners, site, rival, gap):
    """The part of a polygon nearer to the site than to its rival, less half the gap."""
    def lead(point):
        return (math.dist(point, rival) ** 2 - math.dist(point, site) ** 2) / math.dist(site, rival) - gap

    kept = []
    for start, end in zip(corners, corners[1:] + corners[:1]):
        a, b = lead(start), lead(end)
        if a >= 0:
            kept.append(start)
        if a * b < 0:
            kept.append(tuple(s + (e - s) * a / (a - b) for s, e in zip(start, end)))
    return kept


def crazing(chance, columns, rows, gap):
    """Splits the endlessly repeated tile into irregular stones; yields the centre and corners of each."""
    sites = [((column + row % 2 / 2 + chance.uniform(0, .6)) * WIDTH / columns,
              (row + chance.uniform(.2, .8)) * HEIGHT / rows) for row in range(rows) for column in range(columns)]
    rivals = [(x + dx, y + dy) for x, y in sites for dx, dy in NEIGHBOURS]
    for site in sites:
        corners = [(-100, -100), (200, -100), (200, 200), (-100, 200)]
        for rival in rivals:
            if rival != site:
                corners = _cut(corners, site, rival, gap)
        yield site, corners


def torchlight(colour="#ffd9a0", strength=.2):
    """A pool of light in the middle and dusk in the corners; alike at opposite edges."""
    return glow(50, 35, 58, colour, strength, .72) + wrapped(glow(0, 0, 36, "#22122e", .42, .8))


def grit(chance, count, colour):
    return "".join(flat(oval(x, y, chance.uniform(.5, 1.1), .55), chance.choice((lit, dim))(colour, .25), .8)
                   for x, y in scatter(chance, count))


def soil():
    chance, earth = random.Random(4), "#a27a4e"
    trodden = (flat(rounded(corners, 9), vary(earth, chance, .07)) for _, corners in crazing(chance, 4, 4, 2.5))
    pebbles = (at(x, y, flat(oval(.5, .9, 2.7, 1.7), INK, .22), slab(oval(0, 0, 2.4, 1.6), "#b39a7c", .4), size=s)
               for x, y, s in ((14, 47, 1.1), (19, 50, .7), (72, 17, .9), (85, 52, .8), (40, 61, .7), (33, 19, .6)))
    cracks = "M58 52l5 -2l4 2l5 -1M63 50l1 -3M16 26l4 2l5 -1l3 2M80 33l4 -2l4 1"
    return (flat(TILE, dim(earth, .05)) + wrapped(*trodden) + grit(chance, 46, earth)
            + at(0, .8, line(cracks, lit(earth, .2), .7)) + line(cracks, dim(earth, .3), .7)
            + "".join(pebbles) + torchlight())


def stone_floor(colour, columns, rows, seed):
    chance = random.Random(seed)
    flags = (slab(rounded(corners, 3), vary(colour, chance, .07), .24)
             for _, corners in crazing(chance, columns, rows, 1.2))
    return flat(TILE, dim(colour, .24)) + wrapped(*flags) + grit(chance, 22, colour) + torchlight()


def water():
    chance, deep = random.Random(9), "#1f6396"
    swells = (graded(rounded(corners, 10), dim(deep, chance.uniform(.08, .2)), deep)
              for _, corners in crazing(chance, 4, 4, 1.3))
    crests = (at(x, y, line("M-7 0Q-3.5 2 0 -1Q3.5 2 7 0", SKY, 1.1, .75), size=size)
              for x, y, size in ((24, 22, 1), (68, 30, 1.15), (40, 50, .9), (83, 56, .7), (54, 14, .6)))
    return flat(TILE, "#3283b0") + wrapped(*swells) + "".join(crests) + torchlight("#5fd8e8", .25)


def boulders(colour, columns, rows, seed, wear):
    """Tight-packed faceted rock; `wear` rounds its corners."""
    chance = random.Random(seed)
    stones = []
    for (x, y), corners in crazing(chance, columns, rows, 1.4):
        tone = vary(colour, chance, .1)
        crown = [(x - 1.5 + (cx - x) * .66, y - 2.5 + (cy - y) * .6) for cx, cy in corners]
        facets = (flat(polygon([corners[i - 1], corners[i], crown[i], crown[i - 1]]),
                       _facet(tone, corners[i - 1], corners[i])) for i in range(len(corners)))
        stones.append(inside(rounded(corners, wear), *facets,
                             line(polygon(crown), tone, 1), graded(polygon(crown), lit(tone, .07), tone, .5)))
    return flat(TILE, dim(colour, .72)) + wrapped(*stones)


def _facet(colour, start, end):
    """The tone of the slope under a clockwise edge, lit from the upper left."""
    facing = math.cos(math.atan2(end[1] - start[1], end[0] - start[0]) + .6)
    return lit(colour, facing * .17) if facing > 0 else dim(colour, -facing * .48)


def bevel():
    """Makes the tile stand up as one block above the floor beside it."""
    return (flat("M0 0H100L96 4.5H4.5V64L0 70Z", "#fff4d6", .1) + flat("M100 0V70H0L4.5 63H95V4.5Z", INK, .36))


def stone_block(_frame):
    moss = flat("M17 20q3 -4 8 -2q4 -1 4 2q-3 0 -4 3q-2 -2 -4 0q-1 -3 -4 -3Z"
                "M70 50q3 -3 7 -1q3 0 2 2q-3 0 -4 2q-2 -3 -5 -3Z", "#5b7350", .8)
    return boulders("#555365", 4, 4, 21, 5) + moss + bevel()


def bedrock(_frame):
    veins = "M14 44l8 -5l5 3l8 -8M27 42l2 6M60 20l7 4l8 -3l6 6M67 24l-1 6M58 56l7 -4l6 2"
    return (boulders("#302a45", 3, 2, 6, 1) + line(veins, INK, 2.4) + line(veins, "#7263b8", .9) + bevel())


def packed_earth(_frame):
    chance, earth = random.Random(14), "#5c3c28"
    clods = (solid(rounded(corners, 8), vary(earth, chance, .08), edge=0, depth=1.8, sheen=.22)
             for _, corners in crazing(chance, 6, 6, .7))
    roots = rod("M62 -2Q60 8 68 12T74 24M68 12Q76 10 81 15M63 7Q56 10 56 16", "#8c6540", 1.4, .7)
    stones = (at(x, y, rock("#74655f"), size=size) for x, y, size in ((22, 25, .75), (80, 53, .9), (51, 40, .5)))
    return (flat(TILE, dim(earth, .5)) + wrapped(*clods) + grit(chance, 40, earth) + roots + "".join(stones)
            + at(27, 51, bone(), turn=25, size=.8, opacity=.55) + bevel())


def beam(length):
    return solid(f"M{-length} -3H{length}l-4 2l5 1.5l-4 2.5H{-length}Z", WOOD,
                 line(f"M{3 - length} 0h{length}m4 1h9", TIMBER, .7), flat(oval(4 - length, 0, 1)), edge=1.3)


def rubble(_frame):
    chance = random.Random(2)

    def stones(count, largest):
        return "".join(at(x, y + 4, rock(dim(vary("#8d8284", chance, .25), .15)), turn=chance.randint(-25, 25),
                          size=round(chance.uniform(.7, largest), 2))
                       for x, y in sorted(scatter(chance, count), key=lambda spot: spot[1]))

    return (boulders("#4c4148", 7, 6, 8, 3) + stones(30, 1.9) + at(36, 30, beam(27), turn=-26)
            + at(68, 42, beam(23), turn=38) + stones(8, 1.3) + at(30, 52, skull(), turn=-18) + bevel())


TERRAINS = {"soil": soil, "stone": lambda: stone_floor("#95909a", 5, 4, 12),
            "hard_stone": lambda: stone_floor("#625d7c", 4, 2, 3), "water": water}
ROOMS = {2: stone_block, 72: bedrock, 73: packed_earth, 74: rubble}
