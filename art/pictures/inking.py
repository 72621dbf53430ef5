"""Pen and colour for living things: the monsters' portraits and the walking figures.

Shapes are SVG path data in absolute M, L, Q, C and Z, so that they can be mirrored point by point and
still be lit from the upper left. Portraits are drawn on a 100 by 100 sheet, mirrored about x = 50.
"""
import re
import zlib

import kit
from kit import INK

IVORY = kit.BONE[1]
GOLD = kit.GOLD[1]
STEEL = kit.STEEL[1]
MAW = "#4a1022"
TONGUE = "#e2566a"


def mix(colour, other, amount):
    """The colour moved toward the other by a fraction."""
    pairs = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


def lit(colour, amount=.3):
    """The colour in torchlight."""
    return mix(colour, "#fff6c8", amount)


def shaded(colour, amount=.36):
    """The colour in the dungeon's purple shade."""
    return mix(colour, "#2c1440", amount)


def _points(text):
    numbers = [float(n) for n in re.findall(r"-?[\d.]+", text)]
    return list(zip(numbers[::2], numbers[1::2]))


def _segments(path):
    return [(command, _points(rest)) for command, rest in re.findall(r"([MLQCZ])([^MLQCZ]*)", path)]


def _path(segments):
    return "".join(command + " ".join(f"{x:g} {y:g}" for x, y in points) for command, points in segments)


def _name(*parts):
    return f"n{zlib.crc32(repr(parts).encode()):x}"


def flip(path, axis=50):
    """The path's mirror image."""
    return _path((command, [(2 * axis - x, y) for x, y in points]) for command, points in _segments(path))


def both(path, axis=50):
    """The path and its mirror image: a pair of ears, horns or wings."""
    return path + flip(path, axis)


def whole(half, axis=50):
    """A closed, symmetrical outline from one half that starts and ends on the axis."""
    other = _segments(flip(half, axis))
    back = [(command, points[-2::-1] + [before[-1]])
            for (_, before), (command, points) in zip(other, other[1:])]
    return half + _path(reversed(back)) + "Z"


def oval(x, y, rx, ry=None):
    """An ellipse as path data."""
    ry = ry or rx
    kx, ky = rx * .5523, ry * .5523
    return whole(_path([("M", [(x, y - ry)]), ("C", [(x + kx, y - ry), (x + rx, y - ky), (x + rx, y)]),
                        ("C", [(x + rx, y + ky), (x + kx, y + ry), (x, y + ry)])]), x)


def tufts(corners, bend=.16):
    """An open path through tips and notches by turns, swept like fur or flame."""
    points = _points(corners)
    segments = [("M", points[:1])]
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        pull = ((ax + bx) / 2 + (by - ay) * bend, (ay + by) / 2 - (bx - ax) * bend)
        segments.append(("Q", [pull, (bx, by)]))
        bend = -bend
    return _path(segments)


def patch(path, colour, opacity=1):
    """Colour with no outline."""
    return f'<path d="{path}" fill="{colour}" opacity="{opacity}" stroke="none"/>'


def line(path, colour=INK, width=1.7):
    """A pen stroke."""
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width:g}"/>'


def flat(path, colour, width=1.6):
    """A small shape: one colour and a thin outline."""
    return f'<path d="{path}" fill="{colour}" stroke-width="{width:g}"/>'


def cord(path, colour, width=3, edge=2):
    """An outlined stroke: a tail, a limb, a haft."""
    return line(path, INK, width + 2 * edge) + line(path, colour, width)


def inside(path, *parts):
    """The parts, clipped to the path."""
    name = _name(path)
    clip = f'<clipPath id="{name}"><path d="{path}"/></clipPath>'
    return f'{clip}<g clip-path="url(#{name})">{"".join(parts)}</g>'


def _gradient(top, bottom):
    name = _name(top, bottom)
    return (f'<linearGradient id="{name}" x2=".35" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset=".75" stop-color="{bottom}"/></linearGradient>'), f"url(#{name})"


