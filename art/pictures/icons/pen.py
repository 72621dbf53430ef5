"""The pen that every icon is drawn with.

A drawing is a mark or a (nested) list of marks, laid out around a 100 by 100 box. Placing a drawing moves its
points and not the canvas, so however a motif is turned or shrunk, its outline keeps its weight and its light
still falls from the upper left.
"""

import math
import re
from dataclasses import dataclass, replace
from typing import NamedTuple

from kit import INK

WHITE = "#fffdf2"
INNER_LINE = 1.0  # pixels, between the parts of a figure
SILHOUETTE = 2.9  # pixels; half lies outside, which with the inner line makes the 2 px outline


class Paint(NamedTuple):
    """A material: the two ends of its gradient, and its shadow."""

    light: str
    base: str
    shade: str


STEEL = Paint("#f4f9fc", "#aebccb", "#73809a")
IRON = Paint("#a3abb8", "#6c7385", "#464a5e")
GOLD = Paint("#fff09a", "#f4b92e", "#c27a1c")
BRONZE = Paint("#f0b872", "#c47c38", "#8a4c26")
WOOD = Paint("#d39a58", "#a06a38", "#6d4226")
LEATHER = Paint("#b87848", "#84502e", "#573020")
BONE = Paint("#fffbe8", "#eadcb4", "#b8a080")
STONE = Paint("#cfc6bc", "#998f8e", "#665d6a")
STRAW = Paint("#fbe9a0", "#e2bb5c", "#b3853a")
RED = Paint("#ff7a62", "#d8342f", "#921f30")
WINE = Paint("#c8445a", "#8e2240", "#581632")
FIRE = Paint("#ffb43a", "#f2601e", "#c4341e")
PINK = Paint("#ffc4c0", "#ee8494", "#b85274")
SKIN = Paint("#ffe2bc", "#f2b484", "#c67c5c")
VIOLET = Paint("#dca4ff", "#9c58dc", "#63339e")
PURPLE = Paint("#9466c4", "#5e3790", "#3a2260")
NIGHT = Paint("#625480", "#382c52", "#221a36")
BLUE = Paint("#7cbcff", "#3a74d8", "#274898")
ICE = Paint("#eaffff", "#8fdcf4", "#4c9ed0")
TEAL = Paint("#6fe0c8", "#26a094", "#18666e")
GREEN = Paint("#b9dc62", "#6aa63c", "#3c7038")
MIST = Paint("#ffffff", "#dfeaf6", "#a2b0d6")


@dataclass(frozen=True)
class Mark:
    """One stroke of the pen. `path` holds (command, points) steps; `inner` the marks that belong to it."""

    kind: str
    path: tuple = ()
    paint: object = INK
    width: float = 0
    opacity: float = 1
    inner: tuple = ()


def _steps(path):
    """Parses absolute SVG path data (M, L, H, V, Q, C, Z); steps that are parsed already pass through."""
    if not isinstance(path, str):
        return tuple(path)
    steps = []
    for command, text in re.findall(r"([A-Za-z])([^A-Za-z]*)", path):
        numbers = [float(number) for number in re.findall(r"-?[\d.]+", text)]
        if command in "HV":
            x, y = steps[-1][1][-1]
            command, numbers = "L", [numbers[0], y] if command == "H" else [x, numbers[0]]
        if len(numbers) != {"M": 2, "L": 2, "Q": 4, "C": 6, "Z": 0}[command]:
            raise ValueError(f"bad step {command}{text} in {path}")
        steps.append((command, tuple(zip(numbers[::2], numbers[1::2]))))
    return tuple(steps)


def _marks(drawing):
    if isinstance(drawing, Mark):
        return (drawing,)
    return tuple(mark for part in drawing for mark in _marks(part))


# Outlines


def symmetric(half):
    """Closes the right half of an outline with its mirror image about x = 50."""
    steps = _steps(half)
    end_x, end_y = steps[-1][1][-1]
    back = [("L", ((100 - end_x, end_y),))]
    for (_, before), (command, points) in reversed(list(zip(steps, steps[1:]))):
        back.append((command, tuple((100 - x, y) for x, y in (*points[-2::-1], before[-1]))))
    return (*steps, *back, ("Z", ()))


def oval(x, y, rx, ry=None):
    ry = ry or rx
    kx, ky = rx * 0.5523, ry * 0.5523
    return (("M", ((x, y - ry),)),
            ("C", ((x + kx, y - ry), (x + rx, y - ky), (x + rx, y))),
            ("C", ((x + rx, y + ky), (x + kx, y + ry), (x, y + ry))),
            ("C", ((x - kx, y + ry), (x - rx, y + ky), (x - rx, y))),
            ("C", ((x - rx, y - ky), (x - kx, y - ry), (x, y - ry))), ("Z", ()))


