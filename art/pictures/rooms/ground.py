"""The four terrains, and the rock that fills a tile until it is dug."""
import math
import random

from brushes import (HEIGHT, INK, SKY, TIMBER, WIDTH, WOOD, at, box, dim, flat, glow, graded, inside, line,
                     lit, oval, polygon, rod, rounded, solid)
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
              (row + chance.uniform(.2, .8)) * HEIGHT / rows) for row in range(rows)
             for column in range(columns)]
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
    chance, earth = random.Random(4), "#9e764c"
    trodden = (flat(rounded(corners, 9), vary(earth, chance, .06))
               for _, corners in crazing(chance, 5, 6, 1.5))
    sunken = (slab(rounded(corners, 3), vary("#ab8a62", chance, .06), .3)
              for i, (_, corners) in enumerate(crazing(chance, 8, 8, 1.8))
              if i in (12, 13, 21, 33, 40, 41, 53))
    pebbles = (at(x, y, flat(oval(.5, .9, 2.7, 1.7), INK, .25),
                  slab(oval(0, 0, 2.4, 1.6), "#b8a488", .5), size=s)
               for x, y, s in ((34, 58, .8), (84, 40, .9), (88, 43, .6), (28, 17, .7)))
    cracks = "M46 50l5 -2l4 2l5 -1M51 48l1 -3M12 26l4 2l5 -1l3 2"
    return (flat(TILE, dim(earth, .07)) + wrapped(*trodden, *sunken) + grit(chance, 70, earth)
            + at(0, .8, line(cracks, lit(earth, .2), .7)) + line(cracks, dim(earth, .35), .7)
            + "".join(pebbles) + torchlight())


def flagstones(colour, rows):
    """A hewn floor; each row is where its first stone starts and the lengths of its stones."""
    chance, depth = random.Random(12), HEIGHT / len(rows)
    flags = []
    for row, (x, *lengths) in enumerate(rows):
        for length in lengths:
            corners = [(x + dx + chance.uniform(-.4, .4), (row + .5) * depth + dy + chance.uniform(-.3, .3))
                       for dx, dy in ((.6, .6), (length - .6, .6),
                                      (length - .6, depth - .6), (.6, depth - .6))]
            flags.append(slab(rounded(corners, chance.uniform(1.5, 3.5)), vary(colour, chance, .08), .27))
            x += length
    cracks = line("M30 22l2 4l-2 3l3 3M72 48l-3 -3l1 -3l-4 -2", dim(colour, .3), .7)
    return flat(TILE, dim(colour, .3)) + wrapped(*flags) + cracks + grit(chance, 30, colour) + torchlight()


def stone():
    return flagstones("#99928f", ((8, 22, 16, 24, 18, 20), (-3, 20, 24, 17, 22, 17), (9, 17, 21, 25, 16, 21),
                                  (-1, 19, 17, 22, 24, 18), (6, 24, 19, 16, 21, 20)))


def hard_stone():
    return flagstones("#716c8c", ((14, 34, 30, 36), (-2, 32, 38, 30), (17, 28, 36, 36)))


def water():
    deep = "#1d5a8a"
    swell = "M-50 0" + "q12.5 6 25 0t25 0" * 4
    swells = (at(-row * 17 % 50, row * 14, line(swell, dim(deep, .16), 6),
                 at(0, -3.5, line(swell, lit(deep, .07), 1.4)))
              for row in range(5))
    crests = (at(x, y, line("M-7 0Q-3.5 2 0 -1.5Q3.5 2 7 0", SKY, 1.1, .75), size=size)
              for x, y, size in ((24, 22, 1), (68, 33, 1.15), (38, 50, .9), (83, 54, .7), (57, 16, .6)))
    rows = "".join(swells)
    return (flat(TILE, deep) + rows + at(0, HEIGHT, rows) + torchlight("#4fd0e0", .3) + "".join(crests)
            + line(oval(16, 42, 1.4) + oval(20, 38, .9), SKY, .6, .7))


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
    return (flat("M0 0H100L96 4.5H4.5V64L0 70Z", "#fff4d6", .1)
            + flat("M100 0V70H0L4.5 63H95V4.5Z", INK, .36))


