"""Path builders and brushes for things seen on the map. Every brush returns SVG text."""
import math
import re
import zlib

from kit import INK

WIDTH, HEIGHT = 100, 70

STONE, SLATE, MARBLE, ONYX = "#9c98a8", "#6a6580", "#e6e4ee", "#463a58"
IRON, STEEL, GOLD, BRASS = "#5f6678", "#c5d0dc", "#f4c543", "#d08f3a"
WOOD, TIMBER, STRAW, BONE = "#b0733a", "#7a4a2a", "#e6bd5a", "#eee4c6"
RED, BLOOD, PURPLE, VIOLET = "#c8382f", "#b3162c", "#7a42a8", "#c58bff"
BLUE, SKY, LEAF, VENOM = "#4479c4", "#8fe3ff", "#62a83e", "#9df05a"
EMBER, CANDLELIGHT, WHITE = "#ff8a24", "#ffd777", "#fffdf2"


def mix(colour, other, share):
    """The colour moved the given share of the way to the other."""
    pairs = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


def lit(colour, share):
    return mix(colour, "#fff4d6", share)


def dim(colour, share):
    return mix(colour, "#22122e", share)


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx:g} {y:g}a{rx:g} {ry:g} 0 1 0 {2 * rx:g} 0a{rx:g} {ry:g} 0 1 0 {-2 * rx:g} 0Z"


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def rounded(points, radius):
    """A polygon with its corners worn round."""
    def towards(start, end):
        share = min(.5, radius / max(math.dist(start, end), .01))
        return f"{start[0] + (end[0] - start[0]) * share:.1f} {start[1] + (end[1] - start[1]) * share:.1f}"

    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    return "M" + "L".join(f"{towards(p, a)}Q{p[0]:.1f} {p[1]:.1f} {towards(p, b)}"
                          for a, p, b in corners) + "Z"


def box(x, y, width, height, radius=1.5):
    return rounded([(x, y), (x + width, y), (x + width, y + height), (x, y + height)], radius)


def around(count, rx, ry, turn=0):
    """Points spread evenly round an ellipse, clockwise from the right plus `turn` degrees."""
    angles = (math.radians(turn + 360 * i / count) for i in range(count))
    return [(round(rx * math.cos(a), 2), round(ry * math.sin(a), 2)) for a in angles]


def symmetric(half):
    """Closes the right half of an outline (absolute M, L, Q and C) with its mirror image about x = 0."""
    steps = [(verb, re.findall(r"(-?[\d.]+) (-?[\d.]+)", rest))
             for verb, rest in re.findall(r"([MLQC])([^MLQC]*)", half)]

    def mirrored(points):
        return " ".join(f"{-float(x):g} {y}" for x, y in points)

    back = [verb + mirrored(points[-2::-1] + before[-1:])
            for (_, before), (verb, points) in zip(steps, steps[1:])]
    return f"{half}L{mirrored(steps[-1][1][-1:])}{''.join(reversed(back))}Z"


def _name(*key):
    return f"n{zlib.crc32(repr(key).encode()):x}"


def at(x, y, *parts, size=1, turn=0, flip=False, opacity=1):
    """Places parts that are drawn about their own origin."""
    transform = f"translate({x:g} {y:g}) rotate({turn:g}) scale({-size if flip else size:g} {size:g})"
    return f'<g transform="{transform}" opacity="{opacity:g}">{"".join(parts)}</g>'


def pair(*parts):
    """The parts and their mirror image about x = 0."""
    return at(0, 0, *parts) + at(0, 0, *parts, flip=True)


def inside(path, *parts):
    name = _name("clip", path)
    return (f'<clipPath id="{name}"><path d="{path}"/></clipPath>'
            f'<g clip-path="url(#{name})">{"".join(parts)}</g>')


def flat(path, colour=INK, opacity=1):
    return f'<path d="{path}" fill="{colour}" opacity="{opacity:g}"/>'


def line(path, colour=INK, width=1, opacity=1):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width:g}" opacity="{opacity:g}"/>'


def inked(path, colour, edge=1):
    """A small flat shape with an outline."""
    return line(path, INK, 2 * edge) + flat(path, colour)


def rod(path, colour, width=2, edge=1.1):
    """An outlined stroke: a pole, a rope, a limb."""
    return (line(path, INK, width + 2 * edge) + line(path, dim(colour, .2), width)
            + at(-width / 6, -width / 6, line(path, lit(colour, .2), width / 2)))


def graded(path, top, bottom, slant=0):
    name = _name("grade", top, bottom, slant)
    return (f'<linearGradient id="{name}" x2="{slant}" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>' + flat(path, f"url(#{name})"))


def solid(path, colour, *marks, edge=1.6, depth=2, sheen=1):
    """A body in the house style: outline, gradient, hard shadow, highlight; `marks` are clipped to it."""
    body = at(-depth, -depth * .6, graded(path, lit(colour, .2 * sheen), dim(colour, .08), .5))
    highlight = at(.7, .8, line(path, "url(#sheen)", 1.1, sheen))
    return line(path, INK, 2 * edge) + flat(path, dim(colour, .36)) + inside(path, body, highlight, *marks)


def small(path, colour, *marks):
    """A body too small for the full outline."""
    return solid(path, colour, *marks, edge=1.1, depth=1.1)


def glow(x, y, radius, colour, strength=.6, squash=1):
    name = _name("glow", colour)
    stops = "".join(f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity}"/>'
                    for offset, opacity in ((0, 1), (.45, .5), (.75, .14), (1, 0)))
    return (f'<radialGradient id="{name}">{stops}</radialGradient>'
            + flat(oval(x, y, radius, radius * squash), f"url(#{name})", strength))


def shadow(rx, ry=None):
    """What a thing standing at the origin casts on the floor."""
    return flat(oval(1.5, .5, rx, ry or rx * .32), INK, .36)


def document(width, height, *parts):
    sheen = ('<linearGradient id="sheen" x2=".8" y2="1"><stop stop-color="#fffbe8" stop-opacity=".85"/>'
             '<stop offset=".55" stop-color="#fffbe8" stop-opacity="0"/></linearGradient>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"'
            f' viewBox="0 0 {width} {height}" stroke-linejoin="round" stroke-linecap="round">'
            f'{sheen}{"".join(parts)}</svg>')