def slab(left, top, right, bottom, corner=3):
    """A rectangle with rounded corners."""
    return _steps(f"M{left + corner} {top}H{right - corner}Q{right} {top} {right} {top + corner}"
                  f"V{bottom - corner}Q{right} {bottom} {right - corner} {bottom}H{left + corner}"
                  f"Q{left} {bottom} {left} {bottom - corner}V{top + corner}"
                  f"Q{left} {top} {left + corner} {top}Z")


def polar(x, y, radius, degrees):
    """The point at a bearing from (x, y), clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, radii, count, turn=0):
    """A polygon that runs through `radii` `count` times on its way round: stars, bursts and cogs."""
    corners = len(radii) * count
    points = [polar(x, y, radii[i % len(radii)], turn + 360 * i / corners) for i in range(corners)]
    return (("M", (points[0],)), *(("L", (point,)) for point in points[1:]), ("Z", ()))


# Marks


def body(path, paint, *details):
    """An outlined, shaded shape; its details are clipped to it."""
    return Mark("body", _steps(path), paint, inner=_marks(details))


def rod(path, paint, width):
    """An outlined, shaded stroke: a shaft, a cord, a ring."""
    return Mark("rod", _steps(path), paint, width)


def flat(path, colour=INK, opacity=1):
    return Mark("flat", _steps(path), colour, opacity=opacity)


def inlay(path, colour):
    """A flat shape with a thin outline."""
    return [flat(path, colour), line(path, width=2)]


def line(path, colour=INK, width=3, opacity=1):
    return Mark("line", _steps(path), colour, width, opacity)


def shine(path, width=4):
    return line(path, WHITE, width, 0.85)


def glow(x, y, radius, colour, opacity=0.9):
    return Mark("glow", oval(x, y, radius), colour, opacity=opacity)


def figure(*drawing):
    """Gives a drawing a bold silhouette of its own, which sets it off from what lies behind."""
    return Mark("figure", inner=_marks(drawing))


# Placing


def _mapped(drawing, move, scale):
    return [replace(mark, width=mark.width * scale, inner=tuple(_mapped(mark.inner, move, scale)),
                    path=tuple((command, tuple(move(*p) for p in points)) for command, points in mark.path))
            for mark in _marks(drawing)]


def at(drawing, x=50, y=50, scale=1, turn=0, flip=False):
    """Puts the middle of a drawing's box at (x, y), mirrored if `flip` and then turned clockwise."""
    cos, sin = scale * math.cos(math.radians(turn)), scale * math.sin(math.radians(turn))

    def move(px, py):
        dx, dy = (50 - px if flip else px - 50), py - 50
        return x + dx * cos - dy * sin, y + dx * sin + dy * cos

    return _mapped(drawing, move, scale)


def pair(*drawing):
    """A drawing and its mirror image."""
    return [at(drawing, flip=True), drawing]


def around(drawing, count, turn=0):
    """Copies of a drawing, spread evenly round the middle of the box."""
    return [at(drawing, turn=turn + 360 * i / count) for i in range(count)]


def _trace(path):
    """Points along a path, close enough together to measure it by."""
    last = None
    for _, points in path:
        for t in (0.2, 0.4, 0.5, 0.6, 0.8) if len(points) > 1 else ():
            hull = [last, *points]
            while len(hull) > 1:
                hull = [(ax + (bx - ax) * t, ay + (by - ay) * t)
                        for (ax, ay), (bx, by) in zip(hull, hull[1:])]
            yield hull[0]
        if points:
            last = points[-1]
            yield last


def _extent(drawing):
    for mark in _marks(drawing):
        if mark.kind == "figure":
            yield from _extent(mark.inner)
        elif mark.kind != "glow":
            for x, y in _trace(mark.path):
                yield x - mark.width / 2, y - mark.width / 2
                yield x + mark.width / 2, y + mark.width / 2


def _bounds(drawing):
    xs, ys = zip(*_extent(drawing))
    return min(xs), min(ys), max(xs), max(ys)


def fit(drawing, left, top, right, bottom):
    """Centres a drawing in a rectangle, as large as it will go."""
    x0, y0, x1, y1 = _bounds(drawing)
    scale = min((right - left) / (x1 - x0), (bottom - top) / (y1 - y0))
    dx, dy = (left + right - (x0 + x1) * scale) / 2, (top + bottom - (y0 + y1) * scale) / 2
    return _mapped(drawing, lambda x, y: (x * scale + dx, y * scale + dy), scale)