def stone_block(_frame):
    moss = flat("M17 20q3 -4 8 -2q4 -1 4 2q-3 0 -4 3q-2 -2 -4 0q-1 -3 -4 -3Z"
                "M70 50q3 -3 7 -1q3 0 2 2q-3 0 -4 2q-2 -3 -5 -3Z", "#5b7350", .8)
    return boulders("#646173", 4, 4, 21, 5) + moss + bevel()


# How far each seam of bedrock bends from its slope at fifths of the tile, in two patterns that alternate.
BENDS = ((0, 2.6, -1.8, 1.2, -.6, 0), (0, -1.4, 1.8, -2.2, 1.6, 0))


def seam(k):
    """The k-th seam between the layers of bedrock, as points. The layers slope so that a seam leaves the
    right edge where the seam two below it enters the left, and seams k and k + 4 are alike, so that the
    tile repeats both ways."""
    bends = BENDS[k % 2]
    return [(x, k * HEIGHT / 4 - .35 * x + bends[(x // 20) % 5]) for x in range(-20, WIDTH + 40, 20)]


def bedrock(_frame):
    """Tilted, broken layers of black rock, unlike the grey boulders of stone in pattern and, seen small, in
    tone."""
    layers = (graded(polygon(seam(k) + seam(k + 1)[::-1]), lit(tone, .1), dim(tone, .25))
              for k, tone in ((k, ("#2a2c3c", "#1e2030")[k % 2]) for k in range(-1, 7)))
    seams = "".join(line(path, INK, 2) + at(0, 1.3, line(path, "#8a8ea6", .8, .6))
                    for path in (polygon(seam(k))[:-1] for k in range(-1, 8)))
    cracks = line("M23 21l2 6l-1 5M61 35l-2 5l1 6M84 9l1 5M38 53l2 5l-1 4M9 44l-1 5", INK, 1.3)
    return flat(TILE, "#101119") + "".join(layers) + seams + cracks + bevel()


def packed_earth(_frame):
    chance, earth = random.Random(14), "#5c3c28"
    clods = (solid(rounded(corners, 8), vary(earth, chance, .08), edge=0, depth=1.8, sheen=.22)
             for _, corners in crazing(chance, 6, 6, .7))
    roots = rod("M62 -2Q60 8 68 12T74 24M68 12Q76 10 81 15M63 7Q56 10 56 16", "#8c6540", 1.4, .7)
    stones = (at(x, y, rock("#74655f"), size=size)
              for x, y, size in ((22, 25, .75), (80, 53, .9), (51, 40, .5)))
    return (flat(TILE, dim(earth, .5)) + wrapped(*clods) + grit(chance, 40, earth) + roots + "".join(stones)
            + at(27, 51, bone(), turn=25, size=.8, opacity=.55) + bevel())


def beam(length):
    return solid(f"M{-length} -3H{length}l-4 2l5 1.5l-4 2.5H{-length}Z", WOOD,
                 line(f"M{3 - length} 0h{length}m4 1h9", TIMBER, .7), flat(oval(4 - length, 0, 1)), edge=1.3)


def rubble(_frame):
    chance = random.Random(2)

    def stones(count, largest):
        return "".join(at(x, y + 4, rock(dim(vary("#8d8284", chance, .25), .15)),
                          turn=chance.randint(-25, 25),
                          size=round(chance.uniform(.7, largest), 2))
                       for x, y in sorted(scatter(chance, count), key=lambda spot: spot[1]))

    return (boulders("#4c4148", 7, 6, 8, 3) + stones(30, 1.9) + at(36, 30, beam(27), turn=-26)
            + at(68, 42, beam(23), turn=38) + stones(8, 1.3) + at(30, 52, skull(), turn=-18) + bevel())


TERRAINS = {"soil": soil, "stone": stone, "hard_stone": hard_stone, "water": water}
ROOMS = {2: stone_block, 72: bedrock, 73: packed_earth, 74: rubble}