def form(path, colour, *markings, depth=4, width=2.4):
    """A solid body: gradient, markings, a hard shadow along its lower right, and the outline."""
    definition, paint = _gradient(lit(colour), colour)
    moved = _path((command, [(x - depth, y - depth * .75) for x, y in points])
                  for command, points in _segments(path))
    shadow = (f'<path d="M-99 -99H199V199H-99Z{moved}" fill-rule="evenodd" '
              f'fill="{shaded(colour, .72)}" opacity=".46" stroke="none"/>')
    return definition + patch(path, paint) + inside(path, *markings, shadow) + line(path, INK, width)


def gleam(x, y, rx, ry, angle=-25, opacity=.6):
    """The highlight."""
    return turn(angle, x, y, patch(oval(x, y, rx, ry), "#fffbe6", opacity))


def halo(path, colour, spread=2):
    """Soft light around a shape."""
    name = _name(spread)
    return (f'<filter id="{name}" filterUnits="userSpaceOnUse" x="-50" y="-50" width="200" height="200">'
            f'<feGaussianBlur stdDeviation="{spread}"/></filter>'
            f'<g filter="url(#{name})">{line(path, colour, spread * 2)}</g>')


def vein(path, colour, width=1.8):
    """A glowing line: a rune, a crack of lava."""
    return halo(path, colour, 1.4) + line(path, lit(colour, .6), width)


def blaze(path, colour="#ff9a1f", width=1.6):
    """An opening with a light behind it."""
    definition, paint = _gradient(lit(colour, .95), lit(colour, .45))
    return halo(path, colour) + definition + flat(path, paint, width)


def fire(path, heart, colour="#f0481c", core="#ffd23e"):
    """Flame, which casts no shadow, with a hotter heart."""
    definition, paint = _gradient(colour, mix(colour, core, .45))
    return definition + patch(path, paint) + inside(path, patch(heart, core)) + line(path, INK, 2.2)


def eye(path, x, y, colour="#ffd23e", pupil=(1.7, 3.4)):
    """An eye of the given outline, looking from x, y."""
    return (patch(path, colour)
            + inside(path, patch(oval(x, y, *pupil), INK), patch(oval(x - 1.2, y - 1.4, 1.05), "#ffffff"))
            + line(path, INK, 1.6))


def eyes(path, x, y, colour="#ffd23e", pupil=(1.7, 3.4)):
    """A matching pair of eyes."""
    return eye(path, x, y, colour, pupil) + eye(flip(path), 100 - x, y, colour, pupil)


def mouth(path, teeth="", tongue="", colour=MAW):
    """An open mouth, with the teeth and tongue that stay within its lips."""
    return (patch(path, colour) + inside(path, patch(tongue, TONGUE), flat(teeth, "#fffaea", 1))
            + line(path, INK, 1.9))


def fangs(path):
    """Teeth and claws that stand clear of the lips."""
    return flat(path, "#fffaea", 1.3)


def turn(angle, x, y, *parts):
    """The parts, turned clockwise about a point."""
    return f'<g transform="rotate({angle:g} {x:g} {y:g})">{"".join(parts)}</g>'


def shift(x, y, *parts):
    """The parts, moved."""
    return f'<g transform="translate({x:g} {y:g})">{"".join(parts)}</g>'


def mirrored(*parts, axis=50):
    """The parts facing the other way."""
    return f'<g transform="matrix(-1 0 0 1 {2 * axis} 0)">{"".join(parts)}</g>'


def place(x, y, scale, *parts, angle=0):
    """Parts drawn about the middle of the sheet, set down at x, y; their outlines thin only half as much."""
    weight = scale ** -.5
    body = re.sub(r'stroke-width="([\d.]+)"', lambda found: f'stroke-width="{float(found[1]) * weight:.2f}"',
                  "".join(parts))
    return shift(x, y, f'<g transform="rotate({angle}) scale({scale}) translate(-50 -50)">{body}</g>')


def sheet(width, height, parts, scale=1):
    """A finished picture of the given size in pixels."""
    pen = f'stroke="{INK}" stroke-linejoin="round" stroke-linecap="round"'
    return kit.svg(width, height, f'<g transform="scale({scale})" {pen}>{"".join(parts)}</g>')


def portrait(parts):
    """A finished portrait, with a margin for the rim of the frame that it is shown in."""
    return sheet(80, 80, [shift(4, 3.5, *parts)], .74)