def fit_round(drawing, x, y, radius):
    """Centres a drawing in a circle, as large as it will go."""
    points = list(_extent(drawing))
    x0, y0, x1, y1 = _bounds(drawing)
    centres = [((x0 + x1) / 2 + dx, (y0 + y1) / 2 + dy) for dx in range(-8, 9, 2) for dy in range(-8, 9, 2)]
    reach, (cx, cy) = min((max(math.dist(centre, point) for point in points), centre) for centre in centres)
    scale = radius / reach
    return _mapped(drawing, lambda px, py: (x + (px - cx) * scale, y + (py - cy) * scale), scale)


# Rendering


def _data(path):
    return "".join(command + " ".join(f"{x:.2f} {y:.2f}" for x, y in points) for command, points in path)


def _stroke(mark, colour, width, extra=""):
    return f'<path d="{_data(mark.path)}" fill="none" stroke="{colour}" stroke-width="{width:.2f}" {extra}/>'


def _thickness(path):
    """Roughly how thick a shape is, from its area and the length of its edge."""
    points = list(_trace(path))
    edges = list(zip(points, points[1:] + points[:1]))
    area = abs(sum(ax * by - bx * ay for (ax, ay), (bx, by) in edges)) / 2
    return 4 * area / sum(math.dist(a, b) for a, b in edges)


def _body_svg(mark, name):
    """The shape in shadow, its lit side slid over that towards the light, a rim of light, the outline."""
    data, paint, thickness = _data(mark.path), mark.paint, _thickness(mark.path)
    slide = min(0.45 + thickness * 0.12, 3.2)
    rim = _stroke(mark, WHITE, 0.8, 'opacity=".4" transform="translate(.8 .9)"') if thickness > 5 else ""
    return (f'<linearGradient id="{name}g" x2=".6" y2=".85"><stop stop-color="{paint.light}"/>'
            f'<stop offset="1" stop-color="{paint.base}"/></linearGradient>'
            f'<clipPath id="{name}c"><path d="{data}"/></clipPath>'
            f'<g clip-path="url(#{name}c)"><path d="{data}" fill="{paint.shade}"/>'
            f'<path d="{data}" fill="url(#{name}g)" transform="translate({-slide:.2f} {-slide * 0.75:.2f})"/>'
            f'{rim}{_svg(mark.inner, name)}</g>{_stroke(mark, INK, INNER_LINE if thickness > 3.5 else 0.7)}')


def _rod_svg(mark, _name):
    def lit(colour, share):
        slide = -mark.width * (1 - share) * 0.33
        return _stroke(mark, colour, mark.width * share, f'transform="translate({slide:.2f} {slide:.2f})"')

    return (_stroke(mark, INK, mark.width + 1.5) + lit(mark.paint.shade, 1) + lit(mark.paint.base, 0.72)
            + lit(mark.paint.light, 0.32))


def _flat_svg(mark, _name):
    return f'<path d="{_data(mark.path)}" fill="{mark.paint}" opacity="{mark.opacity}"/>'


def _line_svg(mark, _name):
    return _stroke(mark, mark.paint, max(mark.width, 0.65), f'opacity="{mark.opacity}"')


def _glow_svg(mark, name):
    return (f'<radialGradient id="{name}"><stop offset=".3" stop-color="{mark.paint}" '
            f'stop-opacity="{mark.opacity}"/><stop offset="1" stop-color="{mark.paint}" stop-opacity="0"/>'
            f'</radialGradient><path d="{_data(mark.path)}" fill="url(#{name})"/>')


def _figure_svg(mark, name):
    silhouette = [_stroke(part, INK, part.width + SILHOUETTE) for part in mark.inner
                  if part.kind in ("body", "rod")]
    return "".join(silhouette) + _svg(mark.inner, name)


_RENDERERS = {"body": _body_svg, "rod": _rod_svg, "flat": _flat_svg, "line": _line_svg, "glow": _glow_svg,
              "figure": _figure_svg}


def _svg(marks, name):
    return "".join(_RENDERERS[mark.kind](mark, f"{name}-{i}") for i, mark in enumerate(marks))


def picture(size, *drawing):
    """The SVG text of a square picture, from a drawing laid out in pixels."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" stroke-linejoin="round" '
            f'stroke-linecap="round">{_svg(_marks(drawing), "m")}</svg>')


def icon(size, drawing):
    """A picture that one outlined figure fills."""
    return picture(size, fit(figure(drawing), 1.6, 1.6, size - 1.6, size - 1.6))
