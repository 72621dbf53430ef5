"""What lies on the ground under a room's furniture, and the stonework of walls."""
import random

from brushes import (GOLD, INK, around, at, box, dim, flat, glow, inside, line, lit, oval, polygon, rounded,
                     solid)


def slab(path, colour, gap=.55):
    """A flat stone: quieter than a body, so that figures read on it."""
    return (line(path, dim(colour, gap), 1.3) + flat(path, dim(colour, .14))
            + inside(path, at(-.6, -.9, flat(path, colour)), at(.4, .5, line(path, "url(#sheen)", .9, .4))))


def vary(colour, chance, amount=.12):
    return chance.choice((lit, dim))(colour, chance.uniform(0, amount))


def courses(area, stone, colour, gap=.55):
    """Fills an area (x, y, width, height) with stones (length, depth) in running bond."""
    x, y, width, height = area
    length, depth = stone
    chance = random.Random(7)
    stones = (box(x + (column - row % 2 / 2) * length + .4, y + row * depth + .4,
                  length - .8, depth - .8, 1.3)
              for row in range(int(height / depth) + 1) for column in range(int(width / length) + 2))
    outline = box(*area, 0)
    return inside(outline, flat(outline, dim(colour, gap)),
                  *(slab(path, vary(colour, chance), gap) for path in stones))


def paving(colour):
    """Worn flagstones with a ragged edge."""
    chance = random.Random(3)
    stones = []
    for row, count in enumerate((4, 5, 6, 5, 4)):
        for column in range(count):
            x, y = 50 + (column - count / 2) * 14.5, 11 + row * 10.5
            corners = [(x + dx + chance.uniform(-.6, .6), y + dy + chance.uniform(-.5, .5))
                       for dx, dy in ((.7, .7), (13.8, .7), (13.8, 9.8), (.7, 9.8))]
            stones.append(slab(rounded(corners, 2.2), vary(colour, chance), .45))
    return "".join(stones)


def planks(colour):
    return line(box(8, 12, 84, 50), dim(colour, .7), 2) + courses((8, 12, 84, 50), (34, 6.25), colour, .4)


def chequer(colour, trim=GOLD):
    """The polished, bordered floor of a grand room."""
    area = box(7, 10, 86, 53, 4)
    diamonds = "".join(polygon([(x - 9, y), (x, y - 6.5), (x + 9, y), (x, y + 6.5)])
                       for x in range(-4, 110, 18) for y in range(10, 70, 13))
    return (line(area, dim(colour, .7), 2) + flat(area, colour)
            + inside(area, flat(diamonds, dim(colour, .2))) + line(box(9, 12, 82, 49, 3), trim, 1.1, .8))


def rug(x, y, width, height, colour, trim=GOLD):
    fringe = "".join(f"M{x - 2} {row}h{width + 4}" for row in range(y + 2, y + height - 1, 3))
    return (line(fringe, dim(trim, .7), 2.4) + line(fringe, trim, 1.1)
            + solid(box(x, y, width, height), colour, edge=.9, depth=.6, sheen=.3)
            + line(box(x + 3, y + 3, width - 6, height - 6), trim, 1, .85))


def roundel(colour, inlay):
    """The ring of wedge stones on which a shrine stands."""
    chance = random.Random(5)
    outer, inner = around(32, 39, 22), around(32, 28, 15)
    wedges = (polygon([outer[i - 2], outer[i - 1], outer[i], inner[i], inner[i - 1], inner[i - 2]])
              for i in range(0, 32, 2))
    return at(50, 41, line(oval(0, 0, 39, 22), INK, 2, .6), flat(oval(0, 0, 30, 17), dim(colour, .25)),
              *(slab(wedge, vary(colour, chance)) for wedge in wedges), glow(0, 0, 36, inlay, .5, .6),
              line(oval(0, 0, 26, 13.6), inlay, 1.1))


def patch(colour):
    """A ragged spread of turf, sand or dug earth."""
    chance = random.Random(11)
    reach = (chance.uniform(.97, 1.04) - i % 2 * chance.uniform(.04, .13) for i in range(46))
    path = rounded([(50 + x * r, 39 + y * r) for (x, y), r in zip(around(46, 45, 26), reach)], 3)
    blades = (at(chance.randint(8, 92), chance.randint(16, 64),
                 line("M-1.5 -1.2L-.8 0M.8 0L1.6 -1.8", chance.choice((lit, dim))(colour, .25), .8))
              for _ in range(46))
    return slab(path, colour, .5) + inside(path, glow(46, 36, 42, lit(colour, .3), .6, .6), *blades)
